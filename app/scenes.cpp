// The scene table and the passage scenes that hand on within the same frame.
#include "app/scenes.h"

#include "core/scene_reset.h"
#include "play/play_frame.h"
#include "menus/ending.h"
#include "menus/key_config.h"
#include "menus/save_slots.h"
#include "menus/stage_select.h"
#include "menus/title_menu.h"
#include "play/room_definitions.h"
#include "play/stage_reset.h"
#include "core/world.h"

namespace {

void enter_title() {
    reset_scene();
    world.scene = SCENE_TITLE;
}

// A definition that writes scene itself (a completed stage, an ending) overrides PLAY.
void start_stage() {
    world.scene = SCENE_PLAY;
    reset_stage();
    define_room();
}

void leave_to_stage_select() {
    reset_scene();
    world.scene = SCENE_STAGE_SELECT;
}

using SceneHandler = void (*)();

constexpr SceneHandler SCENE_HANDLERS[SCENE_TABLE_SIZE] = {
    enter_title,            // SCENE_TO_TITLE
    title_menu,             // SCENE_TITLE
    nullptr,                // 2: no screen writes it
    run_play_frame,         // SCENE_PLAY
    ending_scene,           // SCENE_ENDING
    start_stage,            // SCENE_START_STAGE
    leave_to_stage_select,  // SCENE_LEAVE_FAILED
    stage_select,           // SCENE_STAGE_SELECT
    leave_to_stage_select,  // SCENE_LEAVE_CLEARED
    save_screen,            // SCENE_SAVE
    load_screen,            // SCENE_LOAD
    key_config_screen,      // SCENE_KEY_CONFIG
    nullptr,                // SCENE_QUIT: the loop ends after this frame
};

}  // namespace

void run_scene_handler() {
    const int32_t scene = world.scene;
    if (scene < 0 || scene >= SCENE_TABLE_SIZE) return;
    if (SCENE_HANDLERS[scene]) SCENE_HANDLERS[scene]();
}
