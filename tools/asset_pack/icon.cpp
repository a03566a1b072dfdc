/*
 * Draws the desktop icon once in 64-unit space and rasterises it at each listed size. write_icons
 * scales a fresh context per size, has draw_icon paint into it, encodes PNG and writes it under
 * the size's folder.
 */
#include "tools/asset_pack/icon.h"

#include <filesystem>

#include "core/world.h"
#include "tools/asset_pack/pack.h"
#include "tools/asset_pack/painters.h"
#include "tools/asset_pack/picture_files.h"

namespace {

constexpr int ICON_SIZES[] = {16, 24, 32, 48, 64, 128, 256};
constexpr double DRAWN_SIZE = 64;  // the icon is drawn in these units, then scaled

// Layers go down back to front: plate, glow, a half-scale token, then vu at 2.1 times in front of
// it.
void draw_icon(cairo_t* cr) {
    rounded_rect_path(cr, 2, 2, DRAWN_SIZE - 4, DRAWN_SIZE - 4, 10);
    shade(cr, hex(0x3a5aa8), 0, 0, DRAWN_SIZE, DRAWN_SIZE, 1.5);
    glow(cr, 32, 24, 24, hex(0xfff4c0), 0.35);
    cairo_save(cr);
    cairo_translate(cr, 19.5, 35);
    cairo_scale(cr, 0.5, 0.5);
    draw_nuika_token(cr, NUIKA_ASHIBA, 0);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 32, 37);
    cairo_scale(cr, 2.1, 2.1);
    draw_vu(cr, VuLook{});
    cairo_restore(cr);
}

}  // namespace

bool write_icons(const std::string& dir, std::string* error) {
    for (const int size : ICON_SIZES) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
        cairo_t* cr = cairo_create(surface);
        // Scaling by size / 64 maps the drawing onto the surface, e.g. 16 / 64 = 0.25, so the
        // 64-unit plate fills 16 pixels.
        cairo_scale(cr, size / DRAWN_SIZE, size / DRAWN_SIZE);
        draw_icon(cr);
        cairo_destroy(cr);
        const Bytes png = encode_png(surface);
        cairo_surface_destroy(surface);
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        // Stops at the first failed write; sizes already written stay on disk.
        if (!write_file(std::filesystem::path(dir) / name / "apps" / "nuika.png", png, error)) return false;
    }
    return true;
}
