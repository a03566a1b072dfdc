// Stage objects: the month rock textures, water, release orbs, the gate, glass,
// arrow blocks, fire, thunder and the lake.
#include <cmath>

#include "tools/asset_pack/painters.h"

namespace {

enum StonePattern { BRICKS, COBBLES, SLAB };

struct MonthStone {
    uint32_t colour;
    StonePattern pattern;
    uint32_t accent;  // moss, frost, veins ...
};

// Month 1 (January) to 12 (December).
constexpr MonthStone STONES[13] = {
    {0, SLAB, 0},
    {0x9fb6cc, SLAB, 0xf4fbff},     // January: frosted stone
    {0xa49cb8, BRICKS, 0xf0eef8},   // February: snowy lilac bricks
    {0x8c9c7a, COBBLES, 0x6ea04a},  // March: mossy cobbles
    {0xcfa3a8, BRICKS, 0xffd6e0},   // April: pink sandstone
    {0x7aa866, COBBLES, 0xa8d878},  // May: green stone
    {0x6a82a0, SLAB, 0x9cc0e0},     // June: wet slate
    {0xd8b474, BRICKS, 0xf8e4b0},   // July: sun-baked sand bricks
    {0xc47650, COBBLES, 0xf0a070},  // August: terracotta
    {0x8676a8, SLAB, 0xc8b8f0},     // September: dusk violet
    {0xa85e40, BRICKS, 0xe89040},   // October: autumn red brick
    {0x8a7866, COBBLES, 0xb0a088},  // November: withered brown
    {0x4c4256, SLAB, 0xe03040},     // December: basalt with red veins
};

void bevel(cairo_t* cr, double x, double y, double w, double h, Rgb base) {
    cairo_move_to(cr, x + 1, y + h - 1);
    cairo_line_to(cr, x + 1, y + 1);
    cairo_line_to(cr, x + w - 1, y + 1);
    stroke_px(cr, lighter(base, 0.45), 1.5, 0.8);
    cairo_move_to(cr, x + w - 1, y + 1);
    cairo_line_to(cr, x + w - 1, y + h - 1);
    cairo_line_to(cr, x + 1, y + h - 1);
    stroke_px(cr, darker(base, 0.45), 1.5, 0.8);
}

void stone_piece(cairo_t* cr, double x, double y, double w, double h, Rgb base) {
    rounded_rect_path(cr, x + 0.5, y + 0.5, w - 1, h - 1, 2.5);
    shade(cr, base, x, y, w, h, 0);
    bevel(cr, x + 0.5, y + 0.5, w - 1, h - 1, base);
}

}  // namespace

void paint_rock_texture(const PictureJob& job) {
    cairo_t* cr = job.cr;
    const MonthStone& stone = STONES[job.variant + job.frame];
    const Rgb base = hex(stone.colour), mortar = darker(base, 0.55);
    Dice dice(100 + job.variant + job.frame);
    set_colour(cr, mortar);
    cairo_paint(cr);
    switch (stone.pattern) {
        case BRICKS:
            for (int row = 0; row < 4; row++) {
                const double offset = row % 2 ? -16 : 0;
                for (int col = 0; col < 3; col++) {
                    const Rgb c =
                        mix(base, dice.unit() < 0.5 ? lighter(base, 0.2) : darker(base, 0.15), dice.unit());
                    stone_piece(cr, offset + col * 32 + 1, row * 16 + 1, 31, 15, c);
                }
            }
            break;
        case COBBLES:
            for (int row = 0; row < 3; row++) {
                for (int col = 0; col < 3; col++) {
                    const double cx = col * 21.3 + 10.6 + (row % 2) * 4, cy = row * 21.3 + 10.6;
                    const double r = dice.range(8.5, 10.5);
                    const Rgb c = mix(base, lighter(base, 0.25), dice.unit());
                    ellipse_path(cr, cx, cy, r, r * dice.range(0.8, 1.0));
                    shade_round(cr, c, cx, cy, r, 0);
                }
            }
            break;
        case SLAB:
            stone_piece(cr, 1, 1, 62, 62, base);
            cairo_move_to(cr, 12, 8);
            cairo_line_to(cr, 24, 26);
            cairo_line_to(cr, 20, 40);
            cairo_line_to(cr, 34, 54);
            cairo_move_to(cr, 24, 26);
            cairo_line_to(cr, 44, 30);
            stroke_px(cr, darker(base, 0.5), 1.2);
            break;
    }
    // Speckles of the month's accent: frost, moss, sand, veins.
    for (int i = 0; i < 18; i++) {
        circle_path(cr, dice.range(2, 62), dice.range(2, 62), dice.range(0.6, 1.6));
        set_colour(cr, hex(stone.accent), dice.range(0.3, 0.7));
        cairo_fill(cr);
    }
    // A dark rim so neighbouring tiles read as one solid block.
    cairo_rectangle(cr, 0.5, 0.5, 63, 63);
    stroke_px(cr, darker(base, 0.7), 1.0, 0.9);
}

// Water drawn about its centre at scale radius x 0.02: radius 50 here.
void paint_water(const PictureJob& job) {
    cairo_t* cr = job.cr;
    const double c = job.width / 2.0, r = 48;
    circle_path(cr, c, c, r);
    cairo_pattern_t* p = cairo_pattern_create_radial(c - 12, c - 16, 4, c, c, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.75, 0.93, 1.0, 0.85);
    cairo_pattern_add_color_stop_rgba(p, 0.55, 0.25, 0.62, 0.95, 0.72);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.08, 0.3, 0.75, 0.85);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    circle_path(cr, c, c, r);
    stroke_px(cr, hex(0x0c2c6a), 2.0);
    for (int i = 0; i < 3; i++) {
        ellipse_path(cr, c + 4, c + 10 + i * 9, 30 - i * 7, 4);
        stroke_px(cr, hex(0xd8f4ff), 1.2, 0.45);
    }
    ellipse_path(cr, c - 18, c - 22, 10, 5);
    set_colour(cr, hex(0xffffff), 0.7);
    cairo_fill(cr);
}

// A release orb (hit radius 5) drawn twice that size in magenta, a hue no
// background, hazard or sparkle uses: a dark rim, a white ring and a halo wider
// than a flame tongue, so it reads over fire, thunder and water. The ring and
// the glint turn across the four frames.
void paint_orb(const PictureJob& job) {
    cairo_t* cr = job.cr;
    const double c = job.width / 2.0;
    const double pulse = 0.5 + 0.5 * std::cos(job.variant * M_PI / 2);
    circle_path(cr, c, c, c - 1);
    set_colour(cr, hex(0x1a0420), 0.35);
    cairo_fill(cr);
    glow(cr, c, c, c - 1, hex(0xff9af0), 0.55 + 0.2 * pulse);
    for (int dash = 0; dash < 6; dash++) {
        const double a = dash * M_PI / 3 + job.variant * M_PI / 12;
        cairo_new_sub_path(cr);
        cairo_arc(cr, c, c, 13.5, a, a + M_PI / 5);
    }
    stroke_px(cr, hex(0xfff0ff), 2.0, 0.9);
    circle_path(cr, c, c, 9);
    shade_round(cr, hex(0xf02cc0), c, c, 9, 2.2);
    circle_path(cr, c, c, 9);
    stroke_px(cr, hex(0x2a0430), 1.0);
    star_path(cr, c - 1, c - 1, 6.5, 1.3, 4, job.variant * M_PI / 8);
    set_colour(cr, hex(0xffffff), 0.95);
    cairo_fill(cr);
}

// The exit gate, radius 30: a stone ring round a swirl when open (variant 0 to 3,
// the swirl turning), a sealed dark disc with a lock when closed (variant -1).
void paint_gate(const PictureJob& job) {
    cairo_t* cr = job.cr;
    const double c = job.width / 2.0;
    const bool open = job.variant >= 0;
    if (open) glow(cr, c, c, 34, hex(0x9af0ff), 0.6);
    circle_path(cr, c, c, 31);
    shade_round(cr, hex(0x9a8c78), c, c, 31, 2.0);
    for (int i = 0; i < 8; i++) {
        const double a = i * M_PI / 4;
        cairo_move_to(cr, c + 24 * std::cos(a), c + 24 * std::sin(a));
        cairo_line_to(cr, c + 31 * std::cos(a), c + 31 * std::sin(a));
        stroke_px(cr, hex(0x4a4034), 1.2);
    }
    circle_path(cr, c, c, 23.5);
    if (open) {
        cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 2, c, c, 23.5);
        cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
        cairo_pattern_add_color_stop_rgb(p, 0.35, 0.55, 0.95, 1.0);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.35, 0.2, 0.8);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        stroke_px(cr, hex(0x2a1a4a), 1.6);
        // Spiral arms, turned a quarter-step each frame.
        for (int arm = 0; arm < 3; arm++) {
            cairo_new_path(cr);
            for (int s = 0; s <= 24; s++) {
                const double t = s / 24.0;
                const double a = job.variant * M_PI / 6 + arm * 2 * M_PI / 3 + t * 3.2;
                cairo_line_to(cr, c + 21 * t * std::cos(a), c + 21 * t * std::sin(a));
            }
            stroke_px(cr, hex(0xffffff), 2.0, 0.75);
        }
    } else {
        shade_round(cr, hex(0x30284a), c, c, 23.5, 1.6);
        // Padlock.
        cairo_arc(cr, c, c - 4, 6, M_PI, 2 * M_PI);
        stroke_px(cr, hex(0xc8b070), 2.6);
        rounded_rect_path(cr, c - 8.5, c - 4, 17, 14, 2.5);
        shade(cr, hex(0xe0c060), c - 9, c - 4, 18, 14, 1.4);
        circle_path(cr, c, c + 2, 1.8);
        set_colour(cr, hex(0x3a2a10));
        cairo_fill(cr);
    }
}

// Glass stretched onto its rectangle; frames 0 to 4 crack further and further.
void paint_glass(const PictureJob& job) {
    cairo_t* cr = job.cr;
    cairo_rectangle(cr, 0, 0, 64, 64);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 64, 64);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.8, 0.95, 1.0, 0.75);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.45, 0.7, 0.9, 0.6);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    for (int i = 0; i < 2; i++) {
        cairo_move_to(cr, 10 + i * 12, 54);
        cairo_line_to(cr, 54, 10 + i * 12);
        stroke_px(cr, hex(0xffffff), 3.0 - i, 0.55);
    }
    cairo_rectangle(cr, 1.5, 1.5, 61, 61);
    stroke_px(cr, hex(0xe8fbff), 3.0);
    cairo_rectangle(cr, 0.5, 0.5, 63, 63);
    stroke_px(cr, hex(0x2a4a6a), 1.0);
    // Cracks spread from an impact point; each stage adds more lines.
    Dice dice(7);
    const double ix = 38, iy = 26;
    const int rays = job.frame * 3;
    for (int i = 0; i < rays; i++) {
        double a = i * 2 * M_PI / rays + dice.range(-0.3, 0.3);
        double x = ix, y = iy;
        cairo_move_to(cr, x, y);
        const double length = 10 + job.frame * 7 + dice.range(0, 8);
        for (int s = 0; s < 3; s++) {
            a += dice.range(-0.35, 0.35);
            x += std::cos(a) * length / 3;
            y += std::sin(a) * length / 3;
            cairo_line_to(cr, x, y);
        }
        stroke_px(cr, hex(0x1a3a58), 2.0);
    }
    if (job.frame >= 2) {
        for (int ring = 1; ring < job.frame; ring++) {
            circle_path(cr, ix, iy, ring * 7.0);
            stroke_px(cr, hex(0x1a3a58), 1.4, 0.7);
        }
    }
}

// A riveted metal block with an arrow: up (variant 0) or down (variant 1).
void paint_arrow_block(const PictureJob& job) {
    cairo_t* cr = job.cr;
    const bool down = job.variant == 1;
    const Rgb base = down ? hex(0xd88a3a) : hex(0x4ab070);
    rounded_rect_path(cr, 1, 1, 62, 62, 5);
    shade(cr, base, 0, 0, 64, 64, 2.0);
    bevel(cr, 4, 4, 56, 56, base);
    for (int i = 0; i < 4; i++) {
        circle_path(cr, i % 2 ? 56 : 8, i < 2 ? 8 : 56, 2);
        shade_round(cr, hex(0xd0d0d8), i % 2 ? 56 : 8, i < 2 ? 8 : 56, 2, 0.6);
    }
    const double dir = down ? 1 : -1;
    const double tip = 32 + 20 * dir, shoulder = 32 + 2 * dir, tail = 32 - 20 * dir;
    const double xy[] = {32, tip, 50, shoulder, 40, shoulder, 40, tail, 24, tail, 24, shoulder, 14, shoulder};
    polygon_path(cr, xy, 7);
    fill_outlined(cr, hex(0xfff8e8), 2.0);
}

// Fire on objects 100 wide: frames flicker the flame tongues.
void paint_fire(const PictureJob& job) {
    cairo_t* cr = job.cr;
    // Embers along the bottom.
    rounded_rect_path(cr, 1, 27, 98, 7, 3);
    shade(cr, hex(0x6a1c10), 0, 27, 100, 7, 1.2);
    Dice dice(55);
    for (int i = 0; i < 9; i++) {
        const double x = 6 + i * 11;
        const double h = 16 + 10 * std::fabs(std::sin(i * 1.7 + job.frame * 1.3)) + dice.range(0, 4);
        const double lean = 3 * std::sin(job.frame * M_PI / 2 + i);
        cairo_move_to(cr, x - 7, 31);
        cairo_curve_to(cr, x - 7, 31 - h * 0.5, x + lean - 1, 31 - h * 0.75, x + lean, 31 - h);
        cairo_curve_to(cr, x + lean + 1, 31 - h * 0.6, x + 7, 31 - h * 0.45, x + 7, 31);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 31, 0, 31 - h);
        cairo_pattern_add_color_stop_rgba(p, 0, 1.0, 0.95, 0.55, 1);
        cairo_pattern_add_color_stop_rgba(p, 0.45, 1.0, 0.55, 0.12, 0.95);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.85, 0.15, 0.05, 0.85);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        stroke_px(cr, hex(0x7a1808), 1.0, 0.7);
    }
}

// A column of lightning between two emitters, on objects 25 to 30 wide.
void paint_thunder(const PictureJob& job) {
    cairo_t* cr = job.cr;
    const double c = 20;
    glow(cr, c, 50, 30, hex(0xfff27a), 0.35);
    Dice dice(60 + job.frame);
    for (int bolt = 0; bolt < 2; bolt++) {
        cairo_move_to(cr, c, 8);
        for (int s = 1; s < 9; s++) cairo_line_to(cr, c + dice.range(-9, 9), 8 + s * 10.5);
        cairo_line_to(cr, c, 92);
        cairo_path_t* path = cairo_copy_path(cr);
        stroke_px(cr, hex(0xffe23a), 4.0 - bolt * 1.5, 0.8);
        cairo_append_path(cr, path);
        stroke_px(cr, hex(0xffffff), 1.4);
        cairo_path_destroy(path);
    }
    for (int end = 0; end < 2; end++) {
        const double y = end == 0 ? 1 : 91;
        rounded_rect_path(cr, c - 12, y, 24, 8, 3);
        shade(cr, hex(0x5a5a6a), c - 12, y, 24, 8, 1.4);
        circle_path(cr, c, y + 4, 2);
        set_colour(cr, hex(0xfff07a));
        cairo_fill(cr);
    }
}

// The lake, stretched over the screen below its top: a bright surface line, then
// deeper and darker water.
void paint_lake(const PictureJob& job) {
    cairo_t* cr = job.cr;
    cairo_rectangle(cr, 0, 0, job.width, job.height);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, job.height);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.55, 0.85, 1.0, 0.8);
    cairo_pattern_add_color_stop_rgba(p, 0.08, 0.2, 0.55, 0.9, 0.7);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.04, 0.12, 0.4, 0.85);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_rectangle(cr, 0, 0, job.width, 2.5);
    set_colour(cr, hex(0xeafcff), 0.95);
    cairo_fill(cr);
    Dice dice(12);
    for (int i = 0; i < 22; i++) {
        const double x = dice.range(0, job.width), y = dice.range(8, job.height);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + dice.range(8, 24), y);
        stroke_px(cr, hex(0xc0ecff), 1.0, 0.3 * (1 - y / job.height) + 0.05);
    }
}
