// How fast the runner plays frames: from the title, or in given rooms, with no
// drawing cost and with SDL's software renderer. Prints one line per case with
// the median of several runs and their spread.
//
// usage: bench-runner-speed [--workdir DIR] [--frames N] [--runs N] [--no-draw] [--heavy] [--boss-rooms]
//                           [ROOM...]
//   (no ROOM: from the title; --heavy: the rooms with the most objects and lakes;
//   --no-draw: only the simulation, as the runner plays without pictures)
//   --boss-rooms: the heaviest boss rooms (50, 51 and 247) with the heroine kept
//   alive, so the room plays on and its shot table fills; timing starts after a
//   warm-up, and the line shows how many shot records were in use.
#include <unistd.h>

#include <algorithm>
#include <chrono>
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

struct Settings {
    long frames = 20000;
    int runs = 5;
    std::vector<int> rooms;
    bool keep_alive = false;
    bool draw = true;
};

constexpr long WARM_UP_FRAMES = 2000;
constexpr double REAL_TIME_FPS = 62.5;
constexpr double TARGET_FPS = 1000 * REAL_TIME_FPS;

int shots_in_use() {
    int used = 0;
    for (const Projectile& p : world.projectiles) used += p.x != EMPTY_X;
    return used;
}

struct RunResult {
    double rate;
    double shots;    // records in use, on average over the timed frames
    int peak_shots;  // and at the most
};

// Frames per second of one run; the world starts afresh at the room (or title).
// A room that ends is entered again, so every frame measured is a play frame;
// with keep_alive it never ends.
RunResult run_once(int room, long frames, bool keep_alive) {
    reset_world();
    start_game();
    if (room >= 0) enter_room(room);
    if (keep_alive) {
        for (long f = 0; f < WARM_UP_FRAMES; f++) {
            run_frame(PACE_NONE);
            keep_room_going();
        }
    }
    long shots = 0;
    int peak = 0;
    const auto start = std::chrono::steady_clock::now();
    for (long f = 0; f < frames; f++) {
        run_frame(PACE_NONE);
        if (keep_alive) {
            keep_room_going();
            const int used = shots_in_use();
            shots += used;
            peak = std::max(peak, used);
        }
        if (room >= 0 && world.scene != SCENE_PLAY && world.scene != SCENE_START_STAGE) enter_room(room);
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return {frames / took.count(), static_cast<double>(shots) / frames, peak};
}

void measure(const char* label, int room, KitCanvas canvas, const Settings& settings) {
    kit_select_backend(KIT_OFFSCREEN, canvas);
    if (kit_init() != 0 || use_back_buffer() != 0) {
        std::fprintf(stderr, "the kit could not start\n");
        std::exit(1);
    }
    std::vector<double> rates;
    double shots = 0;
    int peak = 0;
    // Drawing is far slower, so fewer frames tell as much.
    const long frames = canvas == CANVAS_NONE ? settings.frames : settings.frames / 20;
    for (int r = 0; r < settings.runs; r++) {
        const RunResult result = run_once(room, frames, settings.keep_alive);
        rates.push_back(result.rate);
        shots += result.shots / settings.runs;
        peak = std::max(peak, result.peak_shots);
    }
    kit_end();
    const Runs runs = runs_of(rates);
    std::printf("%-12s %-9s %12.0f frames/s  (%6.0f x real time; %d runs, spread %.1f%%)", label,
                canvas == CANVAS_NONE ? "no-draw" : "software", runs.median, runs.median / REAL_TIME_FPS,
                settings.runs, spread_percent(runs));
    if (settings.keep_alive) std::printf("  shots in use: %.0f on average, %d at the most", shots, peak);
    std::printf("\n");
    if (canvas == CANVAS_NONE) {
        print_row("simulation speed", label, describe(runs, "%.0f", "frames/s"), "≥ 62,500 frames/s",
                  runs.median >= TARGET_FPS);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    for (int i = 1; i < argc; i++) {
        const std::string arg = argv[i];
        if (arg == "--workdir" && i + 1 < argc) {
            if (chdir(argv[++i]) != 0) return 2;
        } else if (arg == "--frames" && i + 1 < argc) {
            settings.frames = std::atol(argv[++i]);
        } else if (arg == "--runs" && i + 1 < argc) {
            settings.runs = std::atoi(argv[++i]);
        } else if (arg == "--no-draw") {
            settings.draw = false;
        } else if (arg == "--boss-rooms") {
            settings.keep_alive = true;
            settings.rooms.insert(settings.rooms.end(), std::begin(BOSS_ROOMS), std::end(BOSS_ROOMS));
        } else if (arg == "--heavy") {
            settings.rooms.insert(settings.rooms.end(), std::begin(HEAVY_ROOMS), std::end(HEAVY_ROOMS));
        } else {
            settings.rooms.push_back(std::atoi(arg.c_str()));
        }
    }
    if (settings.rooms.empty()) settings.rooms.push_back(-1);
    for (int room : settings.rooms) {
        const std::string label = room < 0 ? "title" : "room " + std::to_string(room);
        measure(label.c_str(), room, CANVAS_NONE, settings);
        if (settings.draw) measure(label.c_str(), room, CANVAS_DRAW, settings);
    }
    return 0;
}
