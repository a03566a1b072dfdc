#include "menus/menu_screen.h"

#include "platform/kit.h"
#include "core/world.h"

void draw_screen_heading(const char* text) {
    set_default_font_size(64);
    draw_text_default(30, 30, text, make_colour(255, 255, 255), 0);
}

void draw_line_highlight() {
    const int k = world.menu_cursor;
    const ItemBoxes& boxes = world.boxes;
    draw_rect(boxes.box_x[k] - 410, boxes.box_y[k] - 80, boxes.box_x[k] + boxes.box_w[k] - 20,
              boxes.box_y[k] - 40, make_colour(200, 255, 200), 0);
}
