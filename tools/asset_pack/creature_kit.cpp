// Clouds and bolts, shared by the storm creatures, the shots and the hazards.
#include "tools/asset_pack/creature_kit.h"

#include <cmath>

void cloud_path(cairo_t* cr, double cx, double cy, double rx, double ry, int puffs) {
    // Lobes round the rim, then the body, all in one path so an outline wraps it.
    for (int i = 0; i < puffs; i++) {
        // Lobe angles run from π to 2π in steps of π / (puffs - 1), which puts the lobes along the
        // upper rim in cairo's downward y; with 5 puffs the step is π/4.
        const double a = M_PI + i * M_PI / (puffs - 1);
        circle_path(cr, cx + rx * 0.72 * std::cos(a), cy + ry * 0.45 * std::sin(a), ry * 0.62);
    }
    ellipse_path(cr, cx, cy + ry * 0.2, rx, ry * 0.7);
    // Winding fill makes the overlapping lobes and body fill as one shape rather than cancelling
    // where they overlap.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void cloud(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb base, int puffs) {
    cloud_path(cr, cx, cy, rx, ry, puffs);
    shade(cr, base, cx - rx, cy - ry, 2 * rx, 2 * ry, 2.0);
}

void bolt_path(cairo_t* cr, double x0, double y0, double x1, double y1, int steps, double jitter,
               Dice& dice) {
    cairo_move_to(cr, x0, y0);
    for (int i = 1; i < steps; i++) {
        // Only the inner points are jittered, so the ends stay exact; with steps = 3 the jittered
        // points fall at t = 1/3 and 2/3.
        const double t = double(i) / steps;
        cairo_line_to(cr, x0 + (x1 - x0) * t + dice.range(-jitter, jitter),
                      y0 + (y1 - y0) * t + dice.range(-jitter, jitter));
    }
    cairo_line_to(cr, x1, y1);
}

void bolt(cairo_t* cr, double x0, double y0, double x1, double y1, int steps, Dice& dice) {
    // Jitter is 0.6 of one segment's length; a 15 px bolt in 3 steps gives ±3.
    const double jitter = std::hypot(x1 - x0, y1 - y0) / steps * 0.6;
    bolt_path(cr, x0, y0, x1, y1, steps, jitter, dice);
    // The copy lets the same random zigzag be stroked twice, wide yellow and then a thin white
    // core, because calling bolt_path again would roll new points.
    cairo_path_t* path = cairo_copy_path(cr);
    stroke_px(cr, hex(0xffe23a), 3.0, 0.85);
    cairo_append_path(cr, path);
    stroke_px(cr, hex(0xffffff), 1.2);
    cairo_path_destroy(path);
}

void dart_path(cairo_t* cr, double scale) {
    // Cairo stores the path in device space, so restoring afterwards keeps the scaled shape while
    // undoing the scale for later drawing.
    cairo_save(cr);
    cairo_scale(cr, scale, scale);
    cairo_move_to(cr, -27, 0);
    cairo_curve_to(cr, -14, -10, 4, -18, 18, -10);
    cairo_line_to(cr, 26, -16);
    cairo_line_to(cr, 22, 0);
    cairo_line_to(cr, 26, 16);
    cairo_line_to(cr, 18, 10);
    cairo_curve_to(cr, 4, 18, -14, 10, -27, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
}
