// How steady the frame pace is: 600 frames paced as the game paces them, with
// no work and with 12 ms of work per frame, and for comparison paced by plain
// millisecond sleeps; prints the mean period and the 99th percentile of the
// deviation from 16 ms.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

#include "platform/kit.h"

namespace {

constexpr int FRAMES = 600;
constexpr int FRAME_MS = 16;

using Clock = std::chrono::steady_clock;

void busy_for(double ms) {
    const auto end = Clock::now() + std::chrono::duration<double, std::milli>(ms);
    while (Clock::now() < end) {
    }
}

// Sleeps whole milliseconds until ms have passed since start_ms.
void plain_sleep_until(int start_ms, int ms) {
    const int wait = ms - (now_ms() - start_ms);
    if (wait > 0) std::this_thread::sleep_for(std::chrono::milliseconds(wait));
}

void measure(const char* name, double work_ms, void (*wait)(int, int)) {
    std::vector<double> periods;
    int last_frame_ms = now_ms();
    auto previous = Clock::now();
    for (int frame = 0; frame <= FRAMES; frame++) {
        busy_for(work_ms);
        wait(last_frame_ms, FRAME_MS);
        last_frame_ms = now_ms();
        const auto now = Clock::now();
        if (frame > 0) periods.push_back(std::chrono::duration<double, std::milli>(now - previous).count());
        previous = now;
    }
    double sum = 0;
    std::vector<double> deviations;
    for (double period : periods) {
        sum += period;
        deviations.push_back(std::abs(period - FRAME_MS));
    }
    std::sort(deviations.begin(), deviations.end());
    const double p99 = deviations[static_cast<size_t>(deviations.size() * 0.99)];
    std::printf("%-15s mean period %.3f ms, 99th percentile deviation %.3f ms, worst %.3f ms\n", name,
                sum / periods.size(), p99, deviations.back());
}

}  // namespace

int main() {
    kit_select_backend(KIT_OFFSCREEN, CANVAS_NONE);
    if (kit_init() != 0) return 1;
    measure("light load", 0.0, wait_until_elapsed);
    measure("12 ms workload", 12.0, wait_until_elapsed);
    measure("plain sleeps", 0.0, plain_sleep_until);
    kit_end();
    return 0;
}
