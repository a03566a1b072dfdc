// Shots, each sized to its hit shape: glowing balls for circles, a blade and a
// bolt for the boxes. Element shots wear their element's colour.
#include <cmath>

#include "tools/asset_pack/creature_kit.h"
#include "tools/asset_pack/painters.h"

namespace {

// Draws a glow out to 1.35 times the radius, a shaded disc, then a white highlight a third of the
// radius across, set up and left of centre. The last shade_round argument grows with r but never
// drops under 1: r 5 gives 1.0, r 28 gives 2.24.
void energy_ball(cairo_t* cr, double c, double r, Rgb colour) {
    glow(cr, c, c, r * 1.35, colour, 0.7);
    circle_path(cr, c, c, r);
    shade_round(cr, colour, c, c, r, std::fmax(1.0, r * 0.08));
    circle_path(cr, c - r * 0.3, c - r * 0.3, r * 0.3);
    set_colour(cr, hex(0xffffff), 0.8);
    cairo_fill(cr);
}

void gun(cairo_t* cr, double c, int) {
    // Radius 5 on the 14 x 14 canvas puts c at 7, so the glow reaches 6.75 and stays inside.
    energy_ball(cr, c, 5, hex(0xff9a30));
}

void gun_square(cairo_t* cr, double c, int) {
    // The 10 x 10 box is centred on c; on the 12 x 12 canvas c is 6, which leaves 1 px on each
    // side.
    rounded_rect_path(cr, c - 5, c - 5, 10, 10, 2);
    shade(cr, hex(0xc040e0), c - 5, c - 5, 10, 10, 1.2);
}

void ritaru_shell(cairo_t* cr, double c, int) {
    // On the 68 x 68 canvas (c 34), the glow around radius 28 reaches 37.8, so its outer part
    // falls off the surface.
    energy_ball(cr, c, 28, hex(0x9a4ae0));
    for (int i = 0; i < 2; i++) {
        ellipse_path(cr, c, c, 28, 9 + i * 8);
        stroke_px(cr, hex(0xf0d0ff), 1.4, 0.7);
    }
}

void cannonball(cairo_t* cr, double c, int frame) {
    // Frames 0 to 2 give the spark radius 5, 6.5 and 8, with 5, 6 and 7 points turned by 0, 0.4
    // and 0.8 radians.
    circle_path(cr, c, c + 1, 19);
    shade_round(cr, hex(0x3a3a48), c, c + 1, 19, 1.8);
    ellipse_path(cr, c - 6, c - 7, 6, 3.5);
    set_colour(cr, hex(0xffffff), 0.4);
    cairo_fill(cr);
    // The fuse spark flickers between three shapes.
    const double spark = 5 + frame * 1.5;
    glow(cr, c + 12, c - 14, spark + 3, hex(0xffc040), 0.9);
    star_path(cr, c + 12, c - 14, spark, spark * 0.4, 5 + frame, frame * 0.4);
    set_colour(cr, hex(0xfff4b0));
    cairo_fill(cr);
}

// A fireball heading left, tail streaming right (mirrored when it flies right).
void flame_ball(cairo_t* cr, double c, int) {
    cairo_move_to(cr, c - 22, c);
    cairo_curve_to(cr, c - 22, c - 16, c, c - 18, c + 26, c - 10);
    cairo_curve_to(cr, c + 12, c - 4, c + 18, c + 2, c + 26, c + 8);
    cairo_curve_to(cr, c + 4, c + 18, c - 22, c + 16, c - 22, c);
    cairo_close_path(cr);
    // The gradient's hot centre sits on the left, at the ball's head, and cools toward the tail.
    cairo_pattern_t* p = cairo_pattern_create_radial(c - 10, c, 2, c - 6, c, 30);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.8, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.35, 1, 0.75, 0.2, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.85, 0.15, 0.05, 0.8);
    cairo_set_source(cr, p);
    // The path is kept after filling so that stroke_px can outline the same shape.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    stroke_px(cr, hex(0x8a1a08), 1.4);
}

void spinner(cairo_t* cr, double c, int) {
    star_path(cr, c, c, 11, 4, 4, 0.3);
    shade_round(cr, hex(0xb8c0d0), c, c, 11, 1.2);
    circle_path(cr, c, c, 2.5);
    set_colour(cr, hex(0x202030));
    cairo_fill(cr);
}

void ice(cairo_t* cr, double c, int) {
    glow(cr, c, c, 13, hex(0xa0e8ff), 0.6);
    // Five points as x, y pairs: the top tip, right shoulder, lower right, lower left and left
    // shoulder.
    const double crystal[] = {c, c - 11, c + 7, c - 3, c + 5, c + 9, c - 5, c + 9, c - 7, c - 3};
    polygon_path(cr, crystal, 5);
    shade(cr, hex(0xc8f4ff), c - 7, c - 11, 14, 20, 1.2);
    cairo_move_to(cr, c, c - 11);
    cairo_line_to(cr, c, c + 9);
    stroke_px(cr, hex(0xffffff), 0.8);
}

void grain(cairo_t* cr, double c, int) {
    ellipse_path(cr, c, c, 5, 4);
    shade_round(cr, hex(0x9ad040), c, c, 5, 1.0);
}

void spreader(cairo_t* cr, double c, int) {
    circle_path(cr, c, c, 34);
    shade_round(cr, hex(0x6aa83a), c, c, 34, 2.2);
    // A fixed seed keeps the spore distances the same on every run. Nine spores sit 40 degrees
    // apart at 14 to 24 from the centre with radius 4, so they end at most 28 out, inside the body
    // of 34.
    Dice dice(25);
    for (int i = 0; i < 9; i++) {
        const double a = i * 2 * M_PI / 9, r = dice.range(14, 24);
        circle_path(cr, c + r * std::cos(a), c + r * std::sin(a), 4);
        shade_round(cr, hex(0xd0f070), c + r * std::cos(a), c + r * std::sin(a), 4, 1.0);
    }
    circle_path(cr, c, c, 7);
    shade_round(cr, hex(0xf0ff90), c, c, 7, 1.2);
}

// ガーゴイル's blade: 60 x 280, point down.
void knife(cairo_t* cr, double, int) {
    // The centre is ignored and every coordinate is absolute for the 60 x 280 canvas. The blade
    // runs from y 58 to its point at 278, and the guard and grip drawn after it cover its top.
    const double blade[] = {8, 58, 52, 58, 50, 236, 30, 278, 10, 236};
    polygon_path(cr, blade, 5);
    cairo_pattern_t* p = cairo_pattern_create_linear(8, 0, 52, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.7, 0.74, 0.82);
    cairo_pattern_add_color_stop_rgb(p, 0.45, 0.98, 0.99, 1.0);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.55, 0.58, 0.68);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    stroke_px(cr, hex(0x1a1e2a), 2.0);
    cairo_move_to(cr, 30, 62);
    cairo_line_to(cr, 30, 268);
    stroke_px(cr, hex(0x8a90a0), 1.2);
    rounded_rect_path(cr, 2, 44, 56, 14, 4);
    shade(cr, hex(0xc0a040), 2, 44, 56, 14, 2.0);
    rounded_rect_path(cr, 22, 2, 16, 44, 5);
    shade(cr, hex(0x5a3020), 22, 2, 16, 44, 2.0);
    circle_path(cr, 30, 51, 4);
    shade_round(cr, hex(0xe03040), 30, 51, 4, 1.0);
}

// The コル family (frames 0-6 are コル1 to コル7), radius 15: one colour and
// mark per behaviour; コル2, 4 and 5 wear the water, thunder and fire colours
// of the failures they cause.
void koru(cairo_t* cr, double c, int frame) {
    // Both tables are indexed by frame, which the コル run of seven sets from 0 to 6.
    static constexpr uint32_t COLOURS[7] = {0x9a5ae0, 0x3a9af0, 0x4ab84a, 0xf0d030,
                                            0xe8402a, 0xf08a2a, 0xe050b0};
    const Rgb colour = hex(COLOURS[frame]);
    // コル5's spikes reach radius 17 and are drawn first, so the ball of 13 covers their inner part;
    // 17 fits within the 36-wide canvas, whose c is 18.
    if (frame == 4) {
        star_path(cr, c, c, 17, 12, 8, 0);  // the mine has spikes
        shade_round(cr, darker(colour, 0.2), c, c, 17, 1.2);
    }
    energy_ball(cr, c, 13, colour);
    Lettering mark;
    mark.size = 11;
    mark.fill = hex(0xffffff);
    mark.edge = darker(colour, 0.5);
    mark.edge_px = 1;
    static constexpr const char* MARKS[7] = {"1", "2", "3", "4", "5", "6", "7"};
    letter(cr, MARKS[frame], c, c + 1, mark);
}

// A lightning bolt box of 50 x 400 drawn at scale 1.1: three flickering frames.
void lightning_bolt(cairo_t* cr, double, int frame) {
    // 50 x 400 at scale 1.1 is about 45.5 x 363.6, rounded up to 46 x 364; c is half of 46.
    const double c = 23;
    cairo_rectangle(cr, 0, 0, 46, 364);
    // The haze is clear at both edges and reaches alpha 0.35 down the middle.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 46, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.4, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 0.95, 0.5, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.95, 0.4, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Three strands spread over the whole box, so what kills is what shows.
    Dice dice(450 + frame);
    for (int i = 0; i < 3; i++) {
        const double x = c + (i - 1) * 14;
        bolt_path(cr, x, 0, x + dice.range(-4, 4), 364, 14, 6, dice);
        // The path is copied because stroke_px uses it up; it is appended again for the thin white
        // core over the yellow.
        cairo_path_t* path = cairo_copy_path(cr);
        stroke_px(cr, hex(0xffe23a), i == 1 ? 7.0 : 4.0, 0.9);
        cairo_append_path(cr, path);
        stroke_px(cr, hex(0xffffff), i == 1 ? 2.2 : 1.2);
        cairo_path_destroy(path);
    }
}

using ShotDrawer = void (*)(cairo_t* cr, double centre, int frame);
// paint_shot picks a drawer by the recipe's variant, so each drawer's position here is the number
// its table row passes.
constexpr ShotDrawer SHOTS[] = {gun, gun_square, ritaru_shell, cannonball, flame_ball, spinner,
                                ice, grain,      spreader,     knife,      koru,       lightning_bolt};

}  // namespace

void paint_shot(const PictureJob& job) {
    // The centre passed on is half the canvas width; the frame goes through unchanged.
    SHOTS[job.variant](job.cr, job.width / 2.0, job.frame);
}
