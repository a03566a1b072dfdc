// The game's own sine, cosine and arc tangent: exact answers at the hard
// arguments, and within one unit in the last place of the C library's
// everywhere the game goes.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/portable_math.h"
#include "core/world.h"
#include "play/aim.h"

namespace {

// Units in the last place between a and b (0 for equal values, signed zeros apart).
int64_t ulps_apart(double a, double b) {
    const auto ordered = [](double v) {
        const int64_t bits = std::bit_cast<int64_t>(v);
        return bits < 0 ? std::numeric_limits<int64_t>::min() - bits : bits;
    };
    const int64_t apart = ordered(a) - ordered(b);
    return apart < 0 ? -apart : apart;
}

// Same value, same sign of zero; NaN matches NaN.
::testing::AssertionResult same_double(double got, double want) {
    if (std::bit_cast<uint64_t>(got) == std::bit_cast<uint64_t>(want) ||
        (std::isnan(got) && std::isnan(want))) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << std::hexfloat << got << " instead of " << want;
}

constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double PI_ROUNDED = 0x1.921fb54442d18p+1;

TEST(PortableMath, SineAndCosineAtHardArguments) {
    struct Case {
        double x, sine, cosine;
    };
    // The correctly rounded values.
    const Case cases[] = {
        {0.0, 0.0, 1.0},
        {-0.0, -0.0, 1.0},
        {0x1p-1000, 0x1p-1000, 1.0},
        {-0x1p-1074, -0x1p-1074, 1.0},
        {0x1.921fb54442d18p-1, 0x1.6a09e667f3bccp-1, 0x1.6a09e667f3bcdp-1},  // π/4
        {0x1.921fb54442d18p+0, 1.0, 0x1.1a62633145c07p-54},                  // π/2
        {-0x1.921fb54442d18p+0, -1.0, 0x1.1a62633145c07p-54},
        {PI_ROUNDED, 0x1.1a62633145c07p-53, -1.0},
        {0x1.2d97c7f3321d2p+2, -1.0, -0x1.a79394c9e8a0ap-53},  // 3π/2
        {0x1.921fb54442d18p+2, -0x1.1a62633145c07p-52, 1.0},   // 2π
        {0x1.921fb54442d18p+3, -0x1.1a62633145c07p-51, 1.0},   // 4π
        // The game's angles: a whole turn less a degree, the ring's first
        // step, a tripled ring step and a timer at its largest, in degrees.
        {359 * DEGREE, -0x1.20f7a78c74c98p-6, 0x1.ffeb9cb58c6a8p-1},
        {ring_angle(0), 0x1.b531bca7aea00p-10, 0x1.ffffd155d063bp-1},
        {3 * (400 - 180) * RING_STEP, -0x1.90c2556ae47e5p-8, 0x1.fffd8c9ea12aep-1},
        {std::numeric_limits<int32_t>::max() * DEGREE, 0x1.dd35c97c9bb5bp-2, -0x1.c500be26e11a1p-1},
        {0x1.3bd3c878f8680p+21, -1.0, -0x1.cf3373d106b18p-34},  // next to 2^20 quarter turns
        {1e22, -0x1.b453ab76bf397p-1, 0x1.0be2cef01c8f4p-1},
        // The double closest to a multiple of π/2, and the largest double.
        {0x1.6ac5b262ca1ffp+849, 1.0, -0x1.14ae72e6ba22fp-61},
        {std::numeric_limits<double>::max(), 0x1.452fc98b34e97p-8, -0x1.fffe62ecfab75p-1},
        {INF, NOT_A_NUMBER, NOT_A_NUMBER},
        {-INF, NOT_A_NUMBER, NOT_A_NUMBER},
        {NOT_A_NUMBER, NOT_A_NUMBER, NOT_A_NUMBER},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(same_double(portable_sin(c.x), c.sine)) << "sin " << std::hexfloat << c.x;
        EXPECT_TRUE(same_double(portable_cos(c.x), c.cosine)) << "cos " << std::hexfloat << c.x;
    }
}

TEST(PortableMath, ArcTangentInEveryQuadrantAndOnTheAxes) {
    constexpr double HALF_PI_ROUNDED = 0x1.921fb54442d18p+0;
    constexpr double QUARTER_PI_ROUNDED = 0x1.921fb54442d18p-1;
    constexpr double THREE_QUARTERS_PI_ROUNDED = 0x1.2d97c7f3321d2p+1;
    struct Case {
        double y, x, angle;
    };
    const Case cases[] = {
        {0.0, 0.0, 0.0},
        {-0.0, 0.0, -0.0},
        {0.0, -0.0, PI_ROUNDED},
        {-0.0, -0.0, -PI_ROUNDED},
        {0.0, 5.0, 0.0},
        {-0.0, 5.0, -0.0},
        {0.0, -5.0, PI_ROUNDED},
        {-0.0, -5.0, -PI_ROUNDED},
        {5.0, 0.0, HALF_PI_ROUNDED},
        {5.0, -0.0, HALF_PI_ROUNDED},
        {-5.0, 0.0, -HALF_PI_ROUNDED},
        {1.0, 1.0, QUARTER_PI_ROUNDED},
        {1.0, -1.0, THREE_QUARTERS_PI_ROUNDED},
        {-5.0, -5.0, -THREE_QUARTERS_PI_ROUNDED},
        {-1.0, 1.0, -QUARTER_PI_ROUNDED},
        {3.0, -7.0, 0x1.5e4c36ca0118ap+1},
        {-7.0, 3.0, -0x1.2a78b84fbf5fcp+0},
        {600.0, -0.5, 0x1.92565246d888ep+0},
        {0.5, 480.0, 0x1.11110a980f0acp-10},
        {1e-300, 1.0, 0x1.56e1fc2f8f359p-997},
        {1.0, 1e-300, HALF_PI_ROUNDED},
        {INF, INF, QUARTER_PI_ROUNDED},
        {-INF, -INF, -THREE_QUARTERS_PI_ROUNDED},
        {1.0, INF, 0.0},
        {1.0, -INF, PI_ROUNDED},
        {-INF, 1.0, -HALF_PI_ROUNDED},
        {NOT_A_NUMBER, 1.0, NOT_A_NUMBER},
        {1.0, NOT_A_NUMBER, NOT_A_NUMBER},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(same_double(portable_atan2(c.y, c.x), c.angle)) << "atan2 " << c.y << ", " << c.x;
    }
}

// Both round nearly always correctly, so they may part by one unit in the last
// place, and rarely.
struct Agreement {
    int count = 0;
    int differing = 0;
    void compare(double portable, double library, const char* what, double argument) {
        count += 1;
        const int64_t apart = ulps_apart(portable, library);
        if (apart != 0) differing += 1;
        EXPECT_LE(apart, 1) << what << " " << std::hexfloat << argument;
    }
    void expect_rare() const {
        EXPECT_LT(differing * 100, count) << differing << " of " << count << " differ";
    }
};

TEST(PortableMath, SineAndCosineWithinOneUnitOfTheLibrary) {
    Agreement agreement;
    // Every whole degree over a hundred turns both ways, as the game forms them.
    for (int degrees = -36000; degrees <= 36000; ++degrees) {
        const double x = degrees * DEGREE;
        agreement.compare(portable_sin(x), std::sin(x), "sin", x);
        agreement.compare(portable_cos(x), std::cos(x), "cos", x);
    }
    // From the tiny to the huge, in steps of 0.7 % (mantissas of every kind).
    for (double x = 0x1p-30; x < 1e300; x *= 1.0071) {
        agreement.compare(portable_sin(x), std::sin(x), "sin", x);
        agreement.compare(portable_cos(-x), std::cos(-x), "cos", -x);
    }
    agreement.expect_rare();
}

TEST(PortableMath, ArcTangentWithinOneUnitOfTheLibrary) {
    Agreement agreement;
    // Whole-pixel offsets around an enemy, and halves and sevenths of them.
    for (int y = -150; y <= 150; ++y) {
        for (int x = -150; x <= 150; ++x) {
            agreement.compare(portable_atan2(y, x), std::atan2(y, x), "atan2 y", y);
            agreement.compare(portable_atan2(y / 7.0, x + 0.5), std::atan2(y / 7.0, x + 0.5), "atan2 y", y);
        }
    }
    agreement.expect_rare();
}

}  // namespace
