/*
 * Up and down both counting in the same frame cancel out; the result is then clamped, never
 * wrapped.
 */
#include "menus/menu_cursor.h"

#include "core/input.h"
#include "core/world.h"

int step_menu_cursor(int last) {
    int c = world.menu_cursor;
    if (pressed_or_repeating(world.hold[BUTTON_UP])) c -= 1;
    if (pressed_or_repeating(world.hold[BUTTON_DOWN])) c += 1;
    if (c < 0) {
        c = 0;
    } else if (c > last) {
        c = last;
    }
    world.menu_cursor = c;
    return c;
}
