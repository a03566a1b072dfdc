/*
 * Draws the title screen each frame, lets the shared menu cursor pick one of five items, and moves
 * to that item's scene when jump is pressed. Before any drawing, two hidden key combinations are
 * checked against the keyboard; a match sets the ending fields of world, resets the scene and
 * starts looping music. The cursor box is drawn from world.boxes at the cursor's index.
 */
#include "menus/title_menu.h"

#include "core/assets.h"
#include "core/scene_reset.h"
#include "menus/controls_text.h"
#include "menus/menu_cursor.h"
#include "menus/menu_screen.h"
#include "platform/kit.h"
#include "core/world.h"

namespace {

struct TitleItem {
    const char* text;
    int y;
    int32_t scene;
};

constexpr TitleItem ITEMS[] = {
    {"開始", 250, SCENE_STAGE_SELECT},
    {"読込", 290, SCENE_LOAD},
    {"記録", 330, SCENE_SAVE},
    {"調節", 370, SCENE_KEY_CONFIG},
    {"終了", 410, SCENE_QUIT},
};
constexpr int LAST_ITEM = 4;

struct HiddenCombination {
    uint8_t keys[4];
    int key_count;
    int32_t ending_kind;
    int music;
};

constexpr HiddenCombination COMBINATIONS[] = {
    {{KEY_N, KEY_E, KEY_K, KEY_O}, 4, 1, SOUND_ENDING1_MUSIC},
    {{KEY_J, KEY_E, KEY_T}, 3, 2, SOUND_ENDING2_MUSIC},
};

// Only the first key_count keys count, so the unused fourth slot of the three-key entry is
// ignored; every counted key must read exactly 1.
bool all_held(const uint8_t* keyboard, const HiddenCombination& combination) {
    for (int i = 0; i < combination.key_count; i++) {
        if (keyboard[combination.keys[i]] != 1) return false;
    }
    return true;
}

// The ending timer and clock are zeroed before reset_scene, and the ending's music then starts on
// a loop.
void start_ending(const HiddenCombination& combination) {
    world.scene = SCENE_ENDING;
    world.ending_kind = combination.ending_kind;
    world.ending_timer = 0;
    world.ending_clock = 0;
    reset_scene();
    play_sound(sound_table.sounds[combination.music], PLAY_LOOP, 1);
}

}  // namespace

void title_menu() {
    uint8_t keyboard[256];
    read_keyboard(keyboard);
    // Both are tested every frame in this order, so the second wins if all are held.
    for (const HiddenCombination& combination : COMBINATIONS) {
        if (all_held(keyboard, combination)) start_ending(combination);
    }

    draw_image_rotated(320, 240, 1.0, 0.0, images.title_image, 1, 0);
    draw_image_rotated(320, 220, 1.0, 0.0, images.logo_image, 1, 0);
    set_default_font_size(32);
    for (const TitleItem& item : ITEMS) {
        draw_text_default(510, item.y, item.text, make_colour(255, 255, 255), 0);
    }
    // The box reaches 10 pixels left of the item's stored box.
    const int k = world.menu_cursor;
    draw_rect(world.boxes.box_x[k] - 10, world.boxes.box_y[k], world.boxes.box_x[k] + world.boxes.box_w[k],
              world.boxes.box_y[k] + world.boxes.box_h[k], make_colour(200, 255, 200), 0);
    ControlLines controls;
    title_controls(controls);
    draw_text_panel(controls, 8, 408, 400, 20);

    // ITEMS is indexed by the returned value directly, so LAST_ITEM must stay the last index of
    // ITEMS, 4 for five items.
    const int chosen = step_menu_cursor(LAST_ITEM);
    // The scene changes only when the jump hold value is exactly 1.
    if (world.hold[BUTTON_JUMP] == 1) world.scene = ITEMS[chosen].scene;
}
