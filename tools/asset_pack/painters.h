// Every painter of the pack, and the figures several pictures share (the heroine,
// the nuika tokens, the creatures and the month scenery).
#pragma once

#include <cairo.h>

#include "tools/asset_pack/paint.h"
#include "tools/asset_pack/picture_table.h"

// ---- Shared figures ----------------------------------------------------------------

// How the heroine looks in one picture. Drawn with her feet at (0, 0), about 14
// units tall, facing right; scale the context for other sizes.
struct VuLook {
    int element = 0;    // dress colours: none, fire, thunder, water
    double stride = 0;  // -1..1: which leg is forward
    double bob = 0;     // body lift while walking
    double arm = 0;     // arm swing angle (radians)
    bool eyes_shut = false;
    bool dark = false;  // the shadow double of the last boss
};
void draw_vu(cairo_t* cr, const VuLook& look);

// A nuika token filling the 50 x 50 box at the origin.
void draw_nuika_token(cairo_t* cr, int kind, int frame);
Rgb nuika_colour(int kind);
const char* nuika_name(int kind);

// An enemy or boss of the given type centred on the origin at its own size.
void draw_creature(cairo_t* cr, int type, int frame);
// The radius the game gives each type (for sizing its picture).
int creature_radius(int type);

// The month scenery (month 1 to 12) filling 640 x 480; used by the play
// backgrounds and the story pictures.
void draw_month_scenery(cairo_t* cr, int month);

// ---- Painters by family ------------------------------------------------------------

void paint_heroine_walk(const PictureJob& job);     // variant: element
void paint_heroine_failure(const PictureJob& job);  // variant: FailureFamily
void paint_clear_banner(const PictureJob& job);

enum FailureFamily { FAIL_STRUCK, FAIL_CUT, FAIL_SHOCKED, FAIL_DROWNED, FAIL_BURNED, FAIL_ELECTROCUTED };

void paint_nuika(const PictureJob& job);       // variant: kind
void paint_nuika_card(const PictureJob& job);  // variant: kind

void paint_creature(const PictureJob& job);    // variant: enemy type
void paint_waking_bud(const PictureJob& job);  // the sleeping アガナサク and its waking frames

enum ShotPicture {
    SHOT_PICTURE_GUN,
    SHOT_PICTURE_GUN_SQUARE,
    SHOT_PICTURE_RITARU_SHELL,
    SHOT_PICTURE_CANNONBALL,
    SHOT_PICTURE_FLAME,
    SHOT_PICTURE_SPINNER,
    SHOT_PICTURE_ICE,
    SHOT_PICTURE_GRAIN,
    SHOT_PICTURE_SPREADER,
    SHOT_PICTURE_KNIFE,
    SHOT_PICTURE_KORU,  // frame: コル1 to コル7
    SHOT_PICTURE_LIGHTNING,
};
void paint_shot(const PictureJob& job);  // variant: ShotPicture

void paint_rock_texture(const PictureJob& job);  // variant: month
void paint_water(const PictureJob& job);
void paint_orb(const PictureJob& job);
void paint_gate(const PictureJob& job);  // variant 0 open (animated), 1 closed
void paint_glass(const PictureJob& job);
void paint_arrow_block(const PictureJob& job);  // variant 0 up, 1 down
void paint_fire(const PictureJob& job);
void paint_thunder(const PictureJob& job);
void paint_lake(const PictureJob& job);

void paint_card_highlight(const PictureJob& job);
void paint_place_cursor(const PictureJob& job);
void paint_time_frame(const PictureJob& job);
void paint_element_icon(const PictureJob& job);  // variant: element

void paint_burst_strip(const PictureJob& job);  // variant 0 defeat burst, 1 soft glow
void paint_katana(const PictureJob& job);

void paint_background(const PictureJob& job);  // variant: month
void paint_title(const PictureJob& job);
void paint_logo(const PictureJob& job);
void paint_splash(const PictureJob& job);

void paint_story(const PictureJob& job);     // variant: story picture 1 to 13 (13 = vua12a)
void paint_portrait(const PictureJob& job);  // variant: nuika kind
void paint_last_portrait(const PictureJob& job);
