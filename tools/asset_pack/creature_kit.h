// Parts the creature drawings share, and the creature table.
#pragma once

#include <cairo.h>

#include "tools/asset_pack/paint.h"

using CreatureDrawer = void (*)(cairo_t* cr, int frame);

struct CreatureEntry {
    int type;    // enemy type, the row of its pictures
    int radius;  // its hit radius in the game
    CreatureDrawer draw;
};

const CreatureEntry* ordinary_creature(int type);  // nullptr for bosses
const CreatureEntry* boss_creature(int type);      // nullptr for ordinary types

// A puffy cloud of `puffs` round lobes in the ellipse rx x ry about (cx, cy).
void cloud(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb base, int puffs);
// The same shape as a path, for clouds filled another way.
void cloud_path(cairo_t* cr, double cx, double cy, double rx, double ry, int puffs);
// The dart body of the コルフィ kind, nose at the left, about 53 x 36 times `scale`.
void dart_path(cairo_t* cr, double scale);
// A jagged bolt from (x0, y0) to (x1, y1): a yellow glow line with a white core.
void bolt(cairo_t* cr, double x0, double y0, double x1, double y1, int steps, Dice& dice);
// The bolt's path only (no stroke).
void bolt_path(cairo_t* cr, double x0, double y0, double x1, double y1, int steps, double jitter, Dice& dice);
