/*
 * Takes a snapshot of a few world fields at the start of each frame and, after the scene handler
 * has run, compares the world against it to choose which sound effects to play. watch_frame_start
 * must run before the handler and play_sound_cues after it, because the snapshot and two counters
 * live in the file-wide listening record that lasts across frames. When the scene is play both at
 * the start and now, the cues come from the heroine, placing and room checks; otherwise they come
 * from the menu checks.
 */
#include "app/sound_cues.h"

#include "core/assets.h"
#include "core/world.h"
#include "menus/sound_volumes.h"

namespace {

// A fall this many frames long or longer ends with the landing sound.
constexpr int LANDING_FALL_FRAMES = 6;
// While a boss is being worn down every frame, its hit sounds this often.
constexpr int BOSS_HIT_SPACING = 15;

// What the cues compare: the world at the start of the frame.
struct FrameStart {
    int32_t scene;
    int32_t play_state;
    int32_t stage_no;
    int32_t menu_cursor;
    int32_t next_slot;
    int32_t place_blocked;
    int32_t contact_flag;
    int32_t orbs_collected;
    int32_t boss_health;
    double player_y;
};

// Cue state that spans frames; none of it is part of play.
struct Listening {
    FrameStart start;
    // Counts consecutive frames in which the heroine moved along gravity while steering.
    int fall_frames;
    // Frames since the last boss hit sound; it grows on every play frame that is not paused, hit
    // or not.
    int since_boss_hit;
};

Listening listening = {};

// Sums count1 over every occupied enemy of a boss type; a drop between frames counts as a hit, and
// with no boss the sum is 0.
int32_t boss_health() {
    int32_t health = 0;
    for (const Enemy& e : world.enemies) {
        if (e.x != EMPTY_X && e.type >= FIRST_BOSS_TYPE) health += e.count1;
    }
    return health;
}

bool pressed(Button button) {
    return world.hold[button] == 1;
}

bool is_stage(int32_t stage) {
    return stage >= 0 && stage < STAGE_COUNT;
}

void listen_to_heroine(const FrameStart& start) {
    if (start.play_state == PLAY_HEROINE && pressed(BUTTON_JUMP) && start.contact_flag == 1) {
        play_effect(EFFECT_JUMP);
    }
    const bool steering = world.play_state == PLAY_HEROINE || world.play_state == PLAY_CURSOR;
    // Multiplying by gravity_dir makes motion along gravity positive: y going from 100 to 104 with
    // gravity_dir 1 gives 4, a falling frame.
    const double fell = (world.player_y - start.player_y) * world.gravity_dir;
    if (steering && fell > 0) {
        listening.fall_frames++;
        return;
    }
    // Five falling frames and then a still one reset the count silently; six or more play the
    // landing.
    if (steering && listening.fall_frames >= LANDING_FALL_FRAMES) play_effect(EFFECT_LANDING);
    listening.fall_frames = 0;
}

void listen_to_placing(const FrameStart& start) {
    if (world.next_slot != start.next_slot) {
        // next_slot has moved past the slot just used, so the placed slot is the one before it,
        // wrapping: with next_slot 0 it is NUIKA_SLOT_COUNT - 1.
        const int32_t placed = (world.next_slot + NUIKA_SLOT_COUNT - 1) % NUIKA_SLOT_COUNT;
        const int32_t kind = world.nuika.kind[placed];
        if (kind >= 0 && kind < NUIKA_KIND_COUNT) play_effect(place_effect(kind));
    } else if (start.play_state == PLAY_CURSOR && pressed(BUTTON_JUMP) && start.place_blocked == 1) {
        play_effect(EFFECT_REFUSED);
    }
}

void listen_to_room(const FrameStart& start) {
    if (world.orbs_collected > start.orbs_collected) {
        play_effect(EFFECT_ORB);
        // The gate sounds only on the frame the count first reaches orbs_required.
        if (world.orbs_collected >= world.orbs_required && start.orbs_collected < world.orbs_required) {
            play_effect(EFFECT_GATE);
        }
    }
    const int32_t health = boss_health();
    listening.since_boss_hit++;
    // Damage on every frame sounds at most once per 15 frames, while the first drop after a quiet
    // spell sounds at once.
    if (health < start.boss_health && listening.since_boss_hit >= BOSS_HIT_SPACING) {
        play_effect(EFFECT_BOSS_HIT);
        listening.since_boss_hit = 0;
    }
    if (world.play_state == PLAY_CLEARED && start.play_state != PLAY_CLEARED) {
        // On the frame play becomes cleared, the defeat sound goes before the clear sound.
        if (world.outcome == OUTCOME_BOSS_DEFEATED) play_effect(EFFECT_BOSS_DEFEAT);
        play_effect(EFFECT_CLEAR);
    }
    if (world.play_state == PLAY_FAILED && start.play_state != PLAY_FAILED) play_effect(EFFECT_FAILURE);
}

void listen_to_play(const FrameStart& start) {
    // While paused at the start, only leaving the pause makes a sound; entering it plays confirm
    // below.
    if (start.play_state == PLAY_PAUSED) {
        if (world.play_state != PLAY_PAUSED) play_effect(EFFECT_CANCEL);
        return;
    }
    listen_to_heroine(start);
    listen_to_placing(start);
    listen_to_room(start);
    if (world.play_state == PLAY_PAUSED) play_effect(EFFECT_CONFIRM);
}

bool game_button_pressed() {
    for (int b = FIRST_EDITABLE_BUTTON; b < FIRST_EDITABLE_BUTTON + EDITABLE_BINDING_COUNT; b++) {
        if (pressed(static_cast<Button>(b))) return true;
    }
    return false;
}

// The title, save, load and key configuration screens share one cursor; the stage
// select steps through stages instead.
void listen_to_menus(const FrameStart& start) {
    const int32_t scene = start.scene;
    if (scene == SCENE_STAGE_SELECT) {
        if (world.scene == SCENE_TO_TITLE) {
            play_effect(EFFECT_CANCEL);
        } else if (world.scene == SCENE_START_STAGE) {
            play_effect(EFFECT_CONFIRM);
        } else if (is_stage(start.stage_no) && is_stage(world.stage_no) && world.stage_no != start.stage_no) {
            play_effect(EFFECT_MENU_MOVE);
        }
        return;
    }
    const bool slots = scene == SCENE_SAVE || scene == SCENE_LOAD;
    if (scene != SCENE_TITLE && scene != SCENE_KEY_CONFIG && !slots) return;
    if (world.scene == scene && world.menu_cursor != start.menu_cursor) play_effect(EFFECT_MENU_MOVE);
    // Cancel is checked first, so pressing both buttons plays only cancel.
    if (slots && pressed(BUTTON_SLOW)) {
        play_effect(EFFECT_CANCEL);
    } else if (scene == SCENE_KEY_CONFIG ? game_button_pressed() : pressed(BUTTON_JUMP)) {
        play_effect(EFFECT_CONFIRM);
    }
}

}  // namespace

void watch_frame_start() {
    listening.start = {world.scene,     world.play_state,    world.stage_no,     world.menu_cursor,
                       world.next_slot, world.place_blocked, world.contact_flag, world.orbs_collected,
                       boss_health(),   world.player_y};
}

void play_sound_cues() {
    const FrameStart& start = listening.start;
    // Any passage through another scene, such as stage select into start stage, takes the menu
    // path and resets the fall count.
    if (start.scene == SCENE_PLAY && world.scene == SCENE_PLAY) {
        listen_to_play(start);
    } else {
        listening.fall_frames = 0;
        listen_to_menus(start);
    }
}
