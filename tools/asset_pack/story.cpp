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

// The ending writes white captions from the top down to about y 140: a dusk
// band there keeps them off pale clouds, snow and the moon.
void caption_shade(cairo_t* cr, double w) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 200);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.02, 0.02, 0.08, 0.7);
    cairo_pattern_add_color_stop_rgba(p, 0.7, 0.02, 0.02, 0.08, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.02, 0.02, 0.08, 0);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, 0, w, 200);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void ring_of_tokens(cairo_t* cr, double cx, double cy, double rx, double ry, double scale) {
    for (int kind = 0; kind < NUIKA_KIND_COUNT; kind++) {
        const double a = -M_PI / 2 + kind * 2 * M_PI / NUIKA_KIND_COUNT;
        token_at(cr, kind, cx + rx * std::cos(a), cy + ry * std::sin(a), scale);
    }
}

}  // namespace

// The heroine faces the month's boss; the top of the picture is shaded for the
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
    caption_shade(cr, job.width);
}

// Each portrait has a pose of its own, with the nuika where it matters to it
// (in kind order).
struct PortraitPose {
    double x, feet_y, scale;
    double turn;  // radians about her feet
    bool facing_left;
    double stride, arm, bob;
    bool eyes_shut;
    double token_x, token_y, token_scale;
};

constexpr PortraitPose POSES[NUIKA_KIND_COUNT] = {
    {140, 262, 14, 0, false, 0.2, -0.5, 0, false, 140, 302, 1.6},      // アシバ: standing on it
    {125, 345, 18, -0.22, false, -0.4, -2.9, 0, false, 220, 100, 1.3},  // ゴーストタン: startled
    {100, 345, 18, 0.05, false, 1.0, -1.4, 0, false, 210, 235, 1.5},   // スウジ: behind her shield
    {85, 328, 18, 0.35, false, 1.0, -1.6, 0, false, 212, 280, 1.7},    // ロック: pushing it
    {150, 40, 16, M_PI, true, 0.5, -2.4, 0, false, 70, 318, 1.2},      // グラビール: upside down
    {125, 300, 17, -0.12, false, -1.0, -3.0, 1.0, false, 222, 92, 1.2},  // ファイアール: leaping
    {175, 345, 18, 0, true, 0.3, -2.7, 0, false, 78, 96, 1.4},         // ビリガー: holding it high
    {140, 345, 17, 0, false, 0, -2.9, 0, true, 140, 74, 1.5},          // アマモリ: under it, at rest
};

// The heroine with one of her nuika, on the kind's colour.
void paint_portrait(const PictureJob& job) {
    cairo_t* cr = job.cr;
    const Rgb colour = nuika_colour(job.variant);
    const PortraitPose& pose = POSES[job.variant];
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, job.height);
    const Rgb top = lighter(colour, 0.45), bottom = darker(colour, 0.45);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    // Soft rays behind the token.
    for (int i = 0; i < 12; i++) {
        const double a = i * M_PI / 6;
        cairo_move_to(cr, pose.token_x, pose.token_y);
        cairo_line_to(cr, pose.token_x + 400 * std::cos(a), pose.token_y + 400 * std::sin(a));
        cairo_line_to(cr, pose.token_x + 400 * std::cos(a + 0.2), pose.token_y + 400 * std::sin(a + 0.2));
        cairo_close_path(cr);
        set_colour(cr, hex(0xffffff), 0.12);
        cairo_fill(cr);
    }
    VuLook look;
    look.element = job.variant == NUIKA_FIREARU   ? ELEMENT_FIRE
                   : job.variant == NUIKA_BIRIGA  ? ELEMENT_THUNDER
                   : job.variant == NUIKA_AMAMORI ? ELEMENT_WATER
                                                  : ELEMENT_NONE;
    look.stride = pose.stride;
    look.arm = pose.arm;
    look.bob = pose.bob;
    look.eyes_shut = pose.eyes_shut;
    token_at(cr, job.variant, pose.token_x, pose.token_y, pose.token_scale);
    cairo_save(cr);
    cairo_translate(cr, pose.x, pose.feet_y);
    cairo_rotate(cr, pose.turn);
    cairo_scale(cr, pose.facing_left ? -pose.scale : pose.scale, pose.scale);
    draw_vu(cr, look);
    cairo_restore(cr);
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
