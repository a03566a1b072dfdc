/*
 * Puts a scene back at its start: menu cursor at the top, every sound-table sound stopped, and the
 * item boxes restacked.
 */
#include "core/scene_reset.h"

#include "core/assets.h"
#include "core/world.h"
#include "platform/kit.h"

void reset_scene() {
    world.menu_cursor = 0;
    for (int32_t sound : sound_table.sounds) stop_sound(sound);
    for (int i = 0; i < ITEM_BOX_COUNT; i++) {
        world.boxes.box_x[i] = 510;
        // Each box sits 40 below the one before, so the 34-tall boxes have a gap of 6 between
        // them.
        world.boxes.box_y[i] = 250 + 40 * i;
        world.boxes.box_w[i] = 90;
        world.boxes.box_h[i] = 34;
    }
}
