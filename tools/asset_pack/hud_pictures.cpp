// The play HUD's pictures: the card highlight, the placement cursor, the time
// panel and the element icons.
#include <cmath>

#include "core/world.h"
#include "tools/asset_pack/painters.h"

// Lies under the selected card (cards are 44 x 66): a warm glow with grass at its foot.
void paint_card_highlight(const PictureJob& job) {
    cairo_t* cr = job.cr;
    const double w = job.width, h = job.height;
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, 4, w / 2, h / 2, h / 2);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.6, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 0.7, 1, 0.85, 0.3, 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.8, 0.2, 0);
    cairo_set_source(cr, p);
    rounded_rect_path(cr, 0, 0, w, h, 10);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    rounded_rect_path(cr, 2, 2, w - 4, h - 4, 8);
    stroke_px(cr, hex(0xfff2a0), 2.0);
    Dice dice(3);
    for (int i = 0; i < 12; i++) {
        const double x = 3 + i * (w - 6) / 11, blade = dice.range(7, 13);
        cairo_move_to(cr, x - 2, h - 1);
        const double tip = x + dice.range(-3, 3);
        cairo_curve_to(cr, x - 1, h - blade * 0.4, x, h - blade * 0.7, tip, h - blade);
        cairo_curve_to(cr, x + 1, h - blade * 0.6, x + 1.5, h - blade * 0.3, x + 2, h - 1);
        cairo_close_path(cr);
        fill_outlined(cr, hex(0x5ac83a), 0.8);
    }
}

// Four corner brackets round the 50 x 50 square a nuika will fill.
void paint_place_cursor(const PictureJob& job) {
    cairo_t* cr = job.cr;
    rounded_rect_path(cr, 3, 3, 44, 44, 5);
    set_colour(cr, hex(0xffffff), 0.18);
    cairo_fill(cr);
    for (int pass = 0; pass < 2; pass++) {
        for (int corner = 0; corner < 4; corner++) {
            const double x = corner % 2 ? 47 : 3, y = corner < 2 ? 3 : 47;
            const double sx = corner % 2 ? -1 : 1, sy = corner < 2 ? 1 : -1;
            cairo_move_to(cr, x, y + sy * 13);
            cairo_line_to(cr, x, y);
            cairo_line_to(cr, x + sx * 13, y);
        }
        stroke_px(cr, pass == 0 ? hex(0x1a1030) : hex(0xfff6a0), pass == 0 ? 5.5 : 2.5);
    }
}

// A light panel behind the orb count and the time, which the HUD writes in black.
void paint_time_frame(const PictureJob& job) {
    cairo_t* cr = job.cr;
    const double w = job.width, h = job.height;
    rounded_rect_path(cr, 1.5, 1.5, w - 3, h - 3, 9);
    shade(cr, hex(0xf4ead0), 0, 0, w, h, 2.0);
    rounded_rect_path(cr, 5, 5, w - 10, h - 10, 6);
    stroke_px(cr, hex(0xc8a860), 1.2);
    for (int i = 0; i < 4; i++) {
        circle_path(cr, i % 2 ? w - 5 : 5, i < 2 ? 5 : h - 5, 2.2);
        shade_round(cr, hex(0xe0b040), i % 2 ? w - 5 : 5, i < 2 ? 5 : h - 5, 2.2, 0.8);
    }
}

namespace {

void icon_emblem(cairo_t* cr, int element, double c) {
    switch (element) {
        case ELEMENT_FIRE: {
            cairo_move_to(cr, c, c + 12);
            cairo_curve_to(cr, c - 11, c + 12, c - 10, c + 1, c - 5, c - 4);
            cairo_curve_to(cr, c - 4, c, c - 2, c, c - 2, c - 2);
            cairo_curve_to(cr, c - 3, c - 9, c + 1, c - 12, c + 3, c - 15);
            cairo_curve_to(cr, c + 3, c - 7, c + 11, c - 3, c + 10, c + 4);
            cairo_curve_to(cr, c + 10, c + 9, c + 6, c + 12, c, c + 12);
            cairo_close_path(cr);
            fill_outlined(cr, hex(0xffd860), 1.6);
            break;
        }
        case ELEMENT_THUNDER: {
            const double bolt[] = {c + 3,  c - 15, c - 9, c + 2, c - 1, c + 2, c - 4,
                                   c + 15, c + 9,  c - 3, c + 1, c - 3, c + 5, c - 15};
            polygon_path(cr, bolt, 7);
            fill_outlined(cr, hex(0xfffbe0), 1.6);
            break;
        }
        case ELEMENT_WATER: {
            drop_path(cr, c, c - 15, c + 13, 10);
            fill_outlined(cr, hex(0xe4f6ff), 1.6);
            break;
        }
        default:
            // No element: a plain four-pointed sparkle.
            star_path(cr, c, c, 13, 4.5, 4, 0);
            fill_outlined(cr, hex(0xffffff), 1.6);
            break;
    }
}

}  // namespace

// A round badge in the element's colour; grey with a sparkle for none.
void paint_element_icon(const PictureJob& job) {
    static constexpr uint32_t COLOURS[4] = {0x8a8aa0, 0xe4532e, 0xe8b820, 0x2f86e0};
    cairo_t* cr = job.cr;
    const double c = job.width / 2.0;
    circle_path(cr, c, c, c - 2);
    shade_round(cr, hex(COLOURS[job.variant]), c, c, c - 2, 2.0);
    circle_path(cr, c, c, c - 6);
    stroke_px(cr, hex(0xffffff), 1.2, 0.5);
    icon_emblem(cr, job.variant, c);
}
