// The order of the play frame's steps, which is also their drawing order.
#include "play/play_frame.h"

#include "play/effects.h"
#include "play/enemies.h"
#include "play/hud.h"
#include "play/nuika.h"
#include "play/player.h"
#include "play/shots.h"
#include "play/stage_flow.h"
#include "play/stage_objects.h"
#include "core/world.h"

void update_world() {
    update_stage_objects();
    update_nuika();
    update_effects();
    update_projectiles();
    sweep_projectiles();
    update_enemies();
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
