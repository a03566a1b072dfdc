// Colours, shapes, shading and lettering shared by every picture of the pack.
#include "tools/asset_pack/paint.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <string>

// Takes each byte of a 0xRRGGBB value as one channel, scaled to 0..1: hex(0xFF8000) gives (1,
// 0.502, 0).
Rgb hex(uint32_t rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}

// Straight linear interpolation per channel with no clamping, so a t outside 0..1 extrapolates
// past a or b.
Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb lighter(Rgb c, double t) {
    return mix(c, {1, 1, 1}, t);
}
Rgb darker(Rgb c, double t) {
    return mix(c, {0, 0, 0}, t);
}

void set_colour(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// Returns the high 32 bits of the multiplied state, the better-mixed half; a state of zero would
// stay zero through the shifts, so the constructor's seeding matters.
uint32_t Dice::next() {
    // xorshift64*, small and the same on every machine.
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return static_cast<uint32_t>((state * 0x2545F4914F6CDD1Dull) >> 32);
}

double Dice::unit() {
    // Dividing by 2^32 keeps the result below 1 even for the largest next() of 4294967295.
    return next() / 4294967296.0;
}
double Dice::range(double lo, double hi) {
    // hi itself is never reached: range(2, 6) with unit() 0.5 gives 4.
    return lo + (hi - lo) * unit();
}

// ---- Paths -------------------------------------------------------------------------

void ellipse_path(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // The save and restore bracket the scale, so the unit circle is stretched to rx by ry while
    // the caller's transformation, which a later stroke width depends on, comes back unchanged.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // A new sub-path keeps the arc from being joined by a line to whatever point the path was at.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void circle_path(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void rounded_rect_path(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    // Corners go clockwise from the top right; cairo_arc draws the straight edges between
    // consecutive arcs itself.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void polygon_path(cairo_t* cr, const double* xy, int n) {
    cairo_new_sub_path(cr);
    // After cairo_new_sub_path the first line_to has no current point and acts as a move_to, so xy
    // must hold 2n values.
    for (int i = 0; i < n; i++) cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
    cairo_close_path(cr);
}

void star_path(cairo_t* cr, double cx, double cy, double r_outer, double r_inner, int points, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * points; i++) {
        // Vertices step by pi / points, alternating outer and inner radius; subtracting pi / 2
        // puts the first outer point straight up, so five points give outer tips every 72 degrees
        // starting at the top.
        const double a = turn + i * M_PI / points - M_PI / 2;
        const double r = (i % 2 == 0) ? r_outer : r_inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void drop_path(cairo_t* cr, double cx, double top, double bottom, double half_width) {
    const double h = bottom - top, w = half_width;
    cairo_move_to(cr, cx, top);
    // Four Bezier curves: down the right side to the widest point at 0.68 of the height, round the
    // bottom, then the mirror image back up to the tip.
    cairo_curve_to(cr, cx + w * 0.18, top + h * 0.2, cx + w, top + h * 0.44, cx + w, top + h * 0.68);
    cairo_curve_to(cr, cx + w, top + h * 0.88, cx + w * 0.55, bottom, cx, bottom);
    cairo_curve_to(cr, cx - w * 0.55, bottom, cx - w, top + h * 0.88, cx - w, top + h * 0.68);
    cairo_curve_to(cr, cx - w, top + h * 0.44, cx - w * 0.18, top + h * 0.2, cx, top);
    cairo_close_path(cr);
}

// ---- Shading -----------------------------------------------------------------------

Rgb outline_of(Rgb base) {
    // Darkens the base 78% towards black, then meets hex(0x140c1c) halfway, so outlines keep a
    // trace of their fill's hue.
    return mix(darker(base, 0.78), hex(0x140c1c), 0.5);
}

void stroke_px(cairo_t* cr, Rgb c, double px, double alpha) {
    double ux = px, uy = 0;
    // Converting the device distance into user units keeps the line px device pixels wide under
    // any scale: with the context scaled by 4, px 2 becomes a user width of 0.5; hypot covers
    // rotated transformations too.
    cairo_device_to_user_distance(cr, &ux, &uy);
    set_colour(cr, c, alpha);
    cairo_set_line_width(cr, std::hypot(ux, uy));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

static void finish_with_outline(cairo_t* cr, Rgb base, double outline_px) {
    if (outline_px > 0) {
        // fill_preserve keeps the path alive for the outline stroke; the caller has already set
        // the fill source.
        cairo_fill_preserve(cr);
        stroke_px(cr, outline_of(base), outline_px);
    } else {
        cairo_fill(cr);
    }
}

void shade(cairo_t* cr, Rgb base, double x, double y, double w, double h, double outline_px) {
    // The gradient axis runs diagonally from 20% across the top edge to 60% across the bottom, so
    // the light falls from the upper left.
    cairo_pattern_t* p = cairo_pattern_create_linear(x + w * 0.2, y, x + w * 0.6, y + h);
    const Rgb top = lighter(base, 0.35), bottom = darker(base, 0.3);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 0.45, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    // The pattern can be destroyed after filling because cairo_set_source holds its own reference.
    finish_with_outline(cr, base, outline_px);
    cairo_pattern_destroy(p);
}

void shade_round(cairo_t* cr, Rgb base, double cx, double cy, double r, double outline_px) {
    // The inner circle sits up and left of centre, giving the highlight; the outer circle reaches
    // 5% beyond r so the darkest stop lands just outside the body.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.05, cx, cy, r * 1.05);
    const Rgb hi = lighter(base, 0.5), low = darker(base, 0.35);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.5, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(p, 1, low.r, low.g, low.b);
    cairo_set_source(cr, p);
    finish_with_outline(cr, base, outline_px);
    cairo_pattern_destroy(p);
}

void fill_outlined(cairo_t* cr, Rgb base, double outline_px) {
    set_colour(cr, base);
    finish_with_outline(cr, base, outline_px);
}

void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    // Alpha falls from its full value at the centre to 45% of it at 0.4 r and to nothing at r.
    cairo_pattern_add_color_stop_rgba(p, 0.4, c.r, c.g, c.b, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    circle_path(cr, cx, cy, r);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void eye(cairo_t* cr, double cx, double cy, double r, double lx, double ly) {
    circle_path(cr, cx, cy, r);
    // The outline keeps at least 0.6 device pixels so tiny eyes still get one: r = 4 gives 1, r =
    // 2 gives 0.6.
    fill_outlined(cr, hex(0xffffff), std::fmax(0.6, r * 0.25));
    // The pupil, of radius 0.55 r, moves 0.4 r along the look direction; the white glint is placed
    // up and left of it.
    circle_path(cr, cx + lx * r * 0.4, cy + ly * r * 0.4, r * 0.55);
    set_colour(cr, hex(0x1a1020));
    cairo_fill(cr);
    circle_path(cr, cx + lx * r * 0.4 - r * 0.2, cy + ly * r * 0.4 - r * 0.22, r * 0.18);
    set_colour(cr, hex(0xffffff));
    cairo_fill(cr);
}

void angry_eye(cairo_t* cr, double cx, double cy, double r, double slant, Rgb iris) {
    // The clip lasts only until cairo_restore, so the brow stroked afterwards is drawn in full
    // above the lid line.
    cairo_save(cr);
    // The lid: everything above a slanted line through the eye is cut away.
    cairo_move_to(cr, cx - r * 1.5, cy - r * 0.2 - slant * r);
    cairo_line_to(cr, cx + r * 1.5, cy - r * 0.2 + slant * r);
    cairo_line_to(cr, cx + r * 1.5, cy + r * 2);
    cairo_line_to(cr, cx - r * 1.5, cy + r * 2);
    cairo_close_path(cr);
    cairo_clip(cr);
    ellipse_path(cr, cx, cy, r, r * 0.8);
    fill_outlined(cr, hex(0xfff6d0), std::fmax(0.6, r * 0.22));
    circle_path(cr, cx, cy + r * 0.1, r * 0.45);
    set_colour(cr, iris);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_move_to(cr, cx - r * 1.2, cy - r * 0.35 - slant * r * 1.2);
    cairo_line_to(cr, cx + r * 1.2, cy - r * 0.35 + slant * r * 1.2);
    stroke_px(cr, hex(0x140c1c), std::fmax(0.8, r * 0.35));
}

// ---- Lettering ---------------------------------------------------------------------

namespace {

// One character per line, with the long vowel mark turned to stand upright.
std::string vertical_text(const char* text) {
    std::string out;
    for (const char* p = text; *p;) {
        // The UTF-8 lead byte gives the character length, so the comparison with the long vowel
        // mark below sees whole characters; continuation bytes are not checked.
        int len = 1;
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c >= 0xF0)
            len = 4;
        else if (c >= 0xE0)
            len = 3;
        else if (c >= 0xC0)
            len = 2;
        std::string ch(p, len);
        if (ch == "ー") ch = "｜";
        if (!out.empty()) out += '\n';
        out += ch;
        p += len;
    }
    return out;
}

}  // namespace

Lettering gold_lettering(double size, double edge_px, Rgb edge) {
    // Fields not set here keep the Lettering defaults: gothic, bold, horizontal, no fitting.
    Lettering style;
    style.size = size;
    style.gradient = true;
    style.fill = hex(0xfff6c0);
    style.fill_bottom = hex(0xf09a30);
    style.edge = edge;
    style.edge_px = edge_px;
    return style;
}

double letter(cairo_t* cr, const char* text, double cx, double cy, const Lettering& style) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    // Fixed rendering options: no hinting, grey antialiasing, so the pack is the
    // same whatever the desktop's font settings.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
    cairo_font_options_destroy(options);
    // Pango must be told the context changed, or the layout keeps metrics measured with the old
    // font options.
    pango_layout_context_changed(layout);

    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, style.face == FACE_MINCHO ? "IPAMincho" : "IPAGothic");
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // The size is in pixels, converted to Pango units.
    pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);

    const std::string shown = style.vertical ? vertical_text(text) : std::string(text);
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    // Negative spacing pulls the stacked characters closer: size 20 gives about -1.2 pixels
    // between lines.
    if (style.vertical) pango_layout_set_spacing(layout, static_cast<int>(-style.size * 0.06 * PANGO_SCALE));
    pango_layout_set_text(layout, shown.c_str(), -1);

    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    double fit = 1.0;
    // fit only ever shrinks: a fit_width of 100 for text 200 wide gives 0.5, while narrower text
    // stays at 1.
    if (style.fit_width > 0) fit = std::fmin(fit, style.fit_width / logical.width);
    if (style.fit_height > 0) fit = std::fmin(fit, style.fit_height / logical.height);
    cairo_save(cr);
    // Scaling about (cx, cy) keeps the text centred on that point whatever the fit.
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, fit, fit);
    cairo_translate(cr, -cx, -cy);
    // Subtracting logical.x and logical.y centres the logical box, not the ink, on the point.
    cairo_move_to(cr, cx - logical.x - logical.width / 2.0, cy - logical.y - logical.height / 2.0);
    pango_cairo_layout_path(cr, layout);
    if (style.edge_px > 0) {
        set_colour(cr, style.edge);
        // Twice the width because the fill drawn after the stroke covers its inner half, leaving
        // edge_px visible outside the letters.
        double ux = style.edge_px * 2, uy = 0;
        cairo_device_to_user_distance(cr, &ux, &uy);
        cairo_set_line_width(cr, std::hypot(ux, uy));
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    if (style.gradient) {
        // The gradient coordinates are taken in the scaled user space, so it spans the ink height
        // after fitting too.
        const double top = cy - ink.height / 2.0, bottom = cy + ink.height / 2.0;
        cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
        cairo_pattern_add_color_stop_rgb(p, 0, style.fill.r, style.fill.g, style.fill.b);
        cairo_pattern_add_color_stop_rgb(p, 1, style.fill_bottom.r, style.fill_bottom.g, style.fill_bottom.b);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    } else {
        set_colour(cr, style.fill);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The returned width includes the fit scaling, so callers can lay out the next piece of text
    // beside it.
    const double width = logical.width * fit;
    g_object_unref(layout);
    return width;
}
