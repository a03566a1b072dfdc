// Loads every catalogue file into its slot, and reports what was missing.
#include <cstdio>
#include <string>

#include "app/startup.h"
#include "core/assets.h"
#include "core/input.h"
#include "menus/notice.h"
#include "menus/sound_volumes.h"
#include "menus/save_slots.h"
#include "menus/settings_file.h"
#include "platform/kit.h"
#include "core/world.h"

namespace {

void create_fonts() {
    fonts.font_small = create_font(nullptr, 16, 4, FONT_DEFAULT);
    fonts.font_main = create_font("ＭＳ 明朝", 32, 6, FONT_DEFAULT);
    fonts.font_credits = create_font("ＭＳ 明朝", 32, 6, FONT_ANTIALIASED_EDGE);
}

// Sounds come from SOUND_DIR and every other family from GRAPH_DIR, with the catalogue name
// appended; the result goes into the slot that catalogue_handle gives for this file.
void load_file(const AssetFile& file) {
    const std::string dir = file.family == FAMILY_SOUND ? SOUND_DIR : GRAPH_DIR;
    const std::string path = dir + file.name;
    int32_t* handle = catalogue_handle(file);
    switch (file.family) {
        case FAMILY_SOUND: *handle = load_sound(path.c_str()); break;
        case FAMILY_BURST_CELLS:
        case FAMILY_GLOW_CELLS:
            // Both cell families are cut into BURST_CELLS cells, 8 across and 2 down, each
            // BURST_CELL_SIZE square, written from that slot onward.
            load_image_cells(path.c_str(), BURST_CELLS, 8, 2, BURST_CELL_SIZE, BURST_CELL_SIZE,
                             handle);
            break;
        default: *handle = load_image(path.c_str()); break;
    }
}

// One line, so a player who copied files to the wrong place can tell.
void report_missing_files() {
    const KitLoadReport& report = kit_load_report();
    if (report.images_missing == 0 && report.sounds_missing == 0) return;
    std::fprintf(stderr, "nuika: %d pictures and %d sounds missing (for example", report.images_missing,
                 report.sounds_missing);
    // Empty entries are skipped, so with 2 pictures missing the line reads like "nuika: 2 pictures
    // and 0 sounds missing (for example a b)".
    for (const char* path : report.first_missing) {
        if (path[0] != '\0') std::fprintf(stderr, " %s", path);
    }
    std::fprintf(stderr, ")\n");
}

}  // namespace

void load_assets() {
    world.save.highest_cleared = -1;
    set_default_bindings();
    create_fonts();
    for (int i = 0; i < catalogue_file_count(); i++) load_file(catalogue_files()[i]);
    // Volumes are applied only after the settings file is read; when it cannot be read, a notice
    // is shown and apply_volumes uses whatever settings holds.
    if (read_settings_file(settings) == SETTINGS_UNREADABLE) {
        show_notice("設定ファイルを読み込めませんでした。初期設定の音量を使います");
    }
    apply_volumes();
    // This runs after every load, so its counts cover the whole catalogue.
    report_missing_files();
    read_slot_summaries();
}
