#include "menus/room_hint.h"

#include <initializer_list>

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

// Whether vu or an orb still to take lies within the rows a panel at y would cover,
// so the hint never hides what the player is looking for.
bool covers_something(int y, int height) {
    constexpr int MARGIN = 24;
    const auto within = [&](double row) { return row > y - MARGIN && row < y + height + MARGIN; };
    if (within(world.player_y)) return true;
    for (const StageObject& o : world.stage_objects) {
        if (o.x != EMPTY_X && o.type == OBJ_ORB && within(o.y)) return true;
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
    constexpr int LINE_HEIGHT = 20;
    const int height = hint.count * LINE_HEIGHT + 12;
    // At the top of the room if nothing is there, else just above the cards, else
    // in the middle.
    int y = 0;
    for (int candidate : {0, 410 - height, 205 - height / 2}) {
        if (!covers_something(candidate, height)) {
            y = candidate;
            break;
        }
    }
    draw_text_panel(hint, 0, y, 500, LINE_HEIGHT);
}
