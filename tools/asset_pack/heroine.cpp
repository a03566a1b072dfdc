// vu: her walking pictures in four element colours, the six ways a room can end
// for her, and the clear banner.
#include <cmath>

#include "core/world.h"
#include "tools/asset_pack/creature_kit.h"
#include "tools/asset_pack/painters.h"

namespace {

const Rgb SKIN = hex(0xffdcc4);
const Rgb HAIR = hex(0x6b3a2a);
const Rgb SHOES = hex(0x3b2a3a);

// Dress and ribbon by element: none, fire, thunder, water.
const Rgb DRESS[4] = {hex(0x6a78e0), hex(0xe4532e), hex(0xf0c02a), hex(0x2fb0d8)};
const Rgb RIBBON[4] = {hex(0xf07090), hex(0xffd24a), hex(0x8a5cf0), hex(0xffffff)};

double line_px(cairo_t* cr) {
    // Outlines stay about 0.9 pixels wide at sprite size and grow gently when
    // she is drawn large (portraits), never thicker than a few pixels.
    double ux = 1, uy = 0;
    cairo_user_to_device_distance(cr, &ux, &uy);
    return std::fmin(0.9 * std::fmax(1.0, std::sqrt(std::hypot(ux, uy))), 4.0);
}

void leg(cairo_t* cr, double hip_x, double foot_x, double px) {
    cairo_move_to(cr, hip_x, -4.2);
    cairo_line_to(cr, foot_x, -0.9);
    stroke_px(cr, outline_of(SKIN), px + 1.7 * (px / 0.9));
    cairo_move_to(cr, hip_x, -4.2);
    cairo_line_to(cr, foot_x, -0.9);
    double w = 1.5;
    cairo_set_line_width(cr, w);
    set_colour(cr, SKIN);
    cairo_stroke(cr);
    ellipse_path(cr, foot_x + 0.5, -0.7, 1.3, 0.75);
    fill_outlined(cr, SHOES, px * 0.7);
}

// Paints a figure drawn into a group with a one-pixel light rim round its
// silhouette: the darkest months' grounds are almost as dark as her outline.
void paint_with_rim(cairo_t* cr, cairo_pattern_t* figure) {
    set_colour(cr, hex(0xfff4e0), 0.6);
    for (int i = 0; i < 8; i++) {
        const double a = i * M_PI / 4;
        cairo_save(cr);
        cairo_translate(cr, std::round(std::cos(a)), std::round(std::sin(a)));
        cairo_mask(cr, figure);
        cairo_restore(cr);
    }
    cairo_set_source(cr, figure);
    cairo_paint(cr);
    cairo_pattern_destroy(figure);
}

// The walking pictures draw her 1.15 times her figure, and play shows them 1.5 times.
constexpr double FIGURE_SCALE = 1.15;
constexpr double WALK_SCALE = 1.5;

}  // namespace

void draw_vu(cairo_t* cr, const VuLook& look) {
    const double px = line_px(cr);
    const Rgb dress = look.dark ? hex(0x2a1838) : DRESS[look.element];
    const Rgb ribbon = look.dark ? hex(0xc01830) : RIBBON[look.element];
    const Rgb skin = look.dark ? hex(0x5a4a6a) : SKIN;
    const Rgb hair = look.dark ? hex(0x140a18) : HAIR;
    cairo_save(cr);
    cairo_translate(cr, 0, -look.bob);

    // Hair falling behind her back, drawn first.
    cairo_move_to(cr, -1.6, -13.6);
    cairo_curve_to(cr, -5.2, -12.8, -5.0, -8.0, -4.6, -6.2);
    cairo_curve_to(cr, -3.6, -6.8, -2.4, -7.6, -1.6, -8.6);
    cairo_close_path(cr);
    shade(cr, hair, -5, -14, 4, 8, px);

    // Back leg, then the dress, then the front leg.
    leg(cr, -0.6, -0.6 - 1.6 * look.stride, px);
    const double hem[] = {-1.9, -8.6, 2.1, -8.6, 4.1, -3.4, -4.1, -3.4};
    polygon_path(cr, hem, 4);
    shade(cr, dress, -4, -9, 8, 6, px);
    // Apron front: a pale band that keeps her readable on dark grounds.
    const double apron[] = {0.4, -8.2, 1.7, -8.2, 3.1, -3.9, 0.6, -3.9};
    polygon_path(cr, apron, 4);
    set_colour(cr, lighter(dress, 0.75), 0.9);
    cairo_fill(cr);
    leg(cr, 0.8, 0.8 + 1.6 * look.stride, px);

    // Arm swinging from the shoulder.
    cairo_save(cr);
    cairo_translate(cr, 0.4, -7.9);
    cairo_rotate(cr, look.arm);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0.3, 3.2);
    stroke_px(cr, outline_of(skin), px + 1.4 * (px / 0.9));
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0.3, 3.2);
    cairo_set_line_width(cr, 1.2);
    set_colour(cr, skin);
    cairo_stroke(cr);
    cairo_restore(cr);

    // Head, fringe and ribbon.
    circle_path(cr, 0.7, -11.4, 3.4);
    shade_round(cr, skin, 0.7, -11.4, 3.4, px);
    cairo_move_to(cr, -2.9, -10.6);
    cairo_curve_to(cr, -3.4, -14.6, 2.4, -16.2, 4.2, -12.6);
    cairo_curve_to(cr, 2.6, -12.9, 1.6, -12.4, 0.9, -11.8);
    cairo_curve_to(cr, 0.5, -12.6, -0.6, -12.4, -1.2, -11.2);
    cairo_close_path(cr);
    shade(cr, hair, -3.4, -15, 7.6, 4.5, px);
    star_path(cr, -2.5, -13.7, 1.6, 0.7, 2, 0.6);
    fill_outlined(cr, ribbon, px * 0.8);

    // Eye and cheek, on the side she faces.
    if (look.eyes_shut) {
        cairo_move_to(cr, 1.7, -11.0);
        cairo_line_to(cr, 3.0, -10.6);
        stroke_px(cr, hex(0x24141c), px);
    } else {
        ellipse_path(cr, 2.5, -11.0, 0.55, 0.85);
        set_colour(cr, look.dark ? hex(0xff3040) : hex(0x2a1820));
        cairo_fill(cr);
        circle_path(cr, 2.35, -11.35, 0.2);
        set_colour(cr, hex(0xffffff));
        cairo_fill(cr);
    }
    if (!look.dark) {
        ellipse_path(cr, 2.4, -9.6, 0.7, 0.35);
        set_colour(cr, hex(0xff8a9a), 0.6);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Four walking frames: stand, right foot forward, passing (lifted), left forward.
void paint_heroine_walk(const PictureJob& job) {
    static constexpr double STRIDE[4] = {0, 1, 0, -1};
    static constexpr double BOB[4] = {0, 0, 0.6, 0};
    VuLook look;
    look.element = job.variant;
    look.stride = STRIDE[job.frame];
    look.bob = BOB[job.frame];
    look.arm = -0.5 * STRIDE[job.frame];
    // At scale 1.5 about the centre, feet at 8 / 1.5 below it meet the bottom of
    // the 16 x 16 box she stands on; the light rim below her feet takes the last pixel.
    cairo_t* cr = job.cr;
    cairo_translate(cr, job.width / 2.0 - 0.5, job.height / 2.0 + 8.0 / WALK_SCALE - 1.0);
    // A soft element halo so she stays visible on any ground.
    if (job.variant != ELEMENT_NONE) glow(cr, 0.5, -8.5, 10, lighter(DRESS[job.variant], 0.3), 0.35);
    cairo_push_group(cr);
    cairo_scale(cr, FIGURE_SCALE, FIGURE_SCALE);
    draw_vu(cr, look);
    paint_with_rim(cr, cairo_pop_group(cr));
}

// ---- The failure families (drawn in her units, feet at the origin) ---------------------

namespace {

void sparkle(cairo_t* cr, double x, double y, double r, Rgb c) {
    star_path(cr, x, y, r, r * 0.35, 4, 0);
    fill_outlined(cr, c, 0.6);
}

void bubble(cairo_t* cr, double x, double y, double r) {
    circle_path(cr, x, y, r);
    set_colour(cr, hex(0xbfefff), 0.35);
    cairo_fill_preserve(cr);
    stroke_px(cr, hex(0xe8fbff), 0.8);
    circle_path(cr, x - r * 0.35, y - r * 0.35, r * 0.25);
    set_colour(cr, hex(0xffffff));
    cairo_fill(cr);
}

void flame_tongue(cairo_t* cr, double x, double base, double w, double h, double lean) {
    cairo_move_to(cr, x - w / 2, base);
    cairo_curve_to(cr, x - w / 2, base - h * 0.5, x + lean - w * 0.1, base - h * 0.7, x + lean, base - h);
    cairo_curve_to(cr, x + lean + w * 0.1, base - h * 0.6, x + w / 2, base - h * 0.45, x + w / 2, base);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, base, 0, base - h);
    cairo_pattern_add_color_stop_rgba(p, 0, 1.0, 0.85, 0.3, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1.0, 0.45, 0.1, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.8, 0.1, 0.05, 0.7);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void smoke(cairo_t* cr, double x, double y, double r, double alpha) {
    for (int i = 0; i < 3; i++) {
        circle_path(cr, x + (i - 1) * r * 0.7, y - i * r * 0.9, r * (0.7 + 0.15 * i));
        set_colour(cr, hex(0x8a8490), alpha * (1 - 0.25 * i));
        cairo_fill(cr);
    }
}

// Her figure drawn whole, with a tint laid over it (used to char or pale her).
void tinted_vu(cairo_t* cr, const VuLook& look, Rgb tint, double amount) {
    cairo_push_group(cr);
    draw_vu(cr, look);
    if (amount > 0) {
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        set_colour(cr, tint, amount);
        cairo_paint(cr);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void struck(cairo_t* cr, int f) {
    // Knocked backwards and down, then gone in a puff.
    const double tilt[5] = {-0.3, -0.8, -1.3, -1.57, -1.57};
    VuLook look;
    look.eyes_shut = true;
    look.arm = -1.2;
    cairo_save(cr);
    cairo_rotate(cr, tilt[f]);
    if (f == 4) cairo_push_group(cr);
    draw_vu(cr, look);
    if (f == 4) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.45);
    }
    cairo_restore(cr);
    for (int i = 0; i < 3 && f < 4; i++) {
        const double a = f * 0.9 + i * 2.1;
        sparkle(cr, 1 + 7 * std::cos(a), -14 + 2.5 * std::sin(a), 2.2, hex(0xffe04a));
    }
    if (f >= 3) smoke(cr, -6, -2, 3 + f, 0.5);
}

void cut(cairo_t* cr, int f) {
    // A ghost's blade: one clean diagonal cut, and the upper half slides away.
    VuLook look;
    look.eyes_shut = f > 0;
    const double alpha = f < 3 ? 1.0 : (f == 3 ? 0.6 : 0.25);
    for (int half = 0; half < 2; half++) {
        const double far_y = half == 0 ? -40 : 20;
        const double piece[] = {-20, 2, 20, -18, 20, far_y, -20, far_y};
        cairo_save(cr);
        polygon_path(cr, piece, 4);
        cairo_clip(cr);
        if (half == 0) {
            // Along the cut and a little off it, turning as it goes.
            cairo_translate(cr, f * 1.6 - f * 0.5, -f * 0.8 - f * 1.0);
            cairo_rotate(cr, -0.1 * f);
        } else {
            cairo_translate(cr, -0.4 * f, 0);
        }
        cairo_push_group(cr);
        draw_vu(cr, look);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
    }
    // The slash itself, brightest in the first frame.
    const double fade = std::fmax(0.0, 1.0 - 0.22 * f);
    cairo_move_to(cr, -15, 0.5);
    cairo_line_to(cr, 15, -14.5);
    stroke_px(cr, hex(0xb89cff), 3.0 - 0.5 * f, fade);
    cairo_move_to(cr, -15, 0.5);
    cairo_line_to(cr, 15, -14.5);
    stroke_px(cr, hex(0xffffff), 1.0, fade);
}

void shocked(cairo_t* cr, int f) {
    // Struck stiff by a number shield: she pales to stone, cracks and crumbles.
    VuLook look;
    look.eyes_shut = f >= 2;
    const double pale = std::fmin(1.0, f * 0.35);
    if (f < 4) {
        tinted_vu(cr, look, hex(0xb8c4d0), pale * 0.85);
    }
    Lettering digits;
    digits.size = 7;
    digits.fill = hex(0x7ff0ff);
    digits.edge = hex(0x103040);
    digits.edge_px = 0.8;
    static constexpr const char* NUMBERS[4] = {"1", "2", "3", "4"};
    for (int i = 0; i < 4 && f < 4; i++) {
        const double a = i * M_PI / 2 + f * 0.6;
        letter(cr, NUMBERS[(i + f) % 4], 9.5 * std::cos(a), -8 + 7 * std::sin(a), digits);
    }
    if (f == 0) {
        for (int i = 0; i < 6; i++) {
            const double a = i * M_PI / 3;
            cairo_move_to(cr, 6 * std::cos(a), -8 + 6 * std::sin(a));
            cairo_line_to(cr, 10 * std::cos(a), -8 + 10 * std::sin(a));
            stroke_px(cr, hex(0xffffff), 1.0);
        }
    }
    if (f >= 3) {
        cairo_move_to(cr, 0.5, -15);
        cairo_line_to(cr, -0.8, -11);
        cairo_line_to(cr, 1.4, -8);
        cairo_line_to(cr, -0.5, -4);
        stroke_px(cr, hex(0x303840), 0.8);
    }
    if (f == 4) {
        Dice dice(71);
        for (int i = 0; i < 9; i++) {
            const double x = dice.range(-6, 6), y = dice.range(-3, 0);
            const double shard[] = {x, y - 1.6, x + 1.8, y, x + 0.4, y + 0.8, x - 1.5, y - 0.2};
            polygon_path(cr, shard, 4);
            shade(cr, hex(0xa8b4c0), x - 2, y - 2, 4, 3, 0.6);
        }
    }
}

void drowned(cairo_t* cr, int f) {
    // Water closes over her; only bubbles are left.
    VuLook look;
    look.eyes_shut = f >= 1;
    look.arm = -2.6 + 0.5 * (f % 2);
    const double sink = f * 2.0;
    if (f < 4) {
        cairo_save(cr);
        cairo_translate(cr, 0, sink);
        cairo_rotate(cr, 0.2 * f);
        cairo_push_group(cr);
        draw_vu(cr, look);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 1.0 - 0.22 * f);
        cairo_restore(cr);
    }
    // The water rises inside a round pool around her, so the picture has no hard edges.
    const double level = -4 - 4.5 * f;
    if (f > 0) {
        cairo_save(cr);
        circle_path(cr, 0, -7, 15);
        cairo_clip(cr);
        cairo_move_to(cr, -20, 12);
        for (int x = -20; x <= 20; x += 4) cairo_line_to(cr, x, level + ((x / 4) % 2 ? 0.8 : -0.8));
        cairo_line_to(cr, 20, 12);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_radial(0, -7, 4, 0, -7, 15);
        cairo_pattern_add_color_stop_rgba(p, 0, 0.2, 0.55, 0.95, 0.7);
        cairo_pattern_add_color_stop_rgba(p, 0.8, 0.25, 0.6, 1.0, 0.5);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.6, 0.85, 1.0, 0.0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_move_to(cr, -20, level);
        for (int x = -20; x <= 20; x += 4) cairo_line_to(cr, x, level + ((x / 4) % 2 ? 0.8 : -0.8));
        stroke_px(cr, hex(0xe0f8ff), 1.0, 0.8);
        cairo_restore(cr);
    }
    Dice dice(30 + f);
    for (int i = 0; i < 2 + f; i++)
        bubble(cr, dice.range(-6, 8), -10 - 3 * i - 2 * f + dice.range(-1, 1), 1.0 + dice.unit() * 1.5);
}

void burned(cairo_t* cr, int f) {
    // Flames climb her; she chars black and falls to ash.
    VuLook look;
    look.eyes_shut = f >= 1;
    if (f < 4) tinted_vu(cr, look, hex(0x20100c), std::fmin(1.0, 0.3 * f));
    if (f == 4) {
        ellipse_path(cr, 0, -1.2, 6, 1.8);
        shade(cr, hex(0x3a3034), -6, -3, 12, 3, 0.7);
        smoke(cr, 0, -5, 2.5, 0.7);
    }
    const double height[5] = {6, 11, 16, 12, 5};
    for (int i = -2; i <= 2; i++) {
        flame_tongue(cr, i * 2.6, 0, 4.2, height[f] * (1 - 0.12 * std::abs(i)),
                     (f % 2 ? 0.8 : -0.8) * (i % 2 ? 1 : -1));
    }
    if (f == 3) smoke(cr, 2, -16, 2.5, 0.6);
}

void electrocuted(cairo_t* cr, int f) {
    // A bolt through her: flashes between her outline and her bones.
    const bool xray = f == 1 || f == 3;
    Dice dice(90 + f);
    if (f < 4) {
        glow(cr, 0.5, -8, 14, hex(0xfff26a), xray ? 0.9 : 0.5);
    }
    VuLook look;
    look.eyes_shut = true;
    look.arm = -2.8;
    if (xray) {
        tinted_vu(cr, look, hex(0x201830), 0.95);
        // Bones: skull, spine, ribs, limbs.
        circle_path(cr, 0.7, -11.4, 2.1);
        stroke_px(cr, hex(0xffffff), 0.9);
        cairo_move_to(cr, 0.4, -9);
        cairo_line_to(cr, 0.1, -4.5);
        for (int r = 0; r < 3; r++) {
            cairo_move_to(cr, -1.6, -8 + 1.2 * r);
            cairo_line_to(cr, 2.0, -8 + 1.2 * r);
        }
        cairo_move_to(cr, 0, -4.4);
        cairo_line_to(cr, -0.9, -1);
        cairo_move_to(cr, 0, -4.4);
        cairo_line_to(cr, 1.2, -1);
        stroke_px(cr, hex(0xffffff), 0.8);
    } else {
        tinted_vu(cr, look, hex(0x2a2420), f == 4 ? 0.75 : 0.1);
    }
    if (f == 4) {
        smoke(cr, 1, -15, 2.2, 0.7);
        return;
    }
    bolt_path(cr, -4 + f, -20, 1, -6, 5, 1.6, dice);
    stroke_px(cr, hex(0xfff8a0), 2.0);
    bolt_path(cr, -4 + f, -20, 1, -6, 5, 0.0, dice);
    for (int i = 0; i < 3; i++) {
        const double a = dice.range(0, 2 * M_PI);
        bolt_path(cr, 0.5 + 6 * std::cos(a), -8 + 6 * std::sin(a), 0.5 + 11 * std::cos(a),
                  -8 + 11 * std::sin(a), 3, 1.2, dice);
        stroke_px(cr, hex(0xfff060), 1.0);
    }
}

using FailureDrawer = void (*)(cairo_t* cr, int frame);
constexpr FailureDrawer FAILURES[] = {struck, cut, shocked, drowned, burned, electrocuted};

}  // namespace

// Play draws these at scale 1 where she was: her feet where the walking
// pictures put them, and her figure as large as play shows it, rim and all.
void paint_heroine_failure(const PictureJob& job) {
    cairo_t* cr = job.cr;
    cairo_translate(cr, job.width / 2.0, job.height / 2.0 + 8.0 - WALK_SCALE);
    cairo_push_group(cr);
    cairo_scale(cr, FIGURE_SCALE * WALK_SCALE, FIGURE_SCALE * WALK_SCALE);
    FAILURES[job.variant](cr, job.frame);
    paint_with_rim(cr, cairo_pop_group(cr));
}

// ---- The clear banner --------------------------------------------------------------------

// Nine frames: the three letters drop in one after another with a little bounce,
// then a shine sweeps across and sparkles twinkle. The plate stands whole from
// the first frame and the letters stay inside it.
void paint_clear_banner(const PictureJob& job) {
    cairo_t* cr = job.cr;
    const int f = job.frame;
    static constexpr const char* LETTERS[3] = {"ク", "リ", "ア"};
    const double cx = job.width / 2.0, cy = job.height / 2.0;
    const double plate_w = 300, plate_h = 100;
    const auto plate = [&] {
        rounded_rect_path(cr, cx - plate_w / 2, cy - plate_h / 2, plate_w, plate_h, 24);
    };

    plate();
    const double opacity = std::fmin(0.9, 0.6 + 0.1 * f);
    cairo_pattern_t* band = cairo_pattern_create_linear(0, cy - plate_h / 2, 0, cy + plate_h / 2);
    cairo_pattern_add_color_stop_rgba(band, 0, 0.20, 0.12, 0.40, opacity);
    cairo_pattern_add_color_stop_rgba(band, 1, 0.08, 0.04, 0.18, opacity);
    cairo_set_source(cr, band);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(band);
    stroke_px(cr, hex(0xffd95a), 3.0);

    cairo_save(cr);
    plate();
    cairo_clip(cr);
    const Lettering style = gold_lettering(72, 3, hex(0x3a1a08));
    for (int i = 0; i < 3; i++) {
        const int age = f - i;  // frames since this letter appeared
        if (age < 0) continue;
        const double drop = age == 0 ? -10 : (age == 1 ? 3 : 0);
        const double squash = age == 1 ? 0.92 : 1.0;
        cairo_save(cr);
        cairo_translate(cr, cx + (i - 1) * 86, cy + drop);
        cairo_scale(cr, 1.0 / squash, squash);
        letter(cr, LETTERS[i], 0, 0, style);
        cairo_restore(cr);
    }
    if (f >= 4) {
        // The shine: a slanted light band moving left to right across the word.
        const double sx = cx - 170 + (f - 4) * 85;
        const double band_xy[] = {sx, cy - 55, sx + 30, cy - 55, sx + 6, cy + 55, sx - 24, cy + 55};
        polygon_path(cr, band_xy, 4);
        set_colour(cr, hex(0xffffff), 0.35);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    if (f >= 4) {
        // Sparkles on the plate's rim.
        Dice dice(400 + f);
        for (int i = 0; i < 5; i++) {
            const bool top = i % 2 == 0;
            sparkle(cr, dice.range(cx - 140, cx + 140),
                    cy + (top ? -plate_h / 2 : plate_h / 2) + dice.range(-3, 3), dice.range(4, 8),
                    hex(0xfff6c0));
        }
    }
}
