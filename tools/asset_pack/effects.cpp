// The additive burst strips (16 cells of 96 x 96 on black) and the sword spark.
#include <cmath>

#include "core/assets.h"
#include "tools/asset_pack/painters.h"

namespace {

// A defeated creature's burst: a white flash, an orange shock ring, flying sparks.
void defeat_cell(cairo_t* cr, double t) {
    const double c = BURST_CELL_SIZE / 2.0;
    const double fade = 1 - t;
    if (t < 0.35) glow(cr, c, c, 14 + 60 * t, hex(0xffffff), 1 - t / 0.35);
    circle_path(cr, c, c, 8 + 36 * t);
    stroke_px(cr, hex(0xff9a3a), 9 * fade + 1, fade);
    circle_path(cr, c, c, 6 + 34 * t);
    stroke_px(cr, hex(0xfff0a0), 3 * fade + 0.5, fade);
    Dice dice(17);
    for (int i = 0; i < 12; i++) {
        const double a = i * M_PI / 6 + dice.range(-0.2, 0.2);
        const double r0 = 6 + 40 * t * dice.range(0.7, 1.1), r1 = r0 + 8 * fade;
        cairo_move_to(cr, c + r0 * std::cos(a), c + r0 * std::sin(a));
        cairo_line_to(cr, c + r1 * std::cos(a), c + r1 * std::sin(a));
        stroke_px(cr, hex(0xffd060), 2.5 * fade + 0.5, fade);
    }
}

// A swallowed shot's soft white puff, kept small in its cell since the game
// draws it up to a few times enlarged.
void glow_cell(cairo_t* cr, double t) {
    const double c = BURST_CELL_SIZE / 2.0;
    const double fade = std::sin(M_PI * std::fmin(1.0, t * 1.1 + 0.05));
    glow(cr, c, c, 8 + 22 * t, hex(0xffffff), 0.9 * fade);
    circle_path(cr, c, c, 5 + 18 * t);
    stroke_px(cr, hex(0xd8f0ff), 1.5, 0.6 * fade);
}

}  // namespace

void paint_burst_strip(const PictureJob& job) {
    cairo_t* cr = job.cr;
    set_colour(cr, hex(0x000000));
    cairo_paint(cr);
    for (int cell = 0; cell < BURST_CELLS; cell++) {
        cairo_save(cr);
        cairo_translate(cr, (cell % 8) * BURST_CELL_SIZE, (cell / 8) * BURST_CELL_SIZE);
        cairo_rectangle(cr, 0, 0, BURST_CELL_SIZE, BURST_CELL_SIZE);
        cairo_clip(cr);
        const double t = cell / double(BURST_CELLS - 1);
        if (job.variant == 0)
            defeat_cell(cr, t);
        else
            glow_cell(cr, t);
        cairo_restore(cr);
    }
}

// The ghost's sword flashing where it strikes: a short curved blade with a glint.
void paint_katana(const PictureJob& job) {
    cairo_t* cr = job.cr;
    cairo_move_to(cr, 16, 12);
    cairo_curve_to(cr, 30, 8, 48, 6, 62, 3);
    cairo_curve_to(cr, 50, 10, 32, 14, 16, 15);
    cairo_close_path(cr);
    shade(cr, hex(0xe8f0ff), 16, 3, 46, 12, 1.4);
    rounded_rect_path(cr, 12, 8, 4, 11, 1.5);
    shade(cr, hex(0xd0a040), 12, 8, 4, 11, 1.0);
    rounded_rect_path(cr, 1, 11, 12, 5, 2);
    shade(cr, hex(0x6a2a4a), 1, 11, 12, 5, 1.0);
    star_path(cr, 50, 6, 5, 1, 4, 0);
    set_colour(cr, hex(0xffffff));
    cairo_fill(cr);
}
