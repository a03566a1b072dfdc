// The thirteen bosses, drawn about their centres at the size of their hit circles
// (radius 50 to 130). Pictures the game mirrors by facing look left.
#include <cmath>

#include "core/world.h"
#include "tools/asset_pack/creature_kit.h"
#include "tools/asset_pack/painters.h"

namespace {

// 裏vu: the heroine's shadow double, twelve times her size, in a dark aura.
void uravu(cairo_t* cr, int frame) {
    // The aura's radius, 130, matches the size listed for this boss in boss_creature.
    glow(cr, 0, 0, 130, hex(0x8a20c0), 0.55);
    // STRIDE is indexed by frame, so only frames 0–3 are valid. The legs go through centre,
    // forward, centre and back.
    static constexpr double STRIDE[4] = {0, 1, 0, -1};
    VuLook look;
    look.dark = true;
    look.stride = STRIDE[frame];
    // The arm swings against the stride at half its size.
    look.arm = -0.5 * STRIDE[frame];
    // The body bobs only on frame 2.
    look.bob = frame == 2 ? 0.4 : 0;
    // save and restore keep the translate and scale from reaching the sparkles drawn afterwards.
    cairo_save(cr);
    cairo_translate(cr, 0, 100);
    // The 13.5 scale is applied about a point 100 below the centre.
    cairo_scale(cr, 13.5, 13.5);
    draw_vu(cr, look);
    cairo_restore(cr);
    // Each frame gets its own seed, so its sparkles form a scatter of their own.
    Dice dice(810 + frame);
    for (int i = 0; i < 10; i++) {
        // The sparkles lie in a ring 90 to 125 pixels from the centre, inside the 130-pixel aura.
        const double a = dice.range(0, 2 * M_PI), r = dice.range(90, 125);
        star_path(cr, r * std::cos(a), r * std::sin(a), dice.range(3, 6), 1.2, 4, 0);
        set_colour(cr, hex(0xd080ff), 0.8);
        cairo_fill(cr);
    }
}

// ペジョン: a huge stomping pigeon facing left. Three pictures make its walk.
void pejon(cairo_t* cr, int frame) {
    const Rgb plume = hex(0x8a90a8);
    // step is indexed by frame, so only frames 0–2 are valid. The two feet shift in opposite
    // directions by 0, ±10.
    const double step[3] = {0, -10, 10};
    // Legs.
    for (int i = 0; i < 2; i++) {
        // The left foot moves by step and the right by −step, which gives a stride of 20 pixels on
        // frames 1 and 2.
        const double x = (i == 0 ? -16 : 16) + (i == 0 ? step[frame] : -step[frame]);
        cairo_move_to(cr, (i == 0 ? -12 : 12), 40);
        cairo_line_to(cr, x, 72);
        stroke_px(cr, hex(0x6a1a10), 7);
        // The same leg line is laid again, narrower and lighter, over the dark 7-pixel stroke.
        cairo_move_to(cr, (i == 0 ? -12 : 12), 40);
        cairo_line_to(cr, x, 72);
        stroke_px(cr, hex(0xe06048), 4);
        // Three toes fan out to the left of each foot. The outer two reach 2 pixels lower than the
        // middle one.
        for (int t = -1; t <= 1; t++) {
            cairo_move_to(cr, x, 72);
            cairo_line_to(cr, x - 10 + t * 3, 76 + std::abs(t) * 2);
            stroke_px(cr, hex(0xe06048), 3);
        }
    }
    // Tail and body.
    const double tail[] = {40, 10, 78, -6, 76, 18, 44, 34};
    polygon_path(cr, tail, 4);
    shade(cr, darker(plume, 0.3), 40, -6, 38, 40, 2.5);
    ellipse_path(cr, 6, 10, 52, 40);
    shade_round(cr, plume, 6, 10, 52, 2.5);
    // Wing.
    cairo_move_to(cr, -6, -4);
    cairo_curve_to(cr, 30, -20, 60, 0, 50, 26);
    cairo_curve_to(cr, 30, 30, 4, 20, -6, -4);
    cairo_close_path(cr);
    shade(cr, darker(plume, 0.15), -6, -20, 60, 50, 2.0);
    for (int i = 0; i < 3; i++) {
        cairo_move_to(cr, 20 + i * 10, 2 + i * 4);
        cairo_line_to(cr, 36 + i * 6, 16 + i * 4);
        stroke_px(cr, hex(0x3a3e52), 2.0);
    }
    // Iridescent neck and head with a fierce eye and beak.
    ellipse_path(cr, -30, -10, 22, 24);
    // The neck gradient runs from upper left to lower right.
    cairo_pattern_t* p = cairo_pattern_create_linear(-50, -30, -10, 10);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.45, 0.75, 0.55);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.55, 0.35, 0.7);
    cairo_set_source(cr, p);
    // fill_preserve keeps the neck path for the outline drawn after it.
    cairo_fill_preserve(cr);
    // The pattern can be released once it is set as the source, because cairo holds its own
    // reference.
    cairo_pattern_destroy(p);
    stroke_px(cr, hex(0x1c1c30), 2.5);
    circle_path(cr, -36, -34, 20);
    shade_round(cr, plume, -36, -34, 20, 2.5);
    angry_eye(cr, -42, -38, 7, 0.5, hex(0xff7010));
    // The beak is a triangle whose tip reaches 74 pixels left of centre.
    const double beak[] = {-54, -34, -74, -28, -54, -24};
    polygon_path(cr, beak, 3);
    shade(cr, hex(0xf0c040), -74, -34, 20, 10, 2.0);
}

// グロウ: a bulbous pod plant whose mouth (to the left) lobs spreading shells.
void gurou(cairo_t* cr, int) {
    const Rgb skin = hex(0x6a9a3a);
    for (int i = 0; i < 3; i++) {
        // Roots leave at 0.15π, 0.5π and 0.85π. Their cosines send them right, straight down and
        // left.
        const double a = M_PI * (0.15 + 0.35 * i);
        cairo_move_to(cr, 0, 40);
        cairo_curve_to(cr, 40 * std::cos(a), 60, 70 * std::cos(a), 50, 78 * std::cos(a) * 0.9, 72);
        stroke_px(cr, hex(0x2a4018), 6);
    }
    ellipse_path(cr, 8, 4, 62, 56);
    shade_round(cr, skin, 8, 4, 62, 3.0);
    for (int i = 0; i < 5; i++) {
        // Five ribs lie 20 apart. Their heights run 30, 40, 50, 40, 30, shortest at the edges.
        ellipse_path(cr, 8 + (i - 2) * 20, 4, 6, 50 - std::abs(i - 2) * 10);
        set_colour(cr, darker(skin, 0.2), 0.45);
        cairo_fill(cr);
    }
    // Leaf crown.
    for (int i = 0; i < 5; i++) {
        // Five leaves fan from straight up in steps of 0.45 radians.
        const double a = -M_PI / 2 + (i - 2) * 0.45;
        cairo_save(cr);
        // Each leaf is placed 50 pixels from the body centre (8, 4) and rotated to point outward.
        cairo_translate(cr, 8 + 50 * std::cos(a), 4 + 50 * std::sin(a));
        cairo_rotate(cr, a + M_PI / 2);
        ellipse_path(cr, 0, -14, 7, 16);
        shade(cr, hex(0x90c850), -7, -30, 14, 32, 2.0);
        cairo_restore(cr);
    }
    // The mouth: a dark tube pointing left.
    ellipse_path(cr, -52, 10, 14, 20);
    shade(cr, darker(skin, 0.3), -66, -10, 28, 40, 2.5);
    // A smaller dark oval inside the tube forms the mouth's opening.
    ellipse_path(cr, -60, 10, 7, 13);
    set_colour(cr, hex(0x1a0a10));
    cairo_fill(cr);
    angry_eye(cr, -20, -18, 10, 0.4, hex(0xff4020));
    angry_eye(cr, 14, -18, 10, 0.2, hex(0xff4020));
}

// ヴェール: a ghostly veiled dancer whose trailing veil streams to the right.
void veil(cairo_t* cr, int) {
    glow(cr, 0, 0, 88, hex(0xc0a0ff), 0.4);
    cairo_move_to(cr, -40, -20);
    cairo_curve_to(cr, -20, -70, 40, -70, 56, -20);
    cairo_curve_to(cr, 80, 20, 70, 60, 82, 76);
    // Five scallops form the hem, 26 apart from x 56 to −48, with their points alternating between
    // heights 70 and 60.
    for (int i = 0; i < 5; i++) {
        const double x = 82 - (i + 1) * 26;
        cairo_curve_to(cr, x + 18, 60, x + 8, 76, x, 70 - (i % 2) * 10);
    }
    cairo_curve_to(cr, -56, 40, -56, 10, -40, -20);
    cairo_close_path(cr);
    // The gradient runs top to bottom, from nearly opaque pale to a darker, more transparent
    // violet.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, -70, 0, 80);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.92, 0.88, 1.0, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.55, 0.4, 0.85, 0.75);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    stroke_px(cr, hex(0x3a2060), 2.5);
    // Four fold lines run down the body, each a little wider spaced lower down.
    for (int i = 0; i < 4; i++) {
        cairo_move_to(cr, -30 + i * 22, -30);
        cairo_curve_to(cr, -34 + i * 24, 10, -26 + i * 26, 40, -30 + i * 28, 66);
        stroke_px(cr, hex(0x8a70c0), 1.5, 0.6);
    }
    // A masked face looking left.
    ellipse_path(cr, -14, -18, 26, 20);
    shade_round(cr, hex(0x2a1840), -14, -18, 26, 2.0);
    angry_eye(cr, -26, -20, 7, 0.4, hex(0x60f0ff));
    angry_eye(cr, -4, -20, 7, -0.1, hex(0x60f0ff));
    star_path(cr, -14, -50, 10, 4, 5, 0);
    fill_outlined(cr, hex(0xffe070), 2.0);
}

// ガーゴイル: a horned stone gargoyle with spread wings, facing left.
void gargoyle(cairo_t* cr, int) {
    const Rgb stone = hex(0x7a7488);
    // side = −1 and +1 mirror one wing shape by multiplying every x.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, side * 16, -20);
        cairo_curve_to(cr, side * 50, -80, side * 84, -60, side * 80, -10);
        cairo_line_to(cr, side * 64, -22);
        cairo_line_to(cr, side * 56, 4);
        cairo_line_to(cr, side * 40, -14);
        cairo_line_to(cr, side * 22, 10);
        cairo_close_path(cr);
        // fmin picks the wing's left edge on either side: −84 for the left wing and 16 for the
        // right, both 68 wide.
        shade(cr, darker(stone, 0.2), std::fmin(side * 84, side * 16), -80, 68, 90, 2.5);
    }
    ellipse_path(cr, 0, 20, 36, 44);
    shade_round(cr, stone, 0, 20, 36, 2.5);
    for (int i = 0; i < 3; i++) {
        cairo_move_to(cr, -14, 10 + i * 12);
        cairo_line_to(cr, 14, 10 + i * 12);
        stroke_px(cr, darker(stone, 0.4), 1.5);
    }
    circle_path(cr, -6, -30, 26);
    shade_round(cr, stone, -6, -30, 26, 2.5);
    // The horns are mirrored the same way about the head's centre at x −6.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, -6 + side * 14, -50);
        cairo_curve_to(cr, -6 + side * 20, -66, -6 + side * 30, -72, -6 + side * 36, -70);
        cairo_curve_to(cr, -6 + side * 28, -62, -6 + side * 24, -54, -6 + side * 22, -44);
        cairo_close_path(cr);
        // Here fmin gives −36 or 14 as the horn's left edge.
        shade(cr, hex(0xe8dcc0), -6 + std::fmin(side * 14, side * 36), -72, 24, 30, 2.0);
    }
    angry_eye(cr, -18, -32, 7, 0.5, hex(0xff3030));
    angry_eye(cr, 4, -32, 7, -0.3, hex(0xff3030));
    cairo_move_to(cr, -24, -14);
    cairo_line_to(cr, 6, -14);
    stroke_px(cr, hex(0x1a1420), 2.5);
    // Four fangs hang 7 pixels apart under the mouth line at y −14.
    for (int i = 0; i < 4; i++) {
        const double fang[] = {-20.0 + i * 7, -14, -17.0 + i * 7, -8, -14.0 + i * 7, -14};
        polygon_path(cr, fang, 3);
        fill_outlined(cr, hex(0xffffff), 1.0);
    }
    for (int side = -1; side <= 1; side += 2) {
        ellipse_path(cr, side * 18, 64, 12, 7);
        shade(cr, darker(stone, 0.2), side * 18 - 12, 57, 24, 14, 2.0);
    }
}

// ハガネイヌ: a riveted steel dog, head to the left.
void haganeinu(cairo_t* cr, int) {
    const Rgb steel = hex(0x9aa6b8);
    // Four legs stand 16 pixels apart under the body.
    for (int i = 0; i < 4; i++) {
        rounded_rect_path(cr, -30 + i * 16, 18, 9, 28, 3);
        shade(cr, darker(steel, 0.25), -30 + i * 16, 18, 9, 28, 1.8);
    }
    cairo_move_to(cr, 34, -4);
    cairo_curve_to(cr, 48, -16, 54, -30, 50, -40);
    stroke_px(cr, hex(0x2a3040), 6);
    rounded_rect_path(cr, -34, -14, 72, 38, 16);
    shade(cr, steel, -34, -14, 72, 38, 2.5);
    // Five rivets lie in a row 13 pixels apart along the body's top.
    for (int i = 0; i < 5; i++) {
        circle_path(cr, -22 + i * 13, -6, 2);
        shade_round(cr, hex(0xe0e6f0), -22 + i * 13, -6, 2, 0.8);
    }
    // Head with a jaw of steel teeth.
    rounded_rect_path(cr, -54, -34, 38, 30, 10);
    shade(cr, steel, -54, -34, 38, 30, 2.5);
    const double ear[] = {-28, -34, -18, -50, -16, -30};
    polygon_path(cr, ear, 3);
    shade(cr, darker(steel, 0.2), -28, -50, 12, 20, 2.0);
    angry_eye(cr, -38, -24, 5, 0.5, hex(0xff2020));
    // A dark jaw strip is drawn first, so the teeth drawn next sit over it.
    rounded_rect_path(cr, -56, -12, 24, 8, 3);
    set_colour(cr, hex(0x1a1c24));
    cairo_fill(cr);
    // Four teeth lie 5.5 pixels apart, pointing down from the jaw's top edge.
    for (int i = 0; i < 4; i++) {
        const double tooth[] = {-54.0 + i * 5.5, -12, -51.0 + i * 5.5, -7, -48.0 + i * 5.5, -12};
        polygon_path(cr, tooth, 3);
        fill_outlined(cr, hex(0xf0f4ff), 0.8);
    }
    circle_path(cr, -55, -26, 3);
    set_colour(cr, hex(0x1a1c24));
    cairo_fill(cr);
}

// オウセンカ: a balsam flower whose petals turn across four frames.
void ousenka(cairo_t* cr, int frame) {
    // The turn grows by π/14 per frame, up to 3π/14 on frame 3.
    const double turn = frame * M_PI / 14;
    for (int i = 0; i < 6; i++) {
        cairo_save(cr);
        // Six petals lie 60° apart, all rotated by the frame's turn.
        cairo_rotate(cr, turn + i * M_PI / 3);
        ellipse_path(cr, 0, -48, 20, 30);
        shade(cr, i % 2 ? hex(0xf05a8a) : hex(0xff7aa0), -20, -78, 40, 60, 2.5);
        cairo_restore(cr);
    }
    for (int i = 0; i < 6; i++) {
        // The studs turn twice as fast as the petals and are offset by 30° so they fall between
        // them.
        const double a = turn * 2 + i * M_PI / 3 + M_PI / 6;
        star_path(cr, 60 * std::cos(a), 60 * std::sin(a), 8, 6, 8, 0);
        shade_round(cr, hex(0xb0a070), 60 * std::cos(a), 60 * std::sin(a), 8, 1.4);
    }
    circle_path(cr, 0, 0, 30);
    shade_round(cr, hex(0xffd040), 0, 0, 30, 2.5);
    eye(cr, -10, -4, 7, -0.5, 0);
    eye(cr, 10, -4, 7, -0.5, 0);
    // In cairo's y-down space an arc from 0.2 to π − 0.2 runs through the bottom, which draws a
    // smile.
    cairo_arc(cr, 0, 8, 10, 0.2, M_PI - 0.2);
    stroke_px(cr, hex(0x6a2010), 2.5);
}

// 死神ゴッド: a hooded reaper god with a scythe; its cloak ripples.
void shinigami(cairo_t* cr, int frame) {
    const Rgb cloak = hex(0x2a2440);
    // Scythe behind.
    cairo_move_to(cr, 40, 76);
    cairo_line_to(cr, 30, -70);
    stroke_px(cr, hex(0x3a2414), 6);
    cairo_move_to(cr, 30, -70);
    // The blade sweeps left from the top of the pole to x −70.
    cairo_curve_to(cr, -10, -88, -54, -70, -70, -40);
    cairo_curve_to(cr, -40, -60, 0, -64, 30, -54);
    cairo_close_path(cr);
    shade(cr, hex(0xd8dce8), -70, -88, 100, 48, 2.0);
    cairo_move_to(cr, -40, -40);
    cairo_curve_to(cr, -50, 10, -60, 50, -62, 74);
    // The hem zigzags through five points 24 apart. (i + frame) % 2 decides which points rise, so
    // consecutive frames swap them and the cloak ripples.
    for (int i = 0; i < 5; i++) {
        const double x = -62 + (i + 1) * 24;
        cairo_line_to(cr, x - 12, 60 + ((i + frame) % 2) * 10);
        cairo_line_to(cr, x, 76);
    }
    cairo_curve_to(cr, 58, 40, 50, 0, 40, -40);
    cairo_curve_to(cr, 30, -80, -30, -80, -40, -40);
    cairo_close_path(cr);
    shade(cr, cloak, -62, -80, 124, 156, 2.5);
    // A dark oval forms the shadow inside the hood behind the skull.
    ellipse_path(cr, -4, -34, 24, 26);
    set_colour(cr, hex(0x0a0610));
    cairo_fill(cr);
    // Skull face in the hood.
    ellipse_path(cr, -6, -34, 16, 18);
    shade_round(cr, hex(0xeae4d4), -6, -34, 16, 2.0);
    circle_path(cr, -12, -36, 5);
    circle_path(cr, 1, -36, 5);
    set_colour(cr, hex(0x1a0a14));
    cairo_fill(cr);
    // Small red pupils are drawn inside the dark sockets.
    circle_path(cr, -12, -36, 1.8);
    circle_path(cr, 1, -36, 1.8);
    set_colour(cr, hex(0xff3a50));
    cairo_fill(cr);
    for (int i = 0; i < 4; i++) {
        cairo_move_to(cr, -14 + i * 5, -24);
        cairo_line_to(cr, -14 + i * 5, -19);
        stroke_px(cr, hex(0x3a2a30), 1.2);
    }
    // A bony hand on the staff.
    circle_path(cr, 34, 6, 8);
    shade_round(cr, hex(0xeae4d4), 34, 6, 8, 1.8);
}

// リタルジオ: an armoured artillery beast with its cannon at the left; three
// frames pump the recoil piston.
void ritarujio(cairo_t* cr, int frame) {
    const Rgb armour = hex(0x6a5a8a);
    // Frames 0–2 give a recoil of 0, 3 and 6 pixels. It pushes the barrel right into the body and
    // the piston down.
    const double recoil = frame * 3;
    rounded_rect_path(cr, -78 + recoil, -14, 50, 28, 8);
    shade(cr, hex(0x4a4658), -78 + recoil, -14, 50, 28, 2.5);
    ellipse_path(cr, -76 + recoil, 0, 6, 12);
    set_colour(cr, hex(0x140e18));
    cairo_fill(cr);
    for (int i = 0; i < 3; i++) {
        rounded_rect_path(cr, -40 + i * 34, 40, 22, 30, 6);
        shade(cr, darker(armour, 0.3), -40 + i * 34, 40, 22, 30, 2.0);
    }
    ellipse_path(cr, 8, 6, 62, 48);
    shade_round(cr, armour, 8, 6, 62, 2.5);
    for (int i = 0; i < 4; i++) {
        // Arcs from −2.4 to −0.8 radians lie on the upper side of the body in cairo's y-down
        // space.
        cairo_arc(cr, 8, 6, 30 + i * 8, -2.4, -0.8);
        stroke_px(cr, lighter(armour, 0.25), 2.0, 0.6);
    }
    circle_path(cr, -18, -8, 14);
    shade_round(cr, hex(0xffe070), -18, -8, 14, 2.0);
    circle_path(cr, -20, -8, 6);
    set_colour(cr, hex(0x200a10));
    cairo_fill(cr);
    rounded_rect_path(cr, 30, -56 + recoil, 12, 26, 3);
    shade(cr, hex(0xb0b0c0), 30, -56 + recoil, 12, 26, 1.8);
    // The glow follows the piston top, so it moves with the recoil.
    glow(cr, 36, -60 + recoil, 10, hex(0xff9a40), 0.7);
}

// ワタバチバチ: a great cotton cloud full of crackling static.
void watabachibachi(cairo_t* cr, int) {
    glow(cr, 0, 0, 124, hex(0xfff4a0), 0.35);
    cloud(cr, 0, 0, 112, 80, hex(0xf4f0ff), 7);
    for (int i = 0; i < 14; i++) {
        const double a = i * 2 * M_PI / 14;
        // Fourteen puffs lie round an ellipse 70 wide and 42 tall, centred 8 pixels below the
        // origin.
        circle_path(cr, 70 * std::cos(a), 8 + 42 * std::sin(a), 10);
        set_colour(cr, hex(0xffffff), 0.6);
        cairo_fill(cr);
    }
    ellipse_path(cr, -3, 8, 62, 40);
    set_colour(cr, hex(0x5a5a8a), 0.85);
    cairo_fill(cr);
    angry_eye(cr, -30, -4, 14, -0.35, hex(0x2a4ad0));
    angry_eye(cr, 24, -4, 14, 0.35, hex(0x2a4ad0));
    cairo_move_to(cr, -22, 30);
    // The mouth zigzags in 7-pixel steps, dropping 6 pixels on every other point.
    for (int i = 0; i <= 6; i++) cairo_line_to(cr, -22 + i * 7, 30 + (i % 2 ? 6 : 0));
    stroke_px(cr, hex(0xfff0a0), 3);
    // The seed is fixed and the frame is ignored, so every picture gets the same six bolts.
    Dice dice(909);
    for (int i = 0; i < 6; i++) {
        const double a = dice.range(0, 2 * M_PI);
        // Each bolt runs out from an inner ellipse (60 × 40) to an outer one (112 × 88) along one
        // random angle.
        bolt(cr, 60 * std::cos(a), 40 * std::sin(a), 112 * std::cos(a), 88 * std::sin(a), 4, dice);
    }
}

// コルフィゼータ: a giant armoured dart creature; its fins beat over four frames.
void korufi_zeta(cairo_t* cr, int frame) {
    const Rgb base = hex(0x2a8ac0);
    // Frames 0–3 give flaps of about 0, 14, 0 and −14.
    const double flap = std::sin(frame * M_PI / 2) * 14;
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 20, side * 30);
        cairo_curve_to(cr, 60, side * (70 + flap), 110, side * (100 + flap), 120, side * (80 + flap));
        cairo_curve_to(cr, 90, side * 60, 70, side * 40, 60, side * 20);
        cairo_close_path(cr);
        // fmin gives the upper edge of the fin's box for either side, since side flips the sign of
        // every y.
        shade(cr, hex(0x60d0f0), 20, std::fmin(side * 30, side * (100 + flap)), 100, 80, 2.5);
    }
    // The shade box that follows is fixed and does not change with the 4.7 passed here.
    dart_path(cr, 4.7);
    shade(cr, base, -127, -85, 249, 170, 3.0);
    for (int i = 0; i < 4; i++) {
        cairo_arc(cr, -20 + i * 30, 0, 40, -1.0, 1.0);
        stroke_px(cr, darker(base, 0.35), 2.5);
    }
    star_path(cr, -40, -50, 16, 8, 3, 0);
    fill_outlined(cr, hex(0xffd040), 2.0);
    angry_eye(cr, -66, -12, 16, 0.45, hex(0xff3030));
    cairo_move_to(cr, -110, 14);
    cairo_curve_to(cr, -90, 30, -70, 30, -56, 22);
    stroke_px(cr, hex(0x0a2a40), 3);
}

// The bud shared by ヨタ and the sleeping アガナサク: closed petals round a face,
// `open` from 0 (shut) to 1 (about to bloom).
void bud(cairo_t* cr, double open, double sway, bool asleep) {
    // The bud keeps the same leaves, stem and petal colours for ヨタ and for the waking pictures.
    const Rgb leaf = hex(0x3a8a4a), petal = hex(0xb04ad0);
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, side * 30, 90);
        cairo_rotate(cr, side * 0.9);
        ellipse_path(cr, 0, -30, 22, 46);
        shade(cr, leaf, -22, -76, 44, 92, 2.5);
        cairo_restore(cr);
    }
    cairo_move_to(cr, 0, 128);
    cairo_line_to(cr, 0, 70);
    stroke_px(cr, hex(0x1a4a22), 12);
    // Only the petals, glow and face sway; the leaves and stem stay upright.
    cairo_save(cr);
    cairo_rotate(cr, sway);
    const int petals = 5;
    for (int i = 0; i < petals; i++) {
        // With i from 0 to 4 the petals spread at steps of 0.22 radians when shut and 0.57 when
        // open = 1.
        const double spread = (i - (petals - 1) / 2.0) * (0.22 + 0.35 * open);
        cairo_save(cr);
        cairo_translate(cr, 0, 60);
        cairo_rotate(cr, spread);
        // Each petal narrows by 12 pixels per radian of spread, so the outer ones are slimmer.
        ellipse_path(cr, 0, -66, 40 - std::abs(spread) * 12, 76);
        shade(cr, i % 2 ? petal : lighter(petal, 0.15), -40, -142, 80, 152, 3.0);
        cairo_restore(cr);
    }
    // The glow appears only above open = 0.2. At 0.4 it has radius 20 and strength 0.36.
    if (open > 0.2) glow(cr, 0, -30, 50 * open, hex(0xfff0a0), 0.9 * open);
    // A sleeping bud gets closed-eye arcs instead of open eyes.
    if (asleep) {
        for (int side = -1; side <= 1; side += 2) {
            cairo_arc(cr, side * 18, -6, 9, 0.3, M_PI - 0.3);
            stroke_px(cr, hex(0x2a0a30), 3.0);
        }
    } else {
        angry_eye(cr, -18, -8, 12, 0.4, hex(0xffe030));
        angry_eye(cr, 18, -8, 12, -0.4, hex(0xffe030));
    }
    cairo_restore(cr);
}

// ヨタ: the bud monster, swaying over three frames.
void yota(cairo_t* cr, int frame) {
    // open = 0.1 stays below the glow threshold. Frames 0–2 sway by −0.06, 0 and 0.06.
    bud(cr, 0.1, (frame - 1) * 0.06, false);
}

// アガナサク: the full bloom, a crowned demon flower; its petals pulse.
void aganasaku(cairo_t* cr, int frame) {
    // The pulse stretches the petals by up to 4 %.
    const double pulse = 1 + 0.04 * std::sin(frame * M_PI / 2);
    glow(cr, 0, 0, 130, hex(0xff60a0), 0.4);
    for (int ring = 0; ring < 2; ring++) {
        for (int i = 0; i < 8; i++) {
            cairo_save(cr);
            // The inner ring is offset by π/8 to sit between the outer petals, and both rings
            // creep round by 0.04 per frame.
            cairo_rotate(cr, i * M_PI / 4 + ring * M_PI / 8 + frame * 0.04);
            // The inner ring's petals are shorter and narrower and lie closer to the centre.
            ellipse_path(cr, 0, -(70 - ring * 22) * pulse, 30 - ring * 6, (56 - ring * 12) * pulse);
            shade(cr, ring ? hex(0xff5a8a) : hex(0xa02ad0), -30, -126, 60, 112, 3.0);
            cairo_restore(cr);
        }
    }
    circle_path(cr, 0, 0, 42);
    shade_round(cr, hex(0xffd040), 0, 0, 42, 3.0);
    angry_eye(cr, -16, -2, 11, 0.5, hex(0xc01030));
    angry_eye(cr, 16, -2, 11, -0.5, hex(0xc01030));
    cairo_move_to(cr, -16, 20);
    for (int i = 0; i <= 8; i++) cairo_line_to(cr, -16 + i * 4, 20 + (i % 2 ? 5 : 0));
    stroke_px(cr, hex(0x4a0a10), 2.5);
    // Crown.
    const double crown[] = {-24, -36, -20, -58, -10, -44, 0, -64, 10, -44, 20, -58, 24, -36};
    polygon_path(cr, crown, 7);
    shade(cr, hex(0xffe070), -24, -64, 48, 28, 2.5);
}

}  // namespace

// The sleeping アガナサク (variant 0) and the five pictures of its waking, each
// drawn over the first: the bud opens a little more in each.
void paint_waking_bud(const PictureJob& job) {
    // Creature drawings are centred on the origin, so this moves the origin to the picture's
    // middle.
    cairo_translate(job.cr, job.width / 2.0, job.height / 2.0);
    // Variant 0 is shut and asleep, and variants 1–5 open 0.2 to 1.0. The glow begins only at
    // variant 2, since 0.2 is not above the threshold.
    bud(job.cr, job.variant / 5.0, 0, job.variant == 0);
}

// A static table pairs each boss type with its size and its painter. A linear search returns a
// pointer into that table, which lasts as long as the program, or nullptr for a type not listed.
const CreatureEntry* boss_creature(int type) {
    static constexpr CreatureEntry ENTRIES[] = {
        {BOSS_URAVU, 130, uravu},
        {BOSS_PEJON, 80, pejon},
        {BOSS_GUROU, 80, gurou},
        {BOSS_VEIL, 80, veil},
        {BOSS_GARGOYLE, 80, gargoyle},
        {BOSS_HAGANEINU, 50, haganeinu},
        {BOSS_OUSENKA, 80, ousenka},
        {BOSS_SHINIGAMI_GOD, 80, shinigami},
        {BOSS_RITARUJIO, 80, ritarujio},
        {BOSS_WATABACHIBACHI, 120, watabachibachi},
        {BOSS_KORUFI_ZETA, 130, korufi_zeta},
        {BOSS_YOTA, 130, yota},
        {BOSS_AGANASAKU, 130, aganasaku},
    };
    for (const CreatureEntry& entry : ENTRIES) {
        if (entry.type == type) return &entry;
    }
    return nullptr;
}
