// How steady the frame pace is: 600 frames paced as the game paces them, with
// no work and with 12 ms of work per frame, and for comparison paced by plain
// millisecond sleeps; prints the mean period and the 99th percentile of the
// deviation from 16 ms: the median of several runs (default 3).
//
// usage: bench_pacing [--runs N]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "bench/common/figures.h"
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

struct Pace {
    double mean;
    double p99;
    double worst;
};

Pace pace_once(double work_ms, void (*wait)(int, int)) {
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
    return {sum / static_cast<double>(periods.size()), percentile(deviations, 0.99),
            percentile(deviations, 1.0)};
}

void measure(const char* name, double work_ms, void (*wait)(int, int), int runs, bool row) {
    std::vector<double> means, p99s, worsts;
    for (int r = 0; r < runs; r++) {
        const Pace pace = pace_once(work_ms, wait);
        means.push_back(pace.mean);
        p99s.push_back(pace.p99);
        worsts.push_back(pace.worst);
    }
    const Runs mean = runs_of(means);
    const Runs p99 = runs_of(p99s);
    std::printf(
        "%-15s mean period %.3f ms (runs %.3f–%.3f), 99th percentile deviation %.3f ms (runs %.3f–%.3f), "
        "worst %.3f ms\n",
        name, mean.median, mean.min, mean.max, p99.median, p99.min, p99.max, runs_of(worsts).median);
    if (!row) return;
    print_row("frame pacing", name,
              format("mean %.3f ms, 99th dev %.3f ms", mean.median, p99.median) +
                  format(" (runs: mean %.3f–%.3f, dev %.3f–", mean.min, mean.max, p99.min) +
                  format("%.3f, n=%.0f)", p99.max, runs),
              "mean 16.0 ± 0.1 ms, dev ≤ 1 ms", std::abs(mean.median - FRAME_MS) <= 0.1 && p99.median <= 1.0);
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 3;
    if (argc == 3 && std::strcmp(argv[1], "--runs") == 0) runs = std::max(1, std::atoi(argv[2]));
    kit_select_backend(KIT_OFFSCREEN, CANVAS_NONE);
    if (kit_init() != 0) return 1;
    measure("light load", 0.0, wait_until_elapsed, runs, true);
    measure("12 ms workload", 12.0, wait_until_elapsed, runs, true);
    measure("plain sleeps", 0.0, plain_sleep_until, runs, false);
    kit_end();
    return 0;
}
