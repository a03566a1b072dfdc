// The eight nuika: tokens of 50 x 50 with their own colour and emblem, and the
// paper cards the HUD shows with the kind's picture and name.
#include <cmath>

#include "core/world.h"
#include "tools/asset_pack/painters.h"

namespace {

struct NuikaLook {
    const char* name;
    uint32_t colour;
};

// Kind order: footing, ghost, number shield, rock, gravity, fire, thunder, water.
constexpr NuikaLook LOOKS[NUIKA_KIND_COUNT] = {
    {"アシバ", 0x6fae3c},        // green-topped wooden footing
    {"ゴーストタン", 0x8a62e8},  // violet ghost with a blade
    {"スウジ", 0x2bb8b0},        // teal shield showing a number
    {"ロック", 0x8c8a90},        // grey boulder
    {"グラビール", 0xd04cc0},    // magenta gravity arrows
    {"ファイアール", 0xe8502a},  // red flame
    {"ビリガー", 0xf2c21e},      // yellow lightning
    {"アマモリ", 0x2f86e0},      // blue raindrop
};

const Rgb EMBLEM = hex(0xfdf8ec);

// The rounded token all kinds but the footing and the rock share.
void token_frame(cairo_t* cr, Rgb base) {
    rounded_rect_path(cr, 2.5, 2.5, 45, 45, 9);
    shade(cr, base, 2, 2, 46, 46, 2.2);
    rounded_rect_path(cr, 6, 6, 38, 38, 6);
    stroke_px(cr, lighter(base, 0.45), 1.2, 0.7);
}

void emblem_fill(cairo_t* cr, Rgb kind_colour) {
    cairo_fill_preserve(cr);
    stroke_px(cr, outline_of(kind_colour), 1.8);
}

void footing(cairo_t* cr, int) {
    // Planks under a strip of grass.
    rounded_rect_path(cr, 2.5, 6, 45, 41.5, 5);
    shade(cr, hex(0xb07a44), 2, 6, 46, 42, 2.2);
    for (int i = 1; i < 4; i++) {
        cairo_move_to(cr, 5, 6 + i * 10.5);
        cairo_line_to(cr, 45, 6 + i * 10.5);
        stroke_px(cr, hex(0x6a4420), 1.2);
    }
    for (int i = 0; i < 4; i++) {
        circle_path(cr, 8 + (i % 2) * 34, 12 + i * 10.5, 1.2);
        set_colour(cr, hex(0x5a3818));
        cairo_fill(cr);
    }
    cairo_move_to(cr, 2.5, 12);
    for (int x = 0; x <= 9; x++) cairo_line_to(cr, 2.5 + x * 5, x % 2 ? 14 : 9);
    cairo_line_to(cr, 47.5, 4);
    cairo_line_to(cr, 2.5, 4);
    cairo_close_path(cr);
    shade(cr, hex(0x6fc040), 2, 2, 46, 12, 1.8);
}

void ghost(cairo_t* cr, int frame) {
    const Rgb base = hex(LOOKS[NUIKA_GHOSTTAN].colour);
    token_frame(cr, darker(base, 0.25));
    const double bob = std::sin(frame * M_PI / 2) * 2;
    cairo_save(cr);
    cairo_translate(cr, 0, bob);
    // A sheet-ghost with a wavy hem.
    cairo_move_to(cr, 13, 38);
    cairo_curve_to(cr, 11, 20, 16, 10, 25, 10);
    cairo_curve_to(cr, 34, 10, 39, 20, 37, 38);
    for (int i = 0; i < 4; i++) {
        const double x = 37 - (i + 1) * 6;
        cairo_curve_to(cr, x + 4, 34 + (frame + i) % 2 * 2, x + 2, 41, x, 37);
    }
    cairo_close_path(cr);
    set_colour(cr, EMBLEM, 0.95);
    emblem_fill(cr, base);
    ellipse_path(cr, 21, 22, 2, 3);
    ellipse_path(cr, 29, 22, 2, 3);
    set_colour(cr, hex(0x301848));
    cairo_fill(cr);
    cairo_restore(cr);
    // Its blade, glinting on alternate frames.
    cairo_move_to(cr, 36, 35 + bob);
    cairo_line_to(cr, 45, 10 + bob);
    stroke_px(cr, hex(0x2a1840), 4.2);
    cairo_move_to(cr, 36, 35 + bob);
    cairo_line_to(cr, 45, 10 + bob);
    stroke_px(cr, frame % 2 ? hex(0xffffff) : hex(0xc8d4f0), 2.2);
}

void number_shield(cairo_t* cr, int frame) {
    const Rgb base = hex(LOOKS[NUIKA_SUUJI].colour);
    token_frame(cr, base);
    // A hexagonal shield with a number that counts round.
    cairo_new_sub_path(cr);
    for (int i = 0; i < 6; i++) {
        const double a = i * M_PI / 3 + M_PI / 6;
        cairo_line_to(cr, 25 + 17 * std::cos(a), 25 + 17 * std::sin(a));
    }
    cairo_close_path(cr);
    set_colour(cr, EMBLEM);
    emblem_fill(cr, base);
    static constexpr const char* DIGITS[4] = {"1", "2", "3", "4"};
    Lettering digit;
    digit.size = 22;
    digit.fill = darker(base, 0.35);
    letter(cr, DIGITS[frame], 25, 25.5, digit);
    // Orbiting tick marks make the frames read as a turning dial.
    for (int i = 0; i < 3; i++) {
        const double a = frame * M_PI / 6 + i * 2 * M_PI / 3;
        circle_path(cr, 25 + 21 * std::cos(a), 25 + 21 * std::sin(a), 1.6);
        set_colour(cr, hex(0xe8fffc));
        cairo_fill(cr);
    }
}

void rock(cairo_t* cr, int) {
    const double outline[] = {4, 14, 12, 4, 30, 3, 44, 9, 47, 26, 44, 44, 28, 47, 8, 45, 3, 30};
    polygon_path(cr, outline, 9);
    shade(cr, hex(LOOKS[NUIKA_ROCK].colour), 3, 3, 44, 44, 2.2);
    // Facets and a crack.
    cairo_move_to(cr, 12, 4);
    cairo_line_to(cr, 18, 18);
    cairo_line_to(cr, 4, 30);
    cairo_move_to(cr, 18, 18);
    cairo_line_to(cr, 36, 22);
    cairo_line_to(cr, 44, 9);
    cairo_move_to(cr, 36, 22);
    cairo_line_to(cr, 28, 47);
    stroke_px(cr, hex(0x4a484e), 1.3);
    cairo_move_to(cr, 22, 30);
    cairo_line_to(cr, 26, 34);
    cairo_line_to(cr, 24, 40);
    stroke_px(cr, hex(0x2a282e), 1.0);
    ellipse_path(cr, 14, 11, 4, 2);
    set_colour(cr, hex(0xffffff), 0.35);
    cairo_fill(cr);
}

void arrow_shape(cairo_t* cr, double cx, double tip_y, double dir) {
    // An arrow pointing up (dir -1) or down (dir 1) with its tip at tip_y.
    const double h = 13 * -dir;
    const double xy[] = {cx,       tip_y,           cx + 7,   tip_y + h * 0.55, cx + 2.5, tip_y + h * 0.55,
                         cx + 2.5, tip_y + h,       cx - 2.5, tip_y + h,        cx - 2.5, tip_y + h * 0.55,
                         cx - 7,   tip_y + h * 0.55};
    polygon_path(cr, xy, 7);
}

void gravity(cairo_t* cr, int frame) {
    const Rgb base = hex(LOOKS[NUIKA_GRAVIRU].colour);
    token_frame(cr, base);
    const double shift = frame * 1.5;
    cairo_save(cr);
    rounded_rect_path(cr, 6, 6, 38, 38, 6);
    cairo_clip(cr);
    arrow_shape(cr, 17, 9 + shift, -1);
    set_colour(cr, EMBLEM);
    emblem_fill(cr, base);
    arrow_shape(cr, 33, 41 - shift, 1);
    set_colour(cr, EMBLEM);
    emblem_fill(cr, base);
    cairo_restore(cr);
    circle_path(cr, 25, 25, 4.5);
    shade_round(cr, hex(0x40104a), 25, 25, 4.5, 1.2);
}

void flame(cairo_t* cr, int frame) {
    const Rgb base = hex(LOOKS[NUIKA_FIREARU].colour);
    token_frame(cr, base);
    const double lean = (frame % 2 ? 1.5 : -1.5), tall = frame == 2 ? 3 : 0;
    cairo_move_to(cr, 25, 41);
    cairo_curve_to(cr, 13, 41, 12, 30, 16, 24);
    cairo_curve_to(cr, 18, 28, 20, 28, 20, 27);
    cairo_curve_to(cr, 18, 18, 24 + lean, 13 - tall, 27 + lean, 8 - tall);
    cairo_curve_to(cr, 28, 16, 36, 20, 35, 30);
    cairo_curve_to(cr, 35, 37, 31, 41, 25, 41);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 41, 0, 8);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.95, 0.6);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 1.0, 0.8, 0.25);
    cairo_pattern_add_color_stop_rgb(p, 1, 1.0, 0.55, 0.15);
    cairo_set_source(cr, p);
    emblem_fill(cr, base);
    cairo_pattern_destroy(p);
    ellipse_path(cr, 25, 34, 4, 5);
    set_colour(cr, hex(0xffffff), 0.8);
    cairo_fill(cr);
}

void lightning(cairo_t* cr, int frame) {
    const Rgb base = hex(LOOKS[NUIKA_BIRIGA].colour);
    token_frame(cr, darker(base, 0.1));
    const double bolt[] = {28, 6, 14, 27, 23, 27, 19, 44, 36, 20, 27, 20, 32, 6};
    polygon_path(cr, bolt, 7);
    set_colour(cr, frame % 2 ? hex(0xffffff) : hex(0xfffbd0));
    emblem_fill(cr, base);
    // Sparks jump to a new corner every frame.
    for (int i = 0; i < 2; i++) {
        const double a = frame * 1.7 + i * M_PI;
        const double x = 25 + 15 * std::cos(a), y = 25 + 15 * std::sin(a);
        cairo_move_to(cr, x - 3, y - 2);
        cairo_line_to(cr, x, y + 1);
        cairo_line_to(cr, x - 1, y - 1);
        cairo_line_to(cr, x + 3, y + 2);
        stroke_px(cr, hex(0xffffff), 1.4);
    }
}

void raindrop(cairo_t* cr, int frame) {
    const Rgb base = hex(LOOKS[NUIKA_AMAMORI].colour);
    token_frame(cr, base);
    drop_path(cr, 25, 7, 41, 11);
    set_colour(cr, hex(0xe4f4ff));
    emblem_fill(cr, base);
    ellipse_path(cr, 20.5, 30, 2, 4);
    set_colour(cr, hex(0xffffff));
    cairo_fill(cr);
    // A small drip falling below the big drop, lower each frame.
    const double y = 34 + frame * 2.5;
    circle_path(cr, 38, y, 2);
    set_colour(cr, hex(0xe4f4ff), 1.0 - frame * 0.2);
    cairo_fill(cr);
}

using TokenDrawer = void (*)(cairo_t* cr, int frame);
constexpr TokenDrawer TOKENS[NUIKA_KIND_COUNT] = {footing, ghost, number_shield, rock,
                                                  gravity, flame, lightning,     raindrop};

}  // namespace

Rgb nuika_colour(int kind) {
    return hex(LOOKS[kind].colour);
}
const char* nuika_name(int kind) {
    return LOOKS[kind].name;
}

void draw_nuika_token(cairo_t* cr, int kind, int frame) {
    TOKENS[kind](cr, frame);
}

void paint_nuika(const PictureJob& job) {
    draw_nuika_token(job.cr, job.variant, job.frame);
}

// A card read at a glance: the kind's colour band with its token on top, then
// a pale window low on the left where the HUD writes the count in large black
// figures; the colour runs down the right edge beside it. No name: the colour
// and the token say which kind it is.
void paint_nuika_card(const PictureJob& job) {
    cairo_t* cr = job.cr;
    const Rgb colour = nuika_colour(job.variant);
    const double w = job.width, h = job.height;
    rounded_rect_path(cr, 1, 1, w - 2, h - 2, 5);
    shade(cr, colour, 0, 0, w, h, 1.8);
    rounded_rect_path(cr, 4, 27, w - 11, h - 31, 3);
    shade(cr, hex(0xfbf4e0), 4, 27, w - 11, h - 31, 1.2);
    cairo_save(cr);
    cairo_translate(cr, w / 2 - 12, 2);
    cairo_scale(cr, 0.48, 0.48);
    draw_nuika_token(cr, job.variant, 0);
    cairo_restore(cr);
}
