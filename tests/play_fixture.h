// Stage play tests start from a fresh game in an empty room of chapter 2, with
// every picture and sound slot holding a number that names it, so a recorded
// drawing call shows which picture it drew.
#pragma once

#include <initializer_list>

#include "app/scenes.h"
#include "core/assets.h"
#include "core/input.h"
#include "core/world.h"
#include "play/play_frame.h"
#include "play/stage_reset.h"
#include "tests/fresh_game.h"

class PlayFixture : public FreshGame {
   protected:
    void SetUp() override {
        FreshGame::SetUp();
        name_catalogue();
        reset_stage();
        world.stage_no = 0;
        world.scene = SCENE_PLAY;
    }
    static void put_heroine(double x, double y) {
        world.player_x = x;
        world.player_y = y;
    }

    // The hold counters of the next frame, counted as the frame loop counts them.
    static void hold(std::initializer_list<Button> buttons) {
        for (int b = 0; b < BUTTON_COUNT; b++) {
            bool held = false;
            for (Button button : buttons) held = held || button == b;
            world.hold[b] = held ? world.hold[b] + 1 : 0;
        }
    }

    // Play frames with exactly these buttons held.
    static void play(int frames, std::initializer_list<Button> buttons = {}) {
        for (int f = 0; f < frames; f++) {
            hold(buttons);
            run_play_frame();
        }
    }

    // As the stage select does on confirming a room: the passage scene builds it.
    static void enter_room(int32_t room) {
        world.stage_no = room;
        world.selected_stage = room % 100;
        world.play_time = 0;
        world.scene = SCENE_START_STAGE;
        run_scene_handler();
    }

    // Frees the room's objects and enemies, so a test's heroine meets nothing the
    // level design put there.
    static void empty_room() {
        for (Body& object : world.stage_objects) object.x = EMPTY_X;
        for (Body& enemy : world.enemies) enemy.x = EMPTY_X;
    }
};
