// What one frame costs with SDL's software renderer at 640 x 480: the processor
// time of each frame (the whole frame: input, play, drawing), in the heaviest
// rooms, the boss rooms kept going, and both endings from first slide to last.
// Prints the 50th and 99th percentiles, the median of several runs.
//
// usage: bench-frame-cost --workdir DIR [--runs N] [--frames N] [CASE...]
//   DIR: a game folder's working directory (its ../Graph holds the pictures);
//   CASE: a room number, or ending1 / ending2 (default: all of them)
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/frame.h"
#include "app/startup.h"
#include "bench/common/figures.h"
#include "bench/common/rooms.h"
#include "platform/kit.h"
#include "core/world.h"

namespace {

constexpr int WARM_UP_FRAMES = 120;  // the room's pictures decoded, its shots flying
constexpr double BUDGET_MS = 4.0;    // a quarter of the 16 ms frame

struct Case {
    std::string label;
    int room;    // or -1 for an ending
    int ending;  // 1 or 2
};

double cpu_ms() {
    timespec now = {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

bool is_boss_room(int room) {
    for (int boss : BOSS_ROOMS) {
        if (boss == room) return true;
    }
    return false;
}

// Each frame's processor time over one pass: `frames` play frames of a room
// (entered again when it ends), or one ending from its start to the title.
std::vector<double> frame_times(const Case& c, int frames) {
    std::vector<double> times;
    if (c.room < 0) {
        enter_ending(c.ending);
        while (world.scene == SCENE_ENDING) {
            const double start = cpu_ms();
            run_frame(PACE_NONE);
            times.push_back(cpu_ms() - start);
        }
        return times;
    }
    const bool keep_going = is_boss_room(c.room);
    enter_room(c.room);
    for (int f = -WARM_UP_FRAMES; f < frames; f++) {
        const double start = cpu_ms();
        run_frame(PACE_NONE);
        if (f >= 0) times.push_back(cpu_ms() - start);
        if (keep_going) keep_room_going();
        if (world.scene != SCENE_PLAY && world.scene != SCENE_START_STAGE) enter_room(c.room);
    }
    return times;
}

void measure(const Case& c, int runs, int frames) {
    std::vector<double> p50, p99, worst;
    size_t counted = 0;
    for (int r = 0; r < runs; r++) {
        const std::vector<double> times = frame_times(c, frames);
        p50.push_back(percentile(times, 0.50));
        p99.push_back(percentile(times, 0.99));
        worst.push_back(percentile(times, 1.0));
        counted = times.size();
    }
    const Runs median = runs_of(p50);
    const Runs high = runs_of(p99);
    std::printf(
        "%-10s 50th %.3f ms, 99th %.3f ms (runs %.3f–%.3f), worst %.3f ms; %zu frames a run, %d runs\n",
        c.label.c_str(), median.median, high.median, high.min, high.max, runs_of(worst).median, counted,
        runs);
    print_row("drawing cost", c.label,
              format("50th %.2f ms, 99th %.2f ms", median.median, high.median) +
                  format(" (99th of runs %.2f–%.2f, n=%.0f)", high.min, high.max, runs),
              "99th ≤ 4 ms", high.median <= BUDGET_MS);
}

std::vector<Case> all_cases() {
    std::vector<Case> cases;
    for (int room : HEAVY_ROOMS) cases.push_back({"room " + std::to_string(room), room, 0});
    for (int room : BOSS_ROOMS) cases.push_back({"room " + std::to_string(room), room, 0});
    cases.push_back({"ending 1", -1, 1});
    cases.push_back({"ending 2", -1, 2});
    return cases;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 5;
    int frames = 1000;
    std::vector<Case> cases;
    for (int i = 1; i < argc; i++) {
        const std::string arg = argv[i];
        if (arg == "--workdir" && i + 1 < argc) {
            if (chdir(argv[++i]) != 0) {
                std::fprintf(stderr, "bench-frame-cost: cannot enter %s\n", argv[i]);
                return 2;
            }
        } else if (arg == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--frames" && i + 1 < argc) {
            frames = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "ending1" || arg == "ending2") {
            cases.push_back({arg == "ending1" ? "ending 1" : "ending 2", -1, arg == "ending1" ? 1 : 2});
        } else {
            cases.push_back({"room " + arg, std::atoi(arg.c_str()), 0});
        }
    }
    if (cases.empty()) cases = all_cases();

    kit_select_backend(KIT_OFFSCREEN, CANVAS_DRAW);
    if (kit_init() != 0 || use_back_buffer() != 0) {
        std::fprintf(stderr, "bench-frame-cost: the kit could not start\n");
        return 1;
    }
    seed_random(1);
    start_game();
    if (kit_load_report().images_missing > 0) {
        std::fprintf(stderr, "bench-frame-cost: %d pictures missing; is ../Graph the default pack?\n",
                     kit_load_report().images_missing);
        return 1;
    }
    for (const Case& c : cases) measure(c, runs, frames);
    kit_end();
    return 0;
}
