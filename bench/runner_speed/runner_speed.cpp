// How fast the runner plays frames: from the title, or in given rooms, with no
// drawing cost and with SDL's software renderer. Prints one line per case with
// the median of several runs and their spread.
//
// usage: bench-runner-speed [--workdir DIR] [--frames N] [--runs N] [--heavy] [ROOM...]
//   (no ROOM: from the title; --heavy: the rooms with the most objects and lakes)
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/frame.h"
#include "app/startup.h"
#include "platform/kit.h"
#include "play/world.h"

namespace {

struct Settings {
    long frames = 20000;
    int runs = 5;
    std::vector<int> rooms;
};

// The rooms that draw and test the most: many objects, lakes, ten enemies.
constexpr int HEAVY_ROOMS[] = {31, 41, 43, 118, 10, 30};

void enter_room(int room) {
    world.stage_no = room;
    world.selected_stage = room % 100;
    world.scene = SCENE_START_STAGE;
}

// Frames per second of one run; the world starts afresh at the room (or title).
// A room that ends is entered again, so every frame measured is a play frame.
double run_once(int room, long frames) {
    reset_world();
    start_game();
    if (room >= 0) enter_room(room);
    const auto start = std::chrono::steady_clock::now();
    for (long f = 0; f < frames; f++) {
        run_frame(PACE_NONE);
        if (room >= 0 && world.scene != SCENE_PLAY && world.scene != SCENE_START_STAGE) enter_room(room);
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return frames / took.count();
}

void measure(const char* label, int room, KitCanvas canvas, const Settings& settings) {
    kit_select_backend(KIT_OFFSCREEN, canvas);
    if (kit_init() != 0 || use_back_buffer() != 0) {
        std::fprintf(stderr, "the kit could not start\n");
        std::exit(1);
    }
    std::vector<double> rates;
    // Drawing is far slower, so fewer frames tell as much.
    const long frames = canvas == CANVAS_NONE ? settings.frames : settings.frames / 20;
    for (int r = 0; r < settings.runs; r++) rates.push_back(run_once(room, frames));
    kit_end();
    std::sort(rates.begin(), rates.end());
    const double median = rates[rates.size() / 2];
    const double spread = (rates.back() - rates.front()) / median * 100.0;
    std::printf("%-12s %-9s %12.0f frames/s  (%6.0f x real time; %d runs, spread %.1f%%)\n", label,
                canvas == CANVAS_NONE ? "no-draw" : "software", median, median / 62.5, settings.runs, spread);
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
        measure(label.c_str(), room, CANVAS_DRAW, settings);
    }
    return 0;
}
