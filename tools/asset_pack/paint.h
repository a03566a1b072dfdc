// The house style of the pack: soft-shaded vector shapes with dark outlines, and
// the few helpers every picture is drawn with.
#pragma once

#include <cairo.h>

#include <cstdint>

struct Rgb {
    double r, g, b;
};

Rgb hex(uint32_t rgb);
Rgb mix(Rgb a, Rgb b, double t);  // t = 0 gives a, 1 gives b
Rgb lighter(Rgb c, double t);     // towards white
Rgb darker(Rgb c, double t);      // towards black

void set_colour(cairo_t* cr, Rgb c, double alpha = 1.0);

// A small seeded generator, so every run draws the same scatter of stars and leaves.
struct Dice {
    uint64_t state;
    explicit Dice(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint32_t next();
    double unit();  // 0 <= u < 1
    double range(double lo, double hi);
};

// ---- Paths -------------------------------------------------------------------------

void ellipse_path(cairo_t* cr, double cx, double cy, double rx, double ry);
void circle_path(cairo_t* cr, double cx, double cy, double r);
void rounded_rect_path(cairo_t* cr, double x, double y, double w, double h, double r);
// A closed polygon through n points given as x0, y0, x1, y1, ...
void polygon_path(cairo_t* cr, const double* xy, int n);
// A star or gear outline: n points alternating between two radii.
void star_path(cairo_t* cr, double cx, double cy, double r_outer, double r_inner, int points, double turn);

// A water drop with its tip at (cx, top), its round bottom at `bottom`, half as
// wide as `half_width` at its widest.
void drop_path(cairo_t* cr, double cx, double top, double bottom, double half_width);

// ---- Filling with the house shading ------------------------------------------------

// Fills the current path with a light-to-dark gradient lit from the upper left of
// the box (x, y, w, h), then strokes a dark outline `outline_px` device pixels wide.
// The path is consumed.
void shade(cairo_t* cr, Rgb base, double x, double y, double w, double h, double outline_px);
// The same for a round body: a radial highlight towards the upper left.
void shade_round(cairo_t* cr, Rgb base, double cx, double cy, double r, double outline_px);
// Flat fill and outline.
void fill_outlined(cairo_t* cr, Rgb base, double outline_px);
// The dark outline colour a base colour gets.
Rgb outline_of(Rgb base);
// Strokes the current path `px` device pixels wide whatever the transformation.
void stroke_px(cairo_t* cr, Rgb c, double px, double alpha = 1.0);

// A soft round glow (additive-looking halo) of colour c fading to nothing at r.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);

// A pair of cartoon eyes looking in direction (lx, ly) (each -1..1).
void eye(cairo_t* cr, double cx, double cy, double r, double lx, double ly);
// An angry eye: the white clipped by a slanted lid.
void angry_eye(cairo_t* cr, double cx, double cy, double r, double slant, Rgb iris);

// ---- Lettering ---------------------------------------------------------------------

enum Face { FACE_GOTHIC, FACE_MINCHO };

struct Lettering {
    Face face = FACE_GOTHIC;
    double size = 16;  // pixels
    bool bold = true;
    bool vertical = false;  // top to bottom, one character per line
    Rgb fill{1, 1, 1};
    bool gradient = false;  // fill from `fill` at the top to `fill_bottom`
    Rgb fill_bottom{1, 1, 1};
    Rgb edge{0, 0, 0};
    double edge_px = 0;    // outline width; 0 for none
    double fit_width = 0;  // shrink the text to fit these, when nonzero
    double fit_height = 0;
};

// Gold lettering with a dark edge, for titles and banners.
Lettering gold_lettering(double size, double edge_px, Rgb edge);

// Draws UTF-8 text centred on (cx, cy). Returns the drawn width.
double letter(cairo_t* cr, const char* text, double cx, double cy, const Lettering& style);
