/*
 * Three drawing helpers over the kit's primitives; only draw_line_highlight reads the world,
 * through menu_cursor and the item boxes.
 */
#include "menus/menu_screen.h"

#include "core/assets.h"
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

void draw_text_panel(const ControlLines& text, int x, int y, int width, int line_height) {
    if (text.count == 0) return;
    constexpr int MARGIN = 6;
    set_blend_mode(BLEND_ALPHA, 170);
    // The panel is line_height per line plus a margin of 6 above and below. Three lines at 20 from
    // y = 98, as the key configuration draws them, reach y = 170.
    draw_rect(x, y, x + width, y + text.count * line_height + 2 * MARGIN, make_colour(0, 0, 0), 1);
    set_blend_mode(BLEND_NONE, 0);
    for (int i = 0; i < text.count; i++) {
        draw_text_format(x + MARGIN, y + MARGIN + i * line_height, make_colour(255, 255, 255),
                         fonts.font_small, "%s", text.lines[i]);
    }
}
