// nuika-contact-sheet: every room as the game draws it a moment after its start,
// in one PNG grid with the room number under each, for reviewing the whole game
// at a glance; and, with --previews, the 52 stage preview pictures.
//
// usage: nuika-contact-sheet --game GAME_DIR (--out SHEET.png | --previews DIR) [--frame N]
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/world.h"
#include "platform/kit.h"
#include "play/room_table.h"
#include "tools/contact_sheet/room_pictures.h"

namespace {

// The screen is drawn at half size, matching the 0.5 scale in write_sheet; each cell has a label
// strip below it, so a row is CELL_H + LABEL_H tall.
constexpr int CELL_W = SCREEN_W / 2;
constexpr int CELL_H = SCREEN_H / 2;
constexpr int LABEL_H = 28;
// Rooms fill the sheet left to right, COLUMNS to a row, in room table order.
constexpr int COLUMNS = 9;

// Filled from the command line; an empty out or previews_dir means that output is not written.
struct Settings {
    std::string game_dir;
    std::string out;
    std::string previews_dir;
    // Defaults to the frame the stage previews use, so sheet and previews show the same moment.
    int frame = PREVIEW_FRAME;
};

// White bold text, 8 px in from the cell's left edge and 20 px down into the label strip, over the
// sheet's dark fill.
void draw_label(cairo_t* cr, int x, int y, const std::string& text) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 18);
    cairo_move_to(cr, x + 8, y + 20);
    cairo_show_text(cr, text.c_str());
}

bool write_sheet(const Settings& settings) {
    const std::span<const RoomDefinition> rooms = room_table();
    // Rounds up so a partial last row still gets space: 100 rooms with 9 columns gives (100 + 8) /
    // 9 = 12 rows.
    const int rows = (static_cast<int>(rooms.size()) + COLUMNS - 1) / COLUMNS;
    cairo_surface_t* sheet =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, COLUMNS * CELL_W, rows * (CELL_H + LABEL_H));
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.12);
    cairo_paint(cr);
    // Each room reaches the sheet through a PNG that the kit saves and cairo loads back; the same
    // temporary file is overwritten for every room and removed after the loop.
    const std::string frame_png = std::filesystem::temp_directory_path() / "nuika-contact-cell.png";
    for (size_t i = 0; i < rooms.size(); i++) {
        draw_room_after(rooms[i].room, settings.frame);
        save_screen_png(frame_png.c_str());
        cairo_surface_t* cell = cairo_image_surface_create_from_png(frame_png.c_str());
        // Room i goes in column i % COLUMNS and row i / COLUMNS: i = 20 lands in column 2, row 2,
        // at x = 2 * CELL_W and y = 2 * (CELL_H + LABEL_H).
        const int x = static_cast<int>(i % COLUMNS) * CELL_W;
        const int y = static_cast<int>(i / COLUMNS) * (CELL_H + LABEL_H);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Shrinks the full-size screen picture to fit the CELL_W by CELL_H cell.
        cairo_scale(cr, 0.5, 0.5);
        cairo_set_source_surface(cr, cell, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(cell);
        draw_label(cr, x, y + CELL_H, "room " + std::to_string(rooms[i].room));
    }
    std::filesystem::remove(frame_png);
    cairo_destroy(cr);
    // Success is judged only by writing the finished sheet to settings.out.
    const bool written = cairo_surface_write_to_png(sheet, settings.out.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    // Options are read as name and value pairs; an unknown name is skipped with its value, and a
    // last name with no value after it is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--game") {
            settings.game_dir = argv[i + 1];
        } else if (option == "--out") {
            settings.out = argv[i + 1];
        } else if (option == "--previews") {
            settings.previews_dir = argv[i + 1];
        } else if (option == "--frame") {
            // std::atoi gives 0 for text that is not a number.
            settings.frame = std::atoi(argv[i + 1]);
        }
    }
    // A game folder and at least one output are required; when both outputs are given, both are
    // written.
    if (settings.game_dir.empty() || (settings.out.empty() && settings.previews_dir.empty())) {
        std::fprintf(
            stderr,
            "usage: nuika-contact-sheet --game GAME_DIR (--out SHEET.png | --previews DIR) [--frame N]\n");
        return 2;
    }
    // The kit works inside the game folder; the paths given are from here.
    if (!settings.out.empty()) settings.out = std::filesystem::absolute(settings.out).string();
    if (!settings.previews_dir.empty())
        settings.previews_dir = std::filesystem::absolute(settings.previews_dir).string();
    // This changes the working directory, which is why the relative output paths were made
    // absolute just before.
    if (!begin_room_pictures(settings.game_dir)) {
        std::fprintf(stderr, "nuika-contact-sheet: the kit could not start\n");
        return 1;
    }
    bool written = true;
    // written starts true so either output alone decides the result; with both, the && skips the
    // previews once the sheet has failed.
    if (!settings.out.empty()) written = write_sheet(settings);
    if (!settings.previews_dir.empty())
        written = written && write_stage_previews(settings.previews_dir, settings.frame);
    // Runs even when writing failed, so the working directory is restored and the scratch folder
    // removed.
    end_room_pictures();
    if (!written) std::fprintf(stderr, "nuika-contact-sheet: could not write the pictures\n");
    // Exit status: 0 when everything was written, 1 when the kit could not start or a picture was
    // not written, 2 for bad usage.
    return written ? 0 : 1;
}
