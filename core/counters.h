// Frame counters the game never caps (hold counters, play_time, jump_timer,
// record timers) hold at the largest int32 instead of overflowing. That limit
// is 414 days of frames away, so no game or replay ever reaches it; a counter
// that does simply stays there, and whatever it drives stands still.
#pragma once

#include <cstdint>
#include <limits>

constexpr int32_t COUNTER_LIMIT = std::numeric_limits<int32_t>::max();

// Adds step (0 or more) to counter, holding at COUNTER_LIMIT.
inline void count_up(int32_t& counter, int32_t step = 1) {
    counter = counter > COUNTER_LIMIT - step ? COUNTER_LIMIT : counter + step;
}
