// The rooms and scenes the benchmarks play, entered as the game enters them.
#pragma once

#include "core/scene_reset.h"
#include "core/world.h"

// The rooms that draw and test the most: many objects, lakes, ten enemies.
inline constexpr int HEAVY_ROOMS[] = {31, 41, 43, 118, 10, 30};
// The heaviest boss rooms: full shot tables.
inline constexpr int BOSS_ROOMS[] = {50, 51, 247};

// As if the stage select had confirmed the room.
inline void enter_room(int room) {
    world.stage_no = room;
    world.selected_stage = room % 100;
    world.play_time = 0;
    world.scene = SCENE_START_STAGE;
}

// Undoes whatever ended the room, so that a boss room plays on and fills its
// shot table.
inline void keep_room_going() {
    world.outcome = OUTCOME_NONE;
    world.play_state = PLAY_HEROINE;
    world.seq_timer = 0;
}

// As the title's hidden combinations start an ending (kind 1 or 2).
inline void enter_ending(int kind) {
    world.scene = SCENE_ENDING;
    world.ending_kind = kind;
    world.ending_timer = 0;
    world.ending_clock = 0;
    reset_scene();
}
