#include "play/effects.h"

#include "core/assets.h"
#include "platform/kit.h"
#include "play/nuika.h"
#include "core/picture_slots.h"
#include "core/world.h"

namespace {

constexpr int32_t CELL_LENGTH = 4;           // frames per burst cell
constexpr int32_t DEFEAT_BURST_FRAMES = 80;  // ends after the 81st frame
constexpr int32_t SHOT_BURST_FRAMES = 76;    // ends after the 77th frame
constexpr double DEFEAT_BURST_SCALE = 0.05;  // per pixel of the enemy's radius
constexpr double SHOT_BURST_SCALE = 0.15;    // per pixel of the shot's radius

void draw_glowing_cell(double x, double y, double scale, int32_t cell) {
    set_blend_mode(BLEND_ADD, 255);
    draw_image_rotated(static_cast<int>(x), static_cast<int>(y), scale, 0.0, cell, 1, 0);
    set_blend_mode(BLEND_NONE, 0);
}

}  // namespace

void update_effects() {
    for (int k = 0; k < ENEMY_COUNT; k++) {
        DefeatBurst& burst = world.defeat_bursts[k];
        if (burst.x == EMPTY_X) continue;
        // Only the stage reset zeroes this counter.
        int32_t& timer = world.enemies[k].burst_timer;
        timer += 1;
        draw_glowing_cell(burst.x, burst.y, burst.size * DEFEAT_BURST_SCALE,
                          picture_or_none(images.burst_cells, timer / CELL_LENGTH));
        if (timer > DEFEAT_BURST_FRAMES) burst.x = EMPTY_X;
    }
    for (ShotBurst& burst : world.shot_bursts) {
        // A free record keeps its counter at 0, so a new burst starts from cell 0.
        if (burst.x == EMPTY_X) {
            burst.counter = 0;
            continue;
        }
        burst.counter += 1;
        draw_glowing_cell(burst.x, burst.y, burst.size * SHOT_BURST_SCALE,
                          picture_or_none(images.glow_cells, burst.counter / CELL_LENGTH));
        if (burst.counter > SHOT_BURST_FRAMES) {
            burst.x = EMPTY_X;
            burst.counter = 0;
        }
    }
}

void draw_sword_sparks() {
    for (int slot = 0; slot < NUIKA_SLOT_COUNT; slot++) {
        if (!world.hit_spark[slot]) continue;
        // The angle is drawn first, then the scale.
        const double angle = random_int(360);
        const double scale = 0.5 + 0.01 * random_int(100);
        draw_image_rotated(world.nuika.x[slot] + NUIKA_SIZE / 2, world.nuika.y[slot] + NUIKA_SIZE / 2, scale,
                           angle, images.katana_image, 1, 0);
        world.hit_spark[slot] = 0;
    }
}
