// The twelve month sceneries behind play (and the story pictures), the title
// picture and logo, and the splash.
#include <algorithm>
#include <cmath>

#include "core/world.h"
#include "tools/asset_pack/creature_kit.h"
#include "tools/asset_pack/painters.h"

namespace {

enum Weather { CLEAR, SNOW, PETALS, RAIN, LEAVES, FIREWORKS, STARS, EMBERS };

struct MonthLook {
    uint32_t sky_top, sky_bottom;
    uint32_t far_hills, near_hills;
    uint32_t light;  // sun or moon colour
    double light_x, light_y, light_r;
    Weather weather;
    uint32_t accent;  // blossoms, leaves, rain, sparks
};

// Month 1 (January) to 12 (December), each with its own mood.
constexpr MonthLook MONTHS[13] = {
    {},
    {0x2a3a7a, 0xf8b884, 0xe8ecf8, 0x9aa8c8, 0xfff0b0, 470, 330, 46, SNOW, 0xffffff},   // New Year dawn
    {0x141c40, 0x5a6aa8, 0xc8d0e8, 0x8a94b8, 0xf4f4ff, 140, 90, 30, SNOW, 0xffb0d0},    // snowy night, plum
    {0x80c4f0, 0xeaf6da, 0x9ac48a, 0x6aa85a, 0xfffbe0, 520, 80, 34, PETALS, 0xf8f0a0},  // early spring
    {0x98ccf4, 0xffe2ee, 0xa8c8a0, 0x78b070, 0xffffff, 90, 70, 30, PETALS, 0xffb0c8},   // cherry blossom
    {0x3a8ee0, 0xcaecff, 0x6ab860, 0x3c9a48, 0xfff8c0, 540, 70, 36, CLEAR, 0xffffff},   // fresh green
    {0x46566e, 0x9aa6b6, 0x5a7090, 0x3a5a6a, 0xd8e0e8, 320, 60, 0, RAIN, 0x9ab8ff},     // rainy season
    {0x1a6ed0, 0x92d8ff, 0x2a86b8, 0xe8d090, 0xfffff0, 100, 70, 40, CLEAR, 0xffffff},   // summer sea
    {0x3a1e5c, 0xff9a48, 0x6a2a50, 0x2a1430, 0xffd060, 320, 350, 60, FIREWORKS, 0xffd0f0},  // summer evening
    {0x16123e, 0x5a4a90, 0x3a3270, 0x201a40, 0xfff4c8, 470, 120, 48, STARS, 0xe8d8a0},      // moon viewing
    {0xf0a050, 0xffe2a4, 0xc06030, 0x8a3a20, 0xfff0c0, 120, 90, 40, LEAVES, 0xe84820},      // autumn leaves
    {0x5a4a5c, 0xcc9c7c, 0x7a6060, 0x4a3a3a, 0xffd8a0, 500, 300, 44, LEAVES, 0xa86a30},  // late autumn dusk
    {0x0e0818, 0x6a1a2c, 0x2a1424, 0x140a12, 0xff5a4a, 480, 110, 42, EMBERS, 0xff8060},  // the dark month
};

// Play draws the scenery darkened to two fifths: colours pushed away from grey
// keep their month under it instead of going murky.
Rgb vivid(uint32_t colour) {
    const Rgb c = hex(colour);
    const double grey = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
    const auto push = [grey](double v) { return std::clamp(grey + (v - grey) * 1.8, 0.0, 1.0); };
    return {push(c.r), push(c.g), push(c.b)};
}

void sky(cairo_t* cr, const MonthLook& m) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 480);
    const Rgb top = vivid(m.sky_top), bottom = vivid(m.sky_bottom);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 0.75, bottom.r, bottom.g, bottom.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    if (m.light_r > 0) {
        glow(cr, m.light_x, m.light_y, m.light_r * 3.5, hex(m.light), 0.45);
        circle_path(cr, m.light_x, m.light_y, m.light_r);
        set_colour(cr, hex(m.light));
        cairo_fill(cr);
    }
}

// A ridge of hills: a sum of sines whose phases come from the seed.
void ridge(cairo_t* cr, double base, double height, Rgb colour, uint64_t seed, double alpha) {
    Dice dice(seed);
    const double p1 = dice.range(0, 6.28), p2 = dice.range(0, 6.28), p3 = dice.range(0, 6.28);
    cairo_move_to(cr, 0, 480);
    for (int x = 0; x <= 640; x += 8) {
        const double t = x / 640.0 * 2 * M_PI;
        const double y = base - height * (0.55 * std::sin(t * 1.3 + p1) + 0.3 * std::sin(t * 2.7 + p2) +
                                          0.15 * std::sin(t * 6.1 + p3));
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, 640, 480);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, base - height, 0, 480);
    const Rgb top = lighter(colour, 0.12), bottom = darker(colour, 0.25);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void tree(cairo_t* cr, double x, double ground, double size, Rgb crown, bool bare) {
    cairo_move_to(cr, x, ground);
    cairo_line_to(cr, x, ground - size * 1.2);
    stroke_px(cr, hex(0x3a2418), size * 0.16);
    if (bare) {
        for (int i = 0; i < 4; i++) {
            const double y = ground - size * (0.6 + 0.15 * i), side = i % 2 ? 1 : -1;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + side * size * 0.5, y - size * 0.35);
            stroke_px(cr, hex(0x3a2418), size * 0.06);
        }
        return;
    }
    for (int i = 0; i < 3; i++) {
        circle_path(cr, x + (i - 1) * size * 0.42, ground - size * (1.25 + (i == 1) * 0.3), size * 0.5);
    }
    // No outline: only what vu can touch is drawn with one.
    shade(cr, crown, x - size, ground - size * 2.1, size * 2, size * 1.4, 0);
}

// Soft and small, so that nothing reads as an orb, a hazard or a ledge.
void weather(cairo_t* cr, const MonthLook& m, uint64_t seed) {
    Dice dice(seed);
    const Rgb accent = hex(m.accent);
    switch (m.weather) {
        case SNOW:
            for (int i = 0; i < 80; i++) {
                circle_path(cr, dice.range(0, 640), dice.range(0, 480), dice.range(0.8, 2.0));
                set_colour(cr, accent, dice.range(0.25, 0.55));
                cairo_fill(cr);
            }
            break;
        case PETALS:
        case LEAVES:
            for (int i = 0; i < 45; i++) {
                cairo_save(cr);
                cairo_translate(cr, dice.range(0, 640), dice.range(0, 470));
                cairo_rotate(cr, dice.range(0, 6.28));
                ellipse_path(cr, 0, 0, m.weather == LEAVES ? 6 : 4, m.weather == LEAVES ? 3 : 2.4);
                set_colour(cr, mix(accent, hex(0xffffff), dice.range(0, 0.3)), 0.6);
                cairo_fill(cr);
                cairo_restore(cr);
            }
            break;
        case RAIN:
            for (int i = 0; i < 140; i++) {
                const double x = dice.range(0, 660), y = dice.range(0, 480);
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x - 5, y + 16);
                stroke_px(cr, accent, 1.0, 0.45);
            }
            break;
        case FIREWORKS:
            // Far-off fireworks as soft blooms, never spikes.
            for (int burst = 0; burst < 3; burst++) {
                const double cx = 120 + burst * 200 + dice.range(-30, 30), cy = dice.range(70, 170);
                glow(cr, cx, cy, 60, burst == 1 ? hex(0x80f0ff) : accent, 0.3);
            }
            break;
        case STARS:
        case EMBERS:
            for (int i = 0; i < 60; i++) {
                const double y = m.weather == STARS ? dice.range(0, 280) : dice.range(0, 480);
                circle_path(cr, dice.range(0, 640), y, dice.range(0.5, 1.0));
                set_colour(cr, m.weather == STARS ? hex(0xd0dcff) : accent, dice.range(0.25, 0.6));
                cairo_fill(cr);
            }
            break;
        case CLEAR:
            for (int i = 0; i < 3; i++) {
                const double cy = dice.range(70, 150), ry = dice.range(22, 32);
                cloud_path(cr, 100 + i * 210 + dice.range(-30, 30), cy, dice.range(50, 80), ry, 5);
                cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - ry, 0, cy + ry);
                cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.5);
                cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.15);
                cairo_set_source(cr, p);
                cairo_fill(cr);
                cairo_pattern_destroy(p);
            }
            break;
    }
}

}  // namespace

void draw_month_scenery(cairo_t* cr, int month) {
    const MonthLook& m = MONTHS[month];
    sky(cr, m);
    if (m.weather == STARS || m.weather == FIREWORKS) weather(cr, m, 300 + month);
    ridge(cr, 300, 90, vivid(m.far_hills), 10 + month, 0.9);
    ridge(cr, 390, 50, vivid(m.near_hills), 40 + month, 1.0);
    // A few trees on the near hills, dressed for the month.
    Dice dice(70 + month);
    const bool bare = month == 11 || month == 12 || month == 1 || month == 2;
    const Rgb crown = hex(m.weather == PETALS || m.weather == LEAVES ? m.accent : 0x3a8a40);
    for (int i = 0; i < 5; i++) {
        const double x = 40 + i * 140 + dice.range(-30, 30);
        tree(cr, x, 420 + dice.range(0, 30), dice.range(18, 30), month == 6 ? hex(0x6a70d0) : crown, bare);
    }
    if (m.weather != STARS && m.weather != FIREWORKS) weather(cr, m, 300 + month);
}

void paint_background(const PictureJob& job) {
    draw_month_scenery(job.cr, job.variant + job.frame);
}

// ---- Title, logo and splash -------------------------------------------------------------

// The title screen: the heroine on a hill at night, her nuika in an arc above
// the logo (drawn over this at (320, 220), 420 x 160); the right side stays dark
// for the menu's white text and vu stands clear of both at the lower left.
void paint_title(const PictureJob& job) {
    cairo_t* cr = job.cr;
    draw_month_scenery(cr, 9);
    cairo_pattern_t* shade_right = cairo_pattern_create_linear(380, 0, 640, 0);
    cairo_pattern_add_color_stop_rgba(shade_right, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(shade_right, 0.5, 0.02, 0.0, 0.08, 0.55);
    cairo_pattern_add_color_stop_rgba(shade_right, 1, 0.02, 0.0, 0.08, 0.7);
    cairo_set_source(cr, shade_right);
    cairo_paint(cr);
    cairo_pattern_destroy(shade_right);
    cairo_save(cr);
    cairo_translate(cr, 110, 465);
    cairo_scale(cr, 8, 8);
    VuLook look;
    look.stride = 0.5;
    look.arm = -2.2;
    draw_vu(cr, look);
    cairo_restore(cr);
    for (int kind = 0; kind < NUIKA_KIND_COUNT; kind++) {
        const double t = kind / 7.0;
        const double x = 110 + 420 * t, y = 92 - 50 * std::sin(M_PI * t);
        cairo_save(cr);
        cairo_translate(cr, x - 20, y - 20);
        cairo_scale(cr, 0.8, 0.8);
        draw_nuika_token(cr, kind, 0);
        cairo_restore(cr);
    }
}

// The game's name in big lettering with a row of token colours beneath it.
void paint_logo(const PictureJob& job) {
    cairo_t* cr = job.cr;
    const double cx = job.width / 2.0;
    const Lettering title = gold_lettering(118, 5, hex(0x2a0c30));
    letter(cr, "ヌイカ", cx, 70, title);
    for (int kind = 0; kind < NUIKA_KIND_COUNT; kind++) {
        circle_path(cr, cx - 105 + kind * 30, 142, 8);
        shade_round(cr, nuika_colour(kind), cx - 105 + kind * 30, 142, 8, 1.6);
    }
}

// The studio's splash, shown while everything loads ("ロード中" goes at the bottom right).
void paint_splash(const PictureJob& job) {
    cairo_t* cr = job.cr;
    cairo_pattern_t* p = cairo_pattern_create_radial(320, 220, 20, 320, 240, 420);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.16, 0.12, 0.26);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.02, 0.01, 0.05);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    // A droplet mark above the name.
    drop_path(cr, 320, 120, 212, 30);
    shade(cr, hex(0x5ac8c0), 290, 120, 60, 92, 2.5);
    Lettering name;
    name.face = FACE_MINCHO;
    name.size = 56;
    name.fill = hex(0xf4f0ff);
    letter(cr, "ヌラリ工房", 320, 265, name);
    Lettering note;
    note.size = 14;
    note.bold = false;
    note.fill = hex(0x8a84a0);
    letter(cr, "free picture and sound pack", 320, 312, note);
}
