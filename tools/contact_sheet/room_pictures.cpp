/*
 * Captures rooms by running the game's own frame loop off screen. begin_room_pictures moves into a
 * scratch folder under the game directory, starts the offscreen kit, starts a game and keeps a
 * copy of the resulting world. draw_room_after restores that copy and reseeds before each room, so
 * a capture does not depend on rooms drawn before it. end_room_pictures must come last: it stops
 * the kit, returns to the earlier working directory and deletes the scratch folder.
 */
#include "tools/contact_sheet/room_pictures.h"

#include <unistd.h>

#include <filesystem>

#include "app/frame.h"
#include "app/startup.h"
#include "platform/kit.h"
#include "core/world.h"

namespace {

// The world just after start_game, copied back before each room so every capture starts alike.
World fresh_world;
std::string scratch_dir;
std::string previous_dir;

}  // namespace

bool begin_room_pictures(const std::string& game_dir) {
    previous_dir = std::filesystem::current_path();
    // The process id keeps two runs on the same game folder out of each other's scratch directory.
    scratch_dir = game_dir + "/.room-pictures-" + std::to_string(getpid());
    std::filesystem::create_directories(scratch_dir);
    std::filesystem::current_path(scratch_dir);
    kit_select_backend(KIT_OFFSCREEN, CANVAS_DRAW);
    if (kit_init() != 0 || use_back_buffer() != 0) return false;
    seed_random(1);
    reset_world();
    start_game();
    // Taken after seed_random(1) and start_game, so restoring it and reseeding with 1 replays the
    // same frames.
    fresh_world = world;
    return true;
}

void draw_room_after(int room, int frames) {
    world = fresh_world;
    seed_random(1);
    kit_set_held_input(HeldInput{});
    world.stage_no = room;
    // The stage select number is the room number's last two digits: room 1203 selects 3.
    world.selected_stage = room % 100;
    world.scene = SCENE_START_STAGE;
    for (int f = 0; f < frames; f++) run_frame(PACE_NONE);
}

bool write_stage_previews(const std::string& dir, int frames) {
    std::error_code ec;
    // Errors here go unreported; saving the first picture then fails and the function returns
    // false.
    std::filesystem::create_directories(dir, ec);
    for (int stage = 0; stage < STAGE_COUNT; stage++) {
        draw_room_after(stage, frames);
        const std::string path = dir + "/スナップ" + std::to_string(stage) + ".bmp";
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
