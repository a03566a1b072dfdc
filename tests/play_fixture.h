// Stage play tests start from a fresh game in an empty room of chapter 2, with
// every picture and sound slot holding a number that names it, so a recorded
// drawing call shows which picture it drew.
#pragma once

#include <initializer_list>
#include <string>

#include "core/assets.h"
#include "core/input.h"
#include "play/play_frame.h"
#include "app/scenes.h"
#include "play/stage_reset.h"
#include "core/world.h"
#include "tests/fresh_game.h"
#include "tests/runner_process.h"

// Picture handles the fixture writes: row and slot can be read off the number.
constexpr int32_t heroine_picture(int row, int slot) {
    return 10000 + row * 100 + slot;
}
constexpr int32_t gimmick_picture(int row, int slot) {
    return 20000 + row * 100 + slot;
}
constexpr int32_t nuika_picture(int row, int slot) {
    return 30000 + row * 100 + slot;
}
constexpr int32_t burst_picture(int cell) {
    return 40000 + cell;
}
constexpr int32_t glow_picture(int cell) {
    return 41000 + cell;
}
constexpr int32_t background_picture(int chapter) {
    return 42000 + chapter;
}
constexpr int32_t element_icon(int element) {
    return 43000 + element;
}
constexpr int32_t KATANA = 44000;
constexpr int32_t GRASS_CURSOR = 44001;
constexpr int32_t PLACE_CURSOR = 44002;
constexpr int32_t TIME_LABEL = 44003;
constexpr int32_t sound_slot(int slot) {
    return 50000 + slot;
}

class PlayFixture : public FreshGame {
   protected:
    void SetUp() override {
        FreshGame::SetUp();
        name_pictures();
        reset_stage();
        world.stage_no = 0;
        world.scene = SCENE_PLAY;
    }
    void TearDown() override {
        images = ImageCatalogue{};
        sound_table = SoundCatalogue{};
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

   private:
    static void name_pictures() {
        for (int r = 0; r < HEROINE_IMAGE_ROWS; r++)
            for (int s = 0; s < IMAGE_ROW_SLOTS; s++) images.heroine_images[r][s] = heroine_picture(r, s);
        for (int r = 0; r < GIMMICK_IMAGE_ROWS; r++)
            for (int s = 0; s < GIMMICK_ROW_SLOTS; s++) images.gimmick_images[r][s] = gimmick_picture(r, s);
        for (int r = 0; r < NUIKA_IMAGE_ROWS; r++)
            for (int s = 0; s < IMAGE_ROW_SLOTS; s++) images.nuika_images[r][s] = nuika_picture(r, s);
        for (int c = 0; c < BURST_CELLS; c++) {
            images.burst_cells[c] = burst_picture(c);
            images.glow_cells[c] = glow_picture(c);
        }
        for (int c = 0; c < BACKGROUND_IMAGES; c++) images.background_images[c] = background_picture(c);
        for (int e = 0; e < 4; e++) images.element_icons[e] = element_icon(e);
        images.katana_image = KATANA;
        images.grass_cursor_image = GRASS_CURSOR;
        images.place_cursor_image = PLACE_CURSOR;
        images.time_label_image = TIME_LABEL;
        for (int s = 0; s < SOUND_SLOTS; s++) sound_table.sounds[s] = sound_slot(s);
    }
};

// A number field of one recorded call.
inline double field(const std::string& call, const std::string& name) {
    return std::stod(json_value(call, name));
}
inline int int_field(const std::string& call, const std::string& name) {
    return static_cast<int>(field(call, name));
}
