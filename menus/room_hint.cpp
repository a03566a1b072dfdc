#include "menus/room_hint.h"

#include "core/world.h"
#include "menus/controls_text.h"
#include "menus/menu_screen.h"

namespace {

// The hint goes once the player has placed a nuika: the slots tell, so the hint
// keeps no state of its own.
bool nuika_placed() {
    for (int32_t x : world.nuika.x) {
        if (x != EMPTY_SLOT) return true;
    }
    return false;
}

}  // namespace

void draw_room_hint() {
    if (world.scene != SCENE_PLAY) return;
    if (world.play_state != PLAY_HEROINE && world.play_state != PLAY_CURSOR) return;
    if (nuika_placed()) return;
    ControlLines hint;
    room_hint(world.stage_no, hint);
    // At the top of the room, unless vu is up there: then just above the cards.
    const int y = world.player_y < 110 ? 352 : 0;
    draw_text_panel(hint, 0, y, 500, 20);
}
