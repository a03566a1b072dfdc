// The millisecond clock and the precise wait of the frame pace.
#include <SDL2/SDL.h>

#include <cmath>

#include "platform/kit.h"

namespace {

constexpr int CLOCK_MASK = 0x7FFFFFFF;  // now_ms wraps within 31 bits
// Sleeps overshoot by up to a millisecond or so; the last stretch is spun out
// on the high-resolution counter instead.
constexpr double SPIN_MS = 2.0;

uint64_t clock_origin = 0;

double counter_ms(uint64_t counter) {
    return static_cast<double>(counter - clock_origin) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

double precise_now_ms() {
    return counter_ms(SDL_GetPerformanceCounter());
}

}  // namespace

void start_clock() {
    // Windows sleeps in steps of 15.6 ms unless a program asks for finer ones:
    // with this SDL holds timeBeginPeriod(1) while it runs (its counter there is
    // QueryPerformanceCounter). Other systems ignore it.
    SDL_SetHint(SDL_HINT_TIMER_RESOLUTION, "1");
    clock_origin = SDL_GetPerformanceCounter();
}

int now_ms() {
    return static_cast<int>(static_cast<uint64_t>(precise_now_ms()) & CLOCK_MASK);
}

void wait_until_elapsed(int start_ms, int ms) {
    const double now = precise_now_ms();
    const double whole_now = std::floor(now);
    const int elapsed =
        (static_cast<int>(static_cast<uint64_t>(whole_now) & CLOCK_MASK) - start_ms) & CLOCK_MASK;
    if (ms <= 0 || elapsed >= ms) return;
    // The deadline lies on a whole millisecond of the clock, so a loop that
    // restarts from now_ms() after each wait keeps an exact period.
    const double deadline = whole_now + (ms - elapsed);
    if (deadline - now > SPIN_MS) SDL_Delay(static_cast<uint32_t>(deadline - now - SPIN_MS));
    while (precise_now_ms() < deadline) {
    }
}
