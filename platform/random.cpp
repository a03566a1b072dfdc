// The game's random numbers: PCG32 (XSH-RR), written out here so the sequence of
// a seed never depends on the compiler or the C library. Replays rely on it.
#include <cstdint>

#include "platform/kit.h"
#include "platform/record.h"

namespace {

constexpr uint64_t PCG_MULTIPLIER = 6364136223846793005ULL;
constexpr uint64_t PCG_STREAM = 1442695040888963407ULL;  // any odd number; fixed forever

uint64_t pcg_state = 0;

uint32_t next_u32() {
    const uint64_t old = pcg_state;
    pcg_state = old * PCG_MULTIPLIER + PCG_STREAM;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rotation) | (xorshifted << ((32u - rotation) & 31u));
}

}  // namespace

void seed_random(uint32_t seed) {
    pcg_state = 0;
    next_u32();
    pcg_state += seed;
    next_u32();
}

int random_int(int max) {
    int result = 0;
    if (max > 0) {
        // Values below the threshold would favour small results; draw again.
        const uint32_t bound = static_cast<uint32_t>(max) + 1u;
        const uint32_t threshold = (0u - bound) % bound;
        uint32_t value = next_u32();
        while (value < threshold) value = next_u32();
        result = static_cast<int>(value % bound);
    }
    record("random_int", "max", max, "result", result);
    return result;
}
