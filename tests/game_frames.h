// Whole frames of the game, as the frame loop runs them, with keys held.
#pragma once

#include <initializer_list>

#include "app/frame.h"
#include "core/world.h"
#include "tests/fresh_game.h"

// `count` frames with exactly these keys held, then all released.
inline void run_frames(int count, std::initializer_list<uint8_t> keys = {}) {
    HeldInput input = {};
    for (uint8_t key : keys) input.keys[key] = 1;
    kit_set_held_input(input);
    for (int f = 0; f < count; f++) run_frame(PACE_NONE);
    kit_set_held_input(HeldInput{});
}

// As if the stage select had confirmed the room; it is built in the next frame.
inline void choose_room(int room) {
    world.stage_no = room;
    world.selected_stage = room % 100;
    world.play_time = 0;
    world.scene = SCENE_START_STAGE;
}
