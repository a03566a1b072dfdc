// The work is done in double-doubles (an unevaluated sum hi + lo of two
// doubles, about 106 bits) and rounded to a double once at the end. The build
// keeps the compiler from fusing a*b+c (-ffp-contract=off), which the exact
// products below rely on.
#include "core/portable_math.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace {

struct DoubleDouble {
    double hi;
    double lo;
};

// a + b exactly, whatever their sizes.
DoubleDouble two_sum(double a, double b) {
    const double sum = a + b;
    const double b_part = sum - a;
    return {sum, (a - (sum - b_part)) + (b - b_part)};
}

// a + b exactly, when |a| >= |b| (or a is 0).
DoubleDouble fast_two_sum(double a, double b) {
    const double sum = a + b;
    return {sum, b - (sum - a)};
}

// a in two halves of 26 bits, whose products with other halves are exact.
DoubleDouble split(double a) {
    const double scaled = 134217729.0 * a;  // 2^27 + 1
    const double high = scaled - (scaled - a);
    return {high, a - high};
}

// a * b exactly (for |a|, |b| below 2^995).
DoubleDouble two_product(double a, double b) {
    const double product = a * b;
    const DoubleDouble x = split(a);
    const DoubleDouble y = split(b);
    return {product, ((x.hi * y.hi - product) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

DoubleDouble add(DoubleDouble a, DoubleDouble b) {
    const DoubleDouble high = two_sum(a.hi, b.hi);
    const DoubleDouble low = two_sum(a.lo, b.lo);
    DoubleDouble sum = fast_two_sum(high.hi, high.lo + low.hi);
    return fast_two_sum(sum.hi, sum.lo + low.lo);
}

DoubleDouble negate(DoubleDouble a) {
    return {-a.hi, -a.lo};
}

DoubleDouble multiply(DoubleDouble a, DoubleDouble b) {
    const DoubleDouble product = two_product(a.hi, b.hi);
    return fast_two_sum(product.hi, product.lo + (a.hi * b.lo + a.lo * b.hi));
}

DoubleDouble divide(DoubleDouble a, DoubleDouble b) {
    const double first = a.hi / b.hi;
    const DoubleDouble rest = add(a, negate(multiply(b, {first, 0.0})));
    const double second = rest.hi / b.hi;
    const DoubleDouble more = add(rest, negate(multiply(b, {second, 0.0})));
    const DoubleDouble quotient = fast_two_sum(first, second);
    return fast_two_sum(quotient.hi, quotient.lo + more.hi / b.hi);
}

double rounded(DoubleDouble a) {
    return a.hi + a.lo;
}

// Each constant is its value rounded to a double plus the rest rounded again.
constexpr DoubleDouble HALF_PI = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
constexpr DoubleDouble PI = {0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53};
constexpr DoubleDouble QUARTER_PI = {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55};
constexpr DoubleDouble THREE_QUARTERS_PI = {0x1.2d97c7f3321d2p+1, 0x1.a79394c9e8a0ap-54};

// Taylor coefficients: sin r = r (1 + SIN[1] r^2 + SIN[2] r^4 + ...) and so on.
// Over |r| <= π/4 (for the arc tangent |r| <= 1/32) the first term left out
// is below 2^-90 of the sum.
constexpr DoubleDouble SIN[] = {
    {0x1p+0, 0.0},
    {-0x1.5555555555555p-3, -0x1.5555555555555p-57},  // -1/3!
    {0x1.1111111111111p-7, 0x1.1111111111111p-63},    // 1/5!
    {-0x1.a01a01a01a01ap-13, -0x1.a01a01a01a01ap-73},
    {0x1.71de3a556c734p-19, -0x1.c154f8ddc6c00p-73},
    {-0x1.ae64567f544e4p-26, 0x1.c062e06d1f209p-80},
    {0x1.6124613a86d09p-33, 0x1.f28e0cc748ebep-87},
    {-0x1.ae7f3e733b81fp-41, -0x1.1d8656b0ee8cbp-97},
    {0x1.952c77030ad4ap-49, 0x1.ac981465ddc6cp-103},
    {-0x1.2f49b46814157p-57, -0x1.2650f61dbdcb4p-112},
    {0x1.71b8ef6dcf572p-66, -0x1.d043ae40c4647p-120},
    {-0x1.761b41316381ap-75, 0x1.3423c7d91404fp-130},  // -1/23!
};
constexpr DoubleDouble COS[] = {
    {0x1p+0, 0.0},
    {-0x1p-1, 0.0},                                 // -1/2!
    {0x1.5555555555555p-5, 0x1.5555555555555p-59},  // 1/4!
    {-0x1.6c16c16c16c17p-10, 0x1.f49f49f49f49fp-65},
    {0x1.a01a01a01a01ap-16, 0x1.a01a01a01a01ap-76},
    {-0x1.27e4fb7789f5cp-22, -0x1.cbbc05b4fa99ap-76},
    {0x1.1eed8eff8d898p-29, -0x1.2aec959e14c06p-83},
    {-0x1.93974a8c07c9dp-37, -0x1.05d6f8a2efd1fp-92},
    {0x1.ae7f3e733b81fp-45, 0x1.1d8656b0ee8cbp-101},
    {-0x1.6827863b97d97p-53, -0x1.eec01221a8b0bp-107},
    {0x1.e542ba4020225p-62, 0x1.ea72b4afe3c2fp-120},
    {-0x1.0ce396db7f853p-70, 0x1.aebcdbd20331cp-124},
    {0x1.f2cf01972f578p-80, -0x1.9ada5fcc1ab14p-135},  // 1/24!
};
constexpr DoubleDouble ATAN[] = {
    {0x1p+0, 0.0},
    {-0x1.5555555555555p-2, -0x1.5555555555555p-56},  // -1/3
    {0x1.999999999999ap-3, -0x1.999999999999ap-57},   // 1/5
    {-0x1.2492492492492p-3, -0x1.2492492492492p-57},
    {0x1.c71c71c71c71cp-4, 0x1.c71c71c71c71cp-58},
    {-0x1.745d1745d1746p-4, 0x1.745d1745d1746p-59},
    {0x1.3b13b13b13b14p-4, -0x1.3b13b13b13b14p-58},
    {-0x1.1111111111111p-4, -0x1.1111111111111p-60},
    {0x1.e1e1e1e1e1e1ep-5, 0x1.e1e1e1e1e1e1ep-61},  // 1/17
};
// atan(j/16) for j = 0 to 16.
constexpr DoubleDouble ATAN_OF_SIXTEENTHS[] = {
    {0.0, 0.0},
    {0x1.ff55bb72cfdeap-5, -0x1.c934d86d23f1dp-60},
    {0x1.fd5ba9aac2f6ep-4, -0x1.cd37686760c17p-59},
    {0x1.7b97b4bce5b02p-3, 0x1.347b0b4f881cap-58},
    {0x1.f5b75f92c80ddp-3, 0x1.8ab6e3cf7afbdp-57},
    {0x1.362773707ebccp-2, -0x1.963a544b672d8p-57},
    {0x1.6f61941e4def1p-2, -0x1.c63aae6f6e918p-56},
    {0x1.a64eec3cc23fdp-2, -0x1.24dec1b50b7ffp-56},
    {0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56},
    {0x1.0657e94db30d0p-1, -0x1.d5b495f6349e6p-56},
    {0x1.1e00babdefeb4p-1, -0x1.928df287a668fp-58},
    {0x1.345f01cce37bbp-1, 0x1.1021137c71102p-55},
    {0x1.4978fa3269ee1p-1, 0x1.2419a87f2a458p-56},
    {0x1.5d58987169b18p-1, 0x1.0028e4bc5e7cap-57},
    {0x1.700a7c5784634p-1, -0x1.8c34d25aadef6p-56},
    {0x1.819d0b7158a4dp-1, -0x1.bf76229d3b917p-56},
    {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55},
};

// The bits of 2/π after the binary point, most significant first: enough for
// the largest double.
constexpr uint64_t TWO_OVER_PI_BITS[] = {
    0xA2F9836E4E441529, 0xFC2757D1F534DDC0, 0xDB6295993C439041, 0xFE5163ABDEBBC561, 0xB7246E3A424DD2E0,
    0x06492EEA09D1921C, 0xFE1DEB1CB129A73E, 0xE88235F52EBB4484, 0xE99C7026B45F7E41, 0x3991D639835339F4,
    0x9C845F8BBDF9283B, 0x1FF897FFDE05980F, 0xEF2F118B5A0A6D1F, 0x6D367ECF27CB09B7, 0x4F463F669E5FEA2D,
    0x7527BAC7EBE5F17B, 0x3D0739F78A5292EA, 0x6BFB5FB11F8D5D08, 0x56033046FC7B6BAB, 0xF0CFBC209AF4361D,
};

template <int N>
DoubleDouble polynomial(const DoubleDouble (&coefficients)[N], DoubleDouble z) {
    DoubleDouble sum = coefficients[N - 1];
    for (int i = N - 2; i >= 0; --i) sum = add(multiply(sum, z), coefficients[i]);
    return sum;
}

DoubleDouble sin_near_zero(DoubleDouble r) {
    return multiply(r, polynomial(SIN, multiply(r, r)));
}

DoubleDouble cos_near_zero(DoubleDouble r) {
    return polynomial(COS, multiply(r, r));
}

// 64 bits of 2/π from bit `first` on (bit 0 weighs 2^-1).
uint64_t two_over_pi_bits(int first) {
    const int limb = first / 64;
    const int shift = first % 64;
    if (shift == 0) return TWO_OVER_PI_BITS[limb];
    return TWO_OVER_PI_BITS[limb] << shift | TWO_OVER_PI_BITS[limb + 1] >> (64 - shift);
}

// a * b as 128 bits: {high, low}.
void multiply_wide(uint64_t a, uint64_t b, uint64_t& high, uint64_t& low) {
    constexpr uint64_t LOW_HALF = 0xFFFFFFFF;
    const uint64_t low_low = (a & LOW_HALF) * (b & LOW_HALF);
    const uint64_t low_high = (a & LOW_HALF) * (b >> 32);
    const uint64_t high_low = (a >> 32) * (b & LOW_HALF);
    const uint64_t middle = (low_low >> 32) + (low_high & LOW_HALF) + (high_low & LOW_HALF);
    low = middle << 32 | (low_low & LOW_HALF);
    high = (a >> 32) * (b >> 32) + (low_high >> 32) + (high_low >> 32) + (middle >> 32);
}

struct QuarterTurns {
    int count;          // modulo 4
    DoubleDouble rest;  // in [-π/4, π/4]
};

// x (at least π/4, finite) as a whole number of quarter turns plus the rest.
// x times 2/π is worked out in integers from enough bits of 2/π, so that the
// rest keeps its precision even where x lies next to a multiple of π/2.
QuarterTurns quarter_turns(double x) {
    const uint64_t bits = std::bit_cast<uint64_t>(x);
    const uint64_t mantissa = (bits & 0xFFFFFFFFFFFFF) | uint64_t{1} << 52;
    const int exponent = static_cast<int>(bits >> 52) - 1075;  // x = mantissa * 2^exponent
    // Bits of 2/π before `first` only add whole turns; 192 bits from there on
    // are enough for the rest.
    const int first = exponent > 2 ? exponent - 2 : 0;
    const uint64_t window[3] = {two_over_pi_bits(first + 128), two_over_pi_bits(first + 64),
                                two_over_pi_bits(first)};
    // product (least significant limb first) = x * 2/π * 2^point, modulo whole turns.
    uint64_t product[4];
    uint64_t carry = 0;
    for (int i = 0; i < 3; ++i) {
        uint64_t high = 0;
        multiply_wide(mantissa, window[i], high, product[i]);
        product[i] += carry;
        carry = high + (product[i] < carry ? 1 : 0);
    }
    product[3] = carry;
    const int point = first + 192 - exponent;  // 190 to 245
    // Shift the two bits of quarter turns to the top.
    int shift = 254 - point;
    if (shift == 64) {
        product[3] = product[2];
        product[2] = product[1];
        product[1] = product[0];
        shift = 0;
    }
    if (shift > 0) {
        for (int i = 3; i > 0; --i) product[i] = product[i] << shift | product[i - 1] >> (64 - shift);
    }
    int count = static_cast<int>(product[3] >> 62);
    uint64_t fraction[3] = {product[3] & 0x3FFFFFFFFFFFFFFF, product[2], product[1]};
    // Past half a quarter turn, count one more and take the rest as negative.
    const bool negative = (fraction[0] >> 61) != 0;
    if (negative) {
        count += 1;
        // 2^190 minus the fraction.
        fraction[0] = ~fraction[0] & 0x3FFFFFFFFFFFFFFF;
        fraction[1] = ~fraction[1];
        fraction[2] = ~fraction[2] + 1;
        if (fraction[2] == 0 && ++fraction[1] == 0) fraction[0] += 1;
    }
    // The 190 bits of the fraction (of a quarter turn), 32 at a time, each exact.
    DoubleDouble turns = {0.0, 0.0};
    double weight = 0x1p-62;
    for (uint64_t limb : fraction) {
        turns = add(turns, {static_cast<double>(limb >> 32) * (weight * 0x1p+32), 0.0});
        turns = add(turns, {static_cast<double>(limb & 0xFFFFFFFF) * weight, 0.0});
        weight *= 0x1p-64;
    }
    const DoubleDouble rest = multiply(turns, HALF_PI);
    return {count % 4, negative ? negate(rest) : rest};
}

QuarterTurns reduced(double x) {
    if (x <= QUARTER_PI.hi) return {0, {x, 0.0}};
    return quarter_turns(x);
}

// atan(a / b) for 0 < a <= b, both finite.
DoubleDouble atan_of_ratio(double a, double b) {
    // Out of reach of the exact products' overflow and underflow; a power of 2 is exact.
    if (b > 0x1p+600) {
        a *= 0x1p-600;
        b *= 0x1p-600;
    }
    if (b < 0x1p-600) {
        a *= 0x1p+600;
        b *= 0x1p+600;
    }
    const DoubleDouble ratio = divide({a, 0.0}, {b, 0.0});
    // atan t = atan c + atan((t - c) / (1 + t c)) with c the nearest sixteenth.
    const int sixteenths = static_cast<int>(ratio.hi * 16.0 + 0.5);
    const double c = sixteenths / 16.0;
    const DoubleDouble u = divide(add(ratio, {-c, 0.0}), add({1.0, 0.0}, multiply(ratio, {c, 0.0})));
    return add(ATAN_OF_SIXTEENTHS[sixteenths], multiply(u, polynomial(ATAN, multiply(u, u))));
}

}  // namespace

double portable_sin(double x) {
    if (!std::isfinite(x)) return x - x;
    const QuarterTurns angle = reduced(std::fabs(x));
    DoubleDouble sine = angle.count % 2 == 0 ? sin_near_zero(angle.rest) : cos_near_zero(angle.rest);
    if (angle.count >= 2) sine = negate(sine);
    return std::signbit(x) ? -rounded(sine) : rounded(sine);
}

double portable_cos(double x) {
    if (!std::isfinite(x)) return x - x;
    const QuarterTurns angle = reduced(std::fabs(x));
    DoubleDouble cosine = angle.count % 2 == 0 ? cos_near_zero(angle.rest) : sin_near_zero(angle.rest);
    if (angle.count == 1 || angle.count == 2) cosine = negate(cosine);
    return rounded(cosine);
}

double portable_atan2(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) return x + y;
    const double across = std::fabs(x);
    const double up = std::fabs(y);
    DoubleDouble angle;  // of (x, |y|)
    if (up == 0.0) {
        angle = std::signbit(x) ? PI : DoubleDouble{0.0, 0.0};
    } else if (std::isinf(across) && std::isinf(up)) {
        angle = x > 0 ? QUARTER_PI : THREE_QUARTERS_PI;
    } else if (std::isinf(across)) {
        angle = x > 0 ? DoubleDouble{0.0, 0.0} : PI;
    } else if (across == 0.0 || std::isinf(up)) {
        angle = HALF_PI;
    } else {
        const bool steep = up > across;
        angle = steep ? add(HALF_PI, negate(atan_of_ratio(across, up))) : atan_of_ratio(up, across);
        if (x < 0) angle = add(PI, negate(angle));
    }
    return std::signbit(y) ? -rounded(angle) : rounded(angle);
}
