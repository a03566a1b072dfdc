// The contact sheet: cells of 136 x 150, the picture above its name.
#include "tools/asset_pack/contact_sheet.h"

#include <cairo.h>

#include <algorithm>
#include <vector>

#include "tools/asset_pack/paint.h"
#include "tools/asset_pack/picture_table.h"

namespace {

// Each cell is a 128 px picture box with a 4 px margin on every side, and the extra height below
// the box holds the name.
constexpr int CELL_W = 136;
constexpr int CELL_H = 150;
constexpr int PICTURE_BOX = 128;
constexpr int COLUMNS = 12;

// Fills the area with 8 px squares in alternating shades, trimming the last row and column to fit;
// for example, w = 20 gives squares 8, 8 and 4 wide.
void checker(cairo_t* cr, double x, double y, double w, double h) {
    for (int cy = 0; cy * 8 < h; cy++) {
        for (int cx = 0; cx * 8 < w; cx++) {
            set_colour(cr, (cx + cy) % 2 ? hex(0x50505a) : hex(0x3a3a44));
            cairo_rectangle(cr, x + cx * 8, y + cy * 8, std::min(8.0, w - cx * 8), std::min(8.0, h - cy * 8));
            cairo_fill(cr);
        }
    }
}

// Any of the '|'-separated parts of the filter occurs in the name.
bool matches(const std::string& name, const std::string& filter) {
    // An empty filter lets every name through.
    if (filter.empty()) return true;
    size_t start = 0;
    while (true) {
        const size_t end = filter.find('|', start);
        // Takes the text from start up to the next '|', or to the end; empty parts such as those
        // from "a||b" or a trailing '|' match nothing.
        const std::string part =
            filter.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!part.empty() && name.find(part) != std::string::npos) return true;
        if (end == std::string::npos) return false;
        start = end + 1;
    }
}

}  // namespace

bool write_contact_sheet(const std::string& path, const std::string& filter, std::string* error) {
    std::vector<std::string> names;
    for (const std::string& name : pack_picture_names()) {
        if (matches(name, filter)) names.push_back(name);
    }
    if (names.empty()) {
        *error = "no picture matches '" + filter + "'";
        return false;
    }
    // Uses at most 12 columns, or fewer when there are fewer names; rows round up, so 25 names
    // give 12 columns and 3 rows.
    const int columns = std::min<int>(COLUMNS, names.size());
    const int rows = (static_cast<int>(names.size()) + columns - 1) / columns;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * CELL_W, rows * CELL_H);
    cairo_t* cr = cairo_create(sheet);
    set_colour(cr, hex(0x202028));
    cairo_paint(cr);
    for (size_t i = 0; i < names.size(); i++) {
        // Gives the top-left of the picture box, which is the cell corner plus the 4 px margin.
        const double x = (i % columns) * CELL_W + 4, y = (i / columns) * CELL_H + 4;
        // A missing drawing stops the whole sheet, and the context and surface are freed before
        // returning.
        cairo_surface_t* picture = render_picture(names[i]);
        if (!picture) {
            *error = "no drawing for " + names[i];
            cairo_destroy(cr);
            cairo_surface_destroy(sheet);
            return false;
        }
        const int w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
        // Small sprites are enlarged (up to four times) so they can be judged.
        const double scale = std::min({4.0, double(PICTURE_BOX) / w, double(PICTURE_BOX) / h});
        // Centres the scaled picture in the box; for that 32 x 16 sprite, dy is y + (128 - 64) / 2
        // = y + 32.
        const double dx = x + (PICTURE_BOX - w * scale) / 2, dy = y + (PICTURE_BOX - h * scale) / 2;
        checker(cr, dx, dy, w * scale, h * scale);
        cairo_save(cr);
        cairo_translate(cr, dx, dy);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, picture, 0, 0);
        // Nearest filtering keeps enlarged pixels sharp, and smooth filtering is used only when
        // shrinking.
        cairo_pattern_set_filter(cairo_get_source(cr), scale >= 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        // Restoring drops the translate and scale so the label is placed in sheet coordinates.
        cairo_restore(cr);
        cairo_surface_destroy(picture);
        Lettering label;
        label.size = 10;
        label.bold = false;
        // The name is centred under the box, 9 px below it.
        letter(cr, names[i].c_str(), x + PICTURE_BOX / 2.0, y + PICTURE_BOX + 9, label);
    }
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(sheet, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    // The error is set only on failure.
    if (!ok) *error = "cannot write " + path;
    return ok;
}
