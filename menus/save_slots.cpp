#include "menus/save_slots.h"

#include <cstdio>

#include "core/assets.h"
#include "menus/calendar.h"
#include "menus/menu_cursor.h"
#include "menus/menu_screen.h"
#include "menus/save_file.h"
#include "platform/kit.h"
#include "core/world.h"

namespace {

constexpr const char* SLOT_NAMES[SAVE_SLOT_COUNT] = {"セーブ１", "セーブ２", "セーブ３", "セーブ４",
                                                     "セーブ５"};
constexpr int LEAVE_ITEM = SAVE_SLOT_COUNT;  // "終了", below the five slots

// The player never sees standard output; the text is there for whoever looks.
void report(const char* text) {
    std::fputs(text, stdout);
    std::fflush(stdout);
}

// Draws the screen, moves the cursor and handles cancel; returns the item that a
// confirm pressed this frame acts on, or -1.
int run_slot_screen(const char* heading) {
    const uint32_t white = make_colour(255, 255, 255);
    draw_screen_heading(heading);
    for (int i = 0; i < SAVE_SLOT_COUNT; i++) {
        const SlotSummary& summary = world.slot_summaries[i];
        // Month 0 is a slot with no file, or one saved before anything was cleared.
        if (summary.month == 0) {
            draw_text_format(110, 170 + 40 * i, white, fonts.font_main, "%s　データなし", SLOT_NAMES[i]);
        } else {
            draw_text_format(110, 170 + 40 * i, white, fonts.font_main, "%s　%d月%d日までクリア",
                             SLOT_NAMES[i], summary.month, summary.sunday);
        }
    }
    draw_text_format(110, 370, white, fonts.font_main, "終了");
    draw_line_highlight();

    const int item = step_menu_cursor(LEAVE_ITEM);
    if (world.hold[BUTTON_SLOW] == 1) world.scene = SCENE_TO_TITLE;
    // A confirm in the same frame as a cancel still acts.
    return world.hold[BUTTON_JUMP] == 1 ? item : -1;
}

void load_slot(int slot) {
    // A short file is refused whole rather than read into the live progress.
    if (!read_slot_file(slot, world.save)) {
        report("ファイルオープンエラー\nもう一度ロードしてください\n");
        return;
    }
    // A binding stored as 0 was never configured and keeps the live one.
    for (int j = 0; j < EDITABLE_BINDING_COUNT; j++) {
        const int32_t stored = world.save.saved_bindings[j];
        if (stored != 0) world.bindings[FIRST_EDITABLE_BUTTON + j] = stored;
    }
}

void save_slot(int slot) {
    if (!write_slot_file(slot, world.save, world.slot_probe)) {
        report("ファイルオープンエラー\nもう一度セーブしてください\n");
    }
    read_slot_summaries();
}

}  // namespace

void calendar_date(int slot, int progress) {
    if (slot < 0 || slot >= SAVE_SLOT_COUNT) return;
    SlotSummary& summary = world.slot_summaries[slot];
    if (progress == -1) {
        summary = {0, 0};
    } else if (progress >= 0 && progress < STAGE_COUNT) {
        const CalendarDate date = stage_date(progress);
        summary = {date.month, date.sunday};
    }
}

void read_slot_summaries() {
    for (int slot = 0; slot < SAVE_SLOT_COUNT; slot++) {
        if (read_slot_word(slot, world.slot_probe)) calendar_date(slot, world.slot_probe);
    }
}

void load_screen() {
    const int item = run_slot_screen("ロード");
    if (item < 0) return;
    if (item < SAVE_SLOT_COUNT) load_slot(item);
    world.scene = SCENE_TO_TITLE;
}

void save_screen() {
    const int item = run_slot_screen("セーブ");
    if (item < 0) return;
    if (item < SAVE_SLOT_COUNT) {
        save_slot(item);
    } else {
        world.scene = SCENE_TO_TITLE;
    }
}
