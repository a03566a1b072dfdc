#include "app/play_frame.h"

#include "play/effects.h"
#include "play/hud.h"
#include "play/nuika.h"
#include "play/player.h"
#include "play/stage_flow.h"
#include "play/stage_objects.h"
#include "play/stage_reset.h"
#include "play/world.h"

namespace {

// A freed shot record is clean when it is next taken.
void sweep_projectiles() {
    for (Projectile& shot : world.projectiles) {
        if (shot.x != EMPTY_X) continue;
        shot.timer = 0;
        shot.count1 = 0;
        shot.burst_timer = 0;
        fill_params(shot, 0);
    }
}

// Runs after the frame's steps, so a sequence that starts this frame cannot be
// paused; leaving the pause always returns to the heroine.
void toggle_pause() {
    if (world.hold[BUTTON_PAUSE] != 1) return;
    if (world.play_state == PLAY_PAUSED) {
        world.play_state = PLAY_HEROINE;
    } else if (world.play_state == PLAY_HEROINE || world.play_state == PLAY_CURSOR) {
        world.play_state = PLAY_PAUSED;
    }
}

}  // namespace

void update_world() {
    update_stage_objects();
    update_nuika();
    update_effects();
    sweep_projectiles();
}

void run_play_frame() {
    if (world.play_state != PLAY_PAUSED) {
        player_update();
        update_world();
        draw_hud();
        draw_player();
        process_outcome();
    }
    toggle_pause();
}
