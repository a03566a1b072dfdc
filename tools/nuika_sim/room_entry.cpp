/*
 * Sets the room number, its last two digits as the selection and play time to zero, then switches
 * to the start scene.
 */
#include "tools/nuika_sim/room_entry.h"

#include "core/world.h"

void enter_room(int room) {
    world.stage_no = room;
    world.selected_stage = room % 100;
    world.play_time = 0;
    world.scene = SCENE_START_STAGE;
}
