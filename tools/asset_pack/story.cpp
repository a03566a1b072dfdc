// The endings' pictures: a story picture per boss of the year, the heroine's
// portraits with each nuika, and the last picture.
#include <cmath>

#include "core/world.h"
#include "tools/asset_pack/painters.h"

namespace {

struct StoryScene {
    int month;
    int boss;  // 0: the heroine alone with her nuika
};

// Story pictures 1 to 13 ("vua1.jpg" .. "vua12.jpg", "vua12a.jpg").
constexpr StoryScene STORIES[14] = {
    {},
    {1, 0},                     // the year is over
    {2, BOSS_PEJON},            // February
    {3, BOSS_GUROU},            // March
    {4, BOSS_VEIL},             // April
    {5, BOSS_GARGOYLE},         // May
    {6, BOSS_HAGANEINU},        // June
    {7, BOSS_OUSENKA},          // July
    {8, BOSS_SHINIGAMI_GOD},    // August
    {9, BOSS_RITARUJIO},        // September
    {10, BOSS_WATABACHIBACHI},  // October
    {11, BOSS_KORUFI_ZETA},     // November
    {12, BOSS_YOTA},            // December, the bud
    {12, BOSS_AGANASAKU},       // December, in bloom
};

void heroine_at(cairo_t* cr, double x, double feet_y, double scale, const VuLook& look) {
    cairo_save(cr);
    cairo_translate(cr, x, feet_y);
    cairo_scale(cr, scale, scale);
    draw_vu(cr, look);
    cairo_restore(cr);
}

void token_at(cairo_t* cr, int kind, double cx, double cy, double scale) {
    cairo_save(cr);
    cairo_translate(cr, cx - 25 * scale, cy - 25 * scale);
    cairo_scale(cr, scale, scale);
    draw_nuika_token(cr, kind, 0);
    cairo_restore(cr);
}

void vignette(cairo_t* cr, double w, double h) {
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, h * 0.35, w / 2, h / 2, h * 0.85);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.55);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

void ring_of_tokens(cairo_t* cr, double cx, double cy, double rx, double ry, double scale) {
    for (int kind = 0; kind < NUIKA_KIND_COUNT; kind++) {
        const double a = -M_PI / 2 + kind * 2 * M_PI / NUIKA_KIND_COUNT;
        token_at(cr, kind, cx + rx * std::cos(a), cy + ry * std::sin(a), scale);
    }
}

}  // namespace

// The heroine faces the month's boss; the top of the picture stays calm for the
// caption the ending writes there.
void paint_story(const PictureJob& job) {
    cairo_t* cr = job.cr;
    const StoryScene& scene = STORIES[job.variant + job.frame];
    draw_month_scenery(cr, scene.month);
    VuLook look;
    if (scene.boss == 0) {
        look.arm = -2.4;
        heroine_at(cr, 320, 430, 13, look);
        ring_of_tokens(cr, 320, 250, 220, 130, 0.9);
    } else {
        look.stride = 0.6;
        look.arm = -1.0;
        heroine_at(cr, 150, 440, 10, look);
        const double radius = creature_radius(scene.boss);
        const double scale = std::fmin(2.2, 150.0 / radius);
        cairo_save(cr);
        cairo_translate(cr, 450, 450 - radius * scale);
        cairo_scale(cr, scale, scale);
        draw_creature(cr, scene.boss, 0);
        cairo_restore(cr);
    }
    vignette(cr, job.width, job.height);
}

// The heroine beside one of her nuika, on the kind's colour.
void paint_portrait(const PictureJob& job) {
    cairo_t* cr = job.cr;
    const Rgb colour = nuika_colour(job.variant);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, job.height);
    const Rgb top = lighter(colour, 0.45), bottom = darker(colour, 0.45);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    // Soft rays behind her.
    for (int i = 0; i < 12; i++) {
        const double a = i * M_PI / 6;
        cairo_move_to(cr, 140, 170);
        cairo_line_to(cr, 140 + 400 * std::cos(a), 170 + 400 * std::sin(a));
        cairo_line_to(cr, 140 + 400 * std::cos(a + 0.2), 170 + 400 * std::sin(a + 0.2));
        cairo_close_path(cr);
        set_colour(cr, hex(0xffffff), 0.12);
        cairo_fill(cr);
    }
    VuLook look;
    look.element = job.variant == NUIKA_FIREARU   ? ELEMENT_FIRE
                   : job.variant == NUIKA_BIRIGA  ? ELEMENT_THUNDER
                   : job.variant == NUIKA_AMAMORI ? ELEMENT_WATER
                                                  : ELEMENT_NONE;
    look.arm = -2.0;
    heroine_at(cr, 110, 340, 19, look);
    token_at(cr, job.variant, 210, 120, 1.5);
    cairo_rectangle(cr, 3, 3, job.width - 6, job.height - 6);
    stroke_px(cr, hex(0xfff4d0), 3);
}

// The last picture: the heroine at the year's dawn, all her nuika round her.
void paint_last_portrait(const PictureJob& job) {
    cairo_t* cr = job.cr;
    draw_month_scenery(cr, 1);
    glow(cr, 320, 260, 200, hex(0xfff0c0), 0.5);
    VuLook look;
    look.arm = -2.6;
    look.eyes_shut = true;
    heroine_at(cr, 320, 420, 17, look);
    ring_of_tokens(cr, 320, 250, 250, 160, 1.1);
    vignette(cr, job.width, job.height);
}
