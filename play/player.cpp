#include "play/player.h"

#include <algorithm>

#include "core/assets.h"
#include "platform/kit.h"
#include "core/counters.h"
#include "play/effects.h"
#include "play/nuika.h"
#include "core/picture_slots.h"
#include "play/stage_flow.h"
#include "core/world.h"

namespace {

constexpr int32_t WALK_STEP = 3;
constexpr int32_t GRAVITY_STEP = 8;
constexpr int32_t JUMP_TIMER_STEP = 2;
constexpr int32_t GIVE_UP_FRAMES = 20;
constexpr double FLOOR_Y = 400;
constexpr double CEILING_Y = 8;
constexpr int32_t WALK_FRAMES = 4;
constexpr int32_t WALK_CYCLE = 24;
constexpr double HEROINE_SCALE = 1.5;
constexpr int32_t FAILURE_FRAMES = 5;
constexpr int32_t FAILURE_FRAME_LENGTH = 7;
constexpr int32_t BANNER_FRAMES = 9;
constexpr int32_t BANNER_FRAME_LENGTH = 6;
constexpr int NO_ROW = -1;

// The picture row of each pose from 3 on: a failure family, or the clear banner.
constexpr int SEQUENCE_ROWS[] = {
    HEROINE_STRUCK,            // 3: struck by an enemy, a boss or a shot
    HEROINE_CLEAR_BANNER,      // 4: the gate
    HEROINE_STRUCK,            // 5: a shot
    HEROINE_CUT,               // 6: a ゴーストタン
    HEROINE_SHOCKED_BY_SUUJI,  // 7: a スウジ
    NO_ROW,                    // 8: a boss defeated; nothing for one frame
    HEROINE_DROWNED,           // 9
    HEROINE_BURNED,            // 10
    HEROINE_ELECTROCUTED,      // 11
    HEROINE_STRUCK,            // 12: gave up
    HEROINE_STRUCK,            // 13: ペジョン
};
constexpr int32_t FIRST_SEQUENCE_POSE = OUTCOME_STRUCK;
constexpr int32_t SEQUENCE_POSE_COUNT = sizeof(SEQUENCE_ROWS) / sizeof(SEQUENCE_ROWS[0]);

void draw_background() {
    const int32_t chapter = chapter_of_stage(world.stage_no);
    draw_image_rotated(SCREEN_W / 2, SCREEN_H / 2, 1.0, 0.0, images.background_images[chapter], 1, 0);
    // The room is shown on a darkened background.
    set_blend_mode(BLEND_ALPHA, 150);
    draw_rect(0, 0, SCREEN_W, SCREEN_H, make_colour(0, 0, 0), 1);
    set_blend_mode(BLEND_NONE, 0);
}

void steer_heroine() {
    const int32_t* hold = world.hold;
    if (hold[BUTTON_SWITCH] == 1) {
        // Into placement mode with the cursor centred on her; she still moves this frame.
        world.play_state = PLAY_CURSOR;
        world.cursor_x = static_cast<int32_t>(world.player_x - 25);
        world.cursor_y = static_cast<int32_t>(world.player_y - 25);
    }
    if (hold[BUTTON_RIGHT] > 0) {
        world.player_x += WALK_STEP;
        world.player_pose = 1;
    }
    if (hold[BUTTON_LEFT] > 0) {
        world.player_x -= WALK_STEP;
        world.player_pose = 2;
    }
    if (hold[BUTTON_JUMP] > 0 && world.contact_flag == 1) {
        world.player_y -= world.gravity_dir * (JUMP_NUMERATOR / world.jump_timer);
    }
    if (world.player_y > FLOOR_Y || world.player_y < CEILING_Y) {
        // Landing with the key still held does not count as support: no bouncing.
        world.contact_flag = hold[BUTTON_JUMP] == 0 ? 1 : 0;
        world.jump_timer = JUMP_TIMER_LANDED;
    }
}

int32_t walking_frame(int32_t hold) {
    return hold > 0 && world.play_state == PLAY_HEROINE ? world.player_anim / (WALK_CYCLE / WALK_FRAMES) : 0;
}

void draw_heroine_frame(int row, int32_t frame, double angle, int mirror) {
    draw_image_rotated(static_cast<int>(world.player_x), static_cast<int>(world.player_y), HEROINE_SCALE,
                       angle, picture_or_none(images.heroine_images[row], frame), 1, mirror);
}

// The walking pictures of her element; an unknown element shows the plain ones.
int element_row() {
    const int32_t element = world.player_element;
    return element >= ELEMENT_NONE && element <= ELEMENT_WATER ? element : ELEMENT_NONE;
}

// The pictures face right; upside down the mirror flag is inverted so that she
// still faces her way.
void draw_walking(int32_t frame, bool facing_left) {
    const bool upside_down = world.gravity_dir == -1;
    const double angle = upside_down ? GAME_PI : 0.0;
    draw_heroine_frame(element_row(), frame, angle, facing_left != upside_down ? 1 : 0);
}

void draw_sequence_picture(int32_t pose) {
    const int row = SEQUENCE_ROWS[pose - FIRST_SEQUENCE_POSE];
    if (row == NO_ROW) return;
    if (row == HEROINE_CLEAR_BANNER) {
        const int32_t frame = -world.seq_timer / BANNER_FRAME_LENGTH;
        if (frame < 0 || frame >= BANNER_FRAMES) return;
        draw_image_rotated(310, 240, 1.0, 0.0, images.heroine_images[row][frame], 1, 0);
        return;
    }
    // From the sixth frame on she has vanished.
    const int32_t frame = world.seq_timer / FAILURE_FRAME_LENGTH;
    if (frame < 0 || frame >= FAILURE_FRAMES) return;
    draw_image_rotated(static_cast<int>(world.player_x), static_cast<int>(world.player_y), 1.0, 0.0,
                       images.heroine_images[row][frame], 1, 0);
}

}  // namespace

void player_update() {
    count_up(world.play_time);
    draw_background();
    if (world.hold[BUTTON_SUICIDE] > GIVE_UP_FRAMES) world.outcome = OUTCOME_GAVE_UP;
    world.prev_x = static_cast<int32_t>(world.player_x);
    world.prev_y = static_cast<int32_t>(world.player_y);
    world.player_y += GRAVITY_STEP * world.gravity_dir;
    count_up(world.jump_timer, JUMP_TIMER_STEP);

    if (world.play_state == PLAY_HEROINE) {
        steer_heroine();
    } else if (world.play_state == PLAY_CURSOR) {
        placement_input();
    }

    world.player_y = std::clamp(world.player_y, CEILING_Y, FLOOR_Y);
    world.player_x = std::clamp(world.player_x, 0.0, static_cast<double>(SCREEN_W));
    clamp_cursor();
}

void draw_player() {
    world.player_anim += 1;
    if (world.player_anim == WALK_CYCLE) world.player_anim = 0;
    draw_sword_sparks();

    const int32_t pose = world.player_pose;
    if (pose == 0) {
        // Standing as the room began: upright even under inverted gravity.
        draw_heroine_frame(element_row(), 0, 0.0, 0);
    } else if (pose == 1) {
        draw_walking(walking_frame(world.hold[BUTTON_RIGHT]), false);
    } else if (pose == 2) {
        draw_walking(walking_frame(world.hold[BUTTON_LEFT]), true);
    } else if (pose >= FIRST_SEQUENCE_POSE && pose < FIRST_SEQUENCE_POSE + SEQUENCE_POSE_COUNT) {
        draw_sequence_picture(pose);
    }
}
