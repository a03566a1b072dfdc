// The ordinary enemies, each a creature of its own drawn about its centre at the
// size of its hit circle (radius 25, かりゅう 20). Unless the game always
// mirrors a type, its picture faces left: the game mirrors it to face right.
#include <cmath>

#include "core/world.h"
#include "tools/asset_pack/creature_kit.h"
#include "tools/asset_pack/painters.h"

namespace {

// ショットン: a domed turret whose barrel points up; the game turns it to aim.
void shotton(cairo_t* cr, int) {
    rounded_rect_path(cr, -5, -26, 10, 22, 3);
    shade(cr, hex(0x5a6478), -5, -26, 10, 22, 1.8);
    rounded_rect_path(cr, -7, -27, 14, 5, 2);
    shade(cr, hex(0x3a4256), -7, -27, 14, 5, 1.4);
    circle_path(cr, 0, 4, 19);
    shade_round(cr, hex(0x6c8cc8), 0, 4, 19, 2.0);
    eye(cr, 0, 4, 8, 0, -0.6);
    ellipse_path(cr, 0, 20, 18, 4);
    shade(cr, hex(0x404860), -18, 16, 36, 8, 1.6);
}

// ランチャード: a cannon on wheels with an angry eye, barrel to the left.
void launchard(cairo_t* cr, int) {
    rounded_rect_path(cr, -27, -9, 26, 14, 4);
    shade(cr, hex(0x505868), -27, -9, 26, 14, 1.8);
    ellipse_path(cr, -26, -2, 3, 7);
    shade(cr, hex(0x2a2e38), -29, -9, 6, 14, 1.4);
    rounded_rect_path(cr, -12, -18, 34, 30, 10);
    shade(cr, hex(0x3f9a5c), -12, -18, 34, 30, 2.0);
    angry_eye(cr, 2, -5, 6, 0.5, hex(0xd02020));
    for (int i = 0; i < 2; i++) {
        const double x = -4 + i * 20;
        circle_path(cr, x, 15, 8);
        shade_round(cr, hex(0x6a5040), x, 15, 8, 1.6);
        circle_path(cr, x, 15, 2.5);
        set_colour(cr, hex(0x2a1c14));
        cairo_fill(cr);
    }
}

// かりゅう: a little fire dragon breathing to the left (radius 20).
void karyuu(cairo_t* cr, int) {
    const Rgb body = hex(0xd8482a);
    // Tail and wing behind the body.
    cairo_move_to(cr, 8, 6);
    cairo_curve_to(cr, 18, 8, 22, 0, 21, -8);
    cairo_curve_to(cr, 18, -2, 14, 2, 8, -1);
    cairo_close_path(cr);
    shade(cr, body, 8, -8, 14, 16, 1.6);
    cairo_move_to(cr, 2, -6);
    cairo_curve_to(cr, 6, -20, 16, -20, 18, -14);
    cairo_curve_to(cr, 12, -13, 10, -8, 6, -4);
    cairo_close_path(cr);
    shade(cr, hex(0xf0a040), 2, -20, 16, 16, 1.4);
    ellipse_path(cr, 2, 4, 12, 11);
    shade_round(cr, body, 2, 4, 12, 1.8);
    ellipse_path(cr, 2, 8, 7, 6);
    set_colour(cr, hex(0xffd08a));
    cairo_fill(cr);
    // Head with snout to the left and two small horns.
    ellipse_path(cr, -9, -6, 10, 8);
    shade_round(cr, body, -9, -6, 10, 1.8);
    const double horn[] = {-6, -13, -3, -19, -1, -12};
    polygon_path(cr, horn, 3);
    fill_outlined(cr, hex(0xfff0c0), 1.2);
    eye(cr, -10, -8, 3, -0.7, 0);
    cairo_move_to(cr, -18, -2);
    cairo_line_to(cr, -12, -1);
    stroke_px(cr, hex(0x3a0a04), 1.2);
    glow(cr, -20, -2, 6, hex(0xffc040), 0.8);
    for (int i = 0; i < 2; i++) {
        ellipse_path(cr, -3 + i * 9, 14, 3, 2.2);
        fill_outlined(cr, darker(body, 0.2), 1.2);
    }
}

// くもぱち: a thundercloud that crackles; four frames of sparks and puffing.
void kumopachi(cairo_t* cr, int frame) {
    const double puff = frame % 2 ? 1.0 : 0.0;
    cloud(cr, 0, 0, 22 + puff, 15 + puff, hex(0x8a8ea8), 5);
    angry_eye(cr, -9, -2, 4.5, -0.4, hex(0xffe030));
    angry_eye(cr, 4, -2, 4.5, -0.4, hex(0xffe030));
    cairo_move_to(cr, -6, 7);
    cairo_curve_to(cr, -3, 10, 1, 10, 3, 7);
    stroke_px(cr, hex(0x2a2438), 1.4);
    Dice dice(900 + frame);
    for (int i = 0; i < 2; i++) {
        const double x = dice.range(-16, 14);
        bolt(cr, x, 12, x + dice.range(-5, 5), 27, 3, dice);
    }
}

// コルフィ: a dart-shaped critter; its beak points where the game aims it.
void korufi_body(cairo_t* cr, Rgb base) {
    dart_path(cr, 1.0);
    shade(cr, base, -27, -18, 53, 36, 2.0);
    cairo_move_to(cr, -6, 9);
    cairo_curve_to(cr, 0, 4, 8, 4, 12, 8);
    stroke_px(cr, darker(base, 0.4), 1.2);
    angry_eye(cr, -9, -3, 5, 0.45, hex(0x202040));
}

void korufi(cairo_t* cr, int) {
    korufi_body(cr, hex(0x4ab8e0));
}
void korufi_o(cairo_t* cr, int) {
    korufi_body(cr, hex(0x7a60d8));
}

// ハグルマン: a grinning gear; the game spins it.
void haguruman(cairo_t* cr, int) {
    star_path(cr, 0, 0, 25, 19, 10, 0);
    shade_round(cr, hex(0xb0a070), 0, 0, 25, 2.0);
    circle_path(cr, 0, 0, 14);
    shade_round(cr, hex(0xd8c890), 0, 0, 14, 1.4);
    angry_eye(cr, -5, -3, 4, 0.4, hex(0x402010));
    angry_eye(cr, 5, -3, 4, -0.4, hex(0x402010));
    cairo_move_to(cr, -6, 5);
    cairo_line_to(cr, 6, 5);
    stroke_px(cr, hex(0x402010), 1.6);
    for (int i = -1; i <= 1; i++) {
        cairo_move_to(cr, i * 3, 4);
        cairo_line_to(cr, i * 3, 6.5);
        stroke_px(cr, hex(0x402010), 0.8);
    }
}

// バグムシ: a beetle.
void bugmushi(cairo_t* cr, int) {
    for (int i = -1; i <= 1; i++) {
        cairo_move_to(cr, i * 8, 6);
        cairo_line_to(cr, i * 10 - 4, 22);
        stroke_px(cr, hex(0x201810), 2.0);
    }
    ellipse_path(cr, 2, 2, 20, 15);
    shade_round(cr, hex(0x3a7a4a), 2, 2, 20, 2.0);
    cairo_move_to(cr, 2, -13);
    cairo_line_to(cr, 2, 17);
    stroke_px(cr, hex(0x10281a), 1.4);
    circle_path(cr, -18, 0, 8);
    shade_round(cr, hex(0x24402c), -18, 0, 8, 1.6);
    eye(cr, -20, -2, 3, -0.6, 0);
}

// バグアシ: a long-legged spider bug.
void bugashi(cairo_t* cr, int) {
    for (int i = 0; i < 4; i++) {
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, side * (10 + i * 4), -10 + i * 3);
            cairo_line_to(cr, side * (14 + i * 3), 18 + i);
            stroke_px(cr, hex(0x3a2430), 2.0);
        }
    }
    circle_path(cr, 0, -2, 12);
    shade_round(cr, hex(0x8a3a6a), 0, -2, 12, 1.8);
    eye(cr, -5, -4, 3.5, -0.5, 0.2);
    eye(cr, 4, -4, 3.5, -0.5, 0.2);
}

// イカルケンシ: an angry little swordsman; three frames raise and swing the blade.
void ikarukenshi(cairo_t* cr, int frame) {
    const Rgb armour = hex(0x9aa4b8);
    const double swing[3] = {-0.4, -1.2, 0.5};
    // Sword arm behind the body when raised.
    cairo_save(cr);
    cairo_translate(cr, -8, -2);
    cairo_rotate(cr, swing[frame]);
    rounded_rect_path(cr, -2, -30, 4, 28, 1.5);
    shade(cr, hex(0xe8eef8), -2, -30, 4, 28, 1.4);
    rounded_rect_path(cr, -6, -3, 12, 3, 1);
    shade(cr, hex(0xc0a040), -6, -3, 12, 3, 1.2);
    cairo_restore(cr);
    rounded_rect_path(cr, -11, -4, 22, 22, 6);
    shade(cr, hex(0x3a4a8a), -11, -4, 22, 22, 1.8);
    circle_path(cr, 0, -12, 11);
    shade_round(cr, armour, 0, -12, 11, 1.8);
    rounded_rect_path(cr, -9, -14, 14, 5, 2);
    set_colour(cr, hex(0x1a1a28));
    cairo_fill(cr);
    angry_eye(cr, -4, -11.5, 2.5, 0.5, hex(0xff4020));
    // Crest.
    cairo_move_to(cr, 0, -23);
    cairo_curve_to(cr, 8, -30, 14, -24, 12, -18);
    stroke_px(cr, hex(0xd03030), 3.0);
    for (int i = 0; i < 2; i++) {
        rounded_rect_path(cr, -9 + i * 11, 17, 8, 6, 2);
        shade(cr, hex(0x2a2a3a), -9 + i * 11, 17, 8, 6, 1.2);
    }
}

// ウチアイ: a squat mortar creature. Frames 0-2 idle, 3-4 firing upward.
void uchiai(cairo_t* cr, int frame) {
    const bool firing = frame >= 3;
    const double squash = firing ? (frame == 3 ? 0.88 : 1.06) : 1.0 + 0.03 * (frame % 2);
    cairo_save(cr);
    cairo_scale(cr, 1 / squash, squash);
    rounded_rect_path(cr, -7, -27, 14, 20, 3);
    shade(cr, hex(0x5a4a3a), -7, -27, 14, 20, 1.8);
    ellipse_path(cr, 0, -26, 8, 3);
    shade(cr, hex(0x2a2018), -8, -29, 16, 6, 1.4);
    ellipse_path(cr, 0, 6, 21, 16);
    shade_round(cr, hex(0xd89a48), 0, 6, 21, 2.0);
    eye(cr, -8, 3, 5, -0.4, -0.5);
    eye(cr, 7, 3, 5, -0.4, -0.5);
    cairo_restore(cr);
    if (firing) {
        glow(cr, 0, -30, 12, hex(0xffe080), 0.9);
        star_path(cr, 0, -30, 9, 4, 6, frame * 0.3);
        fill_outlined(cr, hex(0xfff0b0), 1.0);
    }
}

// ハコマスター: a living box; the lid lifts and drops over three frames.
void hakomaster(cairo_t* cr, int frame) {
    const double lift[3] = {0, 4, 8};
    const Rgb wood = hex(0xb87a3a);
    rounded_rect_path(cr, -20, -8, 40, 30, 3);
    shade(cr, wood, -20, -8, 40, 30, 2.0);
    for (int i = 0; i < 2; i++) {
        cairo_move_to(cr, -20, 2 + i * 10);
        cairo_line_to(cr, 20, 2 + i * 10);
        stroke_px(cr, darker(wood, 0.5), 1.0);
    }
    // The dark gap under the lid with eyes peering out.
    rounded_rect_path(cr, -18, -10 - lift[frame], 36, lift[frame] + 3, 1);
    set_colour(cr, hex(0x140a08));
    cairo_fill(cr);
    if (frame > 0) {
        circle_path(cr, -6, -7 - lift[frame] / 2, 1.8);
        circle_path(cr, 6, -7 - lift[frame] / 2, 1.8);
        set_colour(cr, hex(0xfff060));
        cairo_fill(cr);
    }
    rounded_rect_path(cr, -23, -18 - lift[frame], 46, 9, 3);
    shade(cr, darker(wood, 0.15), -23, -18 - lift[frame], 46, 9, 2.0);
    angry_eye(cr, -8, 9, 4.5, 0.4, hex(0x2060c0));
    angry_eye(cr, 8, 9, 4.5, -0.4, hex(0x2060c0));
}

}  // namespace

// Ordinary creatures by type; bosses come from bosses.cpp through the same table.
const CreatureEntry* ordinary_creature(int type) {
    static constexpr CreatureEntry ENTRIES[] = {
        {ENEMY_SHOTTON, 25, shotton},
        {ENEMY_LAUNCHARD, 25, launchard},
        {ENEMY_KARYUU, 20, karyuu},
        {ENEMY_KUMOPACHI, 25, kumopachi},
        {ENEMY_KORUFI, 25, korufi},
        {13, 25, bugmushi},  // バグムシ
        {14, 25, bugashi},   // バグアシ
        {ENEMY_HAGURUMAN, 25, haguruman},
        {16, 25, korufi_o},  // コルフィオ
        {ENEMY_IKARUKENSHI, 25, ikarukenshi},
        {ENEMY_UCHIAI, 25, uchiai},
        {ENEMY_HAKOMASTER, 25, hakomaster},
    };
    for (const CreatureEntry& entry : ENTRIES) {
        if (entry.type == type) return &entry;
    }
    return nullptr;
}

void draw_creature(cairo_t* cr, int type, int frame) {
    const CreatureEntry* entry = ordinary_creature(type);
    if (!entry) entry = boss_creature(type);
    if (entry) entry->draw(cr, frame);
}

int creature_radius(int type) {
    const CreatureEntry* entry = ordinary_creature(type);
    if (!entry) entry = boss_creature(type);
    return entry ? entry->radius : 25;
}

void paint_creature(const PictureJob& job) {
    cairo_translate(job.cr, job.width / 2.0, job.height / 2.0);
    draw_creature(job.cr, job.variant, job.frame);
}
