#include "tools/contact_sheet/room_pictures.h"

#include <unistd.h>

#include <filesystem>

#include "app/frame.h"
#include "app/startup.h"
#include "core/world.h"
#include "platform/kit.h"

namespace {

World fresh_world;
std::string scratch_dir;
std::string previous_dir;

}  // namespace

bool begin_room_pictures(const std::string& game_dir) {
    previous_dir = std::filesystem::current_path();
    scratch_dir = game_dir + "/.room-pictures-" + std::to_string(getpid());
    std::filesystem::create_directories(scratch_dir);
    std::filesystem::current_path(scratch_dir);
    reset_world();
    if (!start_headless(CANVAS_DRAW, 1)) return false;
    fresh_world = world;
    return true;
}

void draw_room_after(int room, int frames) {
    world = fresh_world;
    seed_random(1);
    kit_set_held_input(HeldInput{});
    world.stage_no = room;
    world.selected_stage = room % 100;
    world.scene = SCENE_START_STAGE;
    for (int f = 0; f < frames; f++) run_frame(PACE_NONE);
}

bool write_stage_previews(const std::string& dir, int frames) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    for (int stage = 0; stage < STAGE_COUNT; stage++) {
        draw_room_after(stage, frames);
        const std::string path = dir + "/スナップ" + std::to_string(stage) + ".bmp";
        std::filesystem::remove(path, ec);  // the kit writes only new files
        if (save_screen_bmp(0, 0, SCREEN_W, SCREEN_H, path.c_str()) != 0) return false;
    }
    return true;
}

void end_room_pictures() {
    kit_end();
    std::filesystem::current_path(previous_dir);
    std::error_code ignored;
    std::filesystem::remove_all(scratch_dir, ignored);
}
