#include "play/stage_reset.h"

#include "core/world.h"

void fill_params(Body& body, int32_t value) {
    body.param1 = value;
    body.param2 = value;
    body.param3 = value;
    body.param4 = value;
    body.param5 = value;
}

namespace {

// Enemies and shots share this; the sweep later zeroes the params of shot records
// freed during play, so only the ones never taken keep these 1s.
void free_mover(Body& body) {
    body.x = EMPTY_X;
    body.type = 0;
    body.timer = 0;
    body.burst_timer = 0;
    fill_params(body, 1);
}

}  // namespace

void reset_stage() {
    world.gravity_dir = 1;
    world.player_anim = 0;
    world.player_pose = 0;
    world.player_element = ELEMENT_NONE;
    world.outcome = OUTCOME_NONE;
    world.seq_timer = 0;
    world.orbs_collected = 0;
    world.play_state = PLAY_HEROINE;

    for (int32_t& stock : world.nuika_stock) stock = 0;

    for (Enemy& enemy : world.enemies) free_mover(enemy);
    for (DefeatBurst& burst : world.defeat_bursts) burst.x = EMPTY_X;
    for (Projectile& shot : world.projectiles) free_mover(shot);
    for (ShotBurst& burst : world.shot_bursts) {
        burst.x = EMPTY_X;
        burst.counter = 0;
    }
    for (StageObject& object : world.stage_objects) {
        object.x = EMPTY_X;
        object.radius = 0;
        object.width = 0;
        object.height = 0;
        object.type = 0;
        object.timer = 0;
        object.count1 = 0;
        fill_params(object, 1);
    }

    // The HUD's eight card slots; the rest of the table follows the same rule.
    for (int i = 0; i < ITEM_BOX_COUNT; i++) {
        world.boxes.box_x[i] = 70 + 50 * i;
        world.boxes.box_y[i] = 410;
        world.boxes.box_w[i] = 35;
        world.boxes.box_h[i] = 68;
    }

    for (int i = 0; i < NUIKA_SLOT_COUNT; i++) {
        world.nuika.x[i] = EMPTY_SLOT;
        world.nuika.anim[i] = 0;
    }
}
