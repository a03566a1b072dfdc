#include "menus/save_slots.h"

#include <cstdio>

#include "core/assets.h"
#include "core/input.h"
#include "core/screen_notice.h"
#include "core/world.h"
#include "menus/calendar.h"
#include "menus/menu_cursor.h"
#include "menus/menu_screen.h"
#include "menus/save_file.h"
#include "platform/kit.h"

namespace {

constexpr const char* SLOT_NAMES[SAVE_SLOT_COUNT] = {"セーブ１", "セーブ２", "セーブ３", "セーブ４",
                                                     "セーブ５"};
constexpr int LEAVE_ITEM = SAVE_SLOT_COUNT;  // "終了", below the five slots

// The player never sees standard output; the text is there for whoever looks.
void report(const char* text) {
    std::fputs(text, stdout);
    std::fflush(stdout);
}

void draw_slot_label(int slot) {
    const uint32_t white = make_colour(255, 255, 255);
    const SlotSummary& summary = world.slot_summaries[slot];
    const int y = 170 + 40 * slot;
    if (summary.unreadable != 0) {
        // A date would promise progress that loading cannot give.
        draw_text_format(110, y, white, fonts.font_main, "%s　読み込めないデータ", SLOT_NAMES[slot]);
    } else if (summary.month == 0) {
        // Month 0 is a slot with no file, or one saved before anything was cleared.
        draw_text_format(110, y, white, fonts.font_main, "%s　データなし", SLOT_NAMES[slot]);
    } else {
        draw_text_format(110, y, white, fonts.font_main, "%s　%d月%d日までクリア", SLOT_NAMES[slot],
                         summary.month, summary.sunday);
    }
}

// Six different button bits, one per action: anything else leaves some action
// without a button, or several on one, and may lock every menu.
bool bindings_usable(const int32_t* bindings) {
    int32_t seen = 0;
    for (int j = 0; j < EDITABLE_BINDING_COUNT; j++) {
        const int32_t b = bindings[j];
        const bool one_button_bit = b >= PAD_BUTTON_1 && b <= PAD_BUTTON_6 && (b & (b - 1)) == 0;
        if (!one_button_bit || (seen & b) != 0) return false;
        seen |= b;
    }
    return true;
}

// Draws the screen, moves the cursor and handles cancel; returns the item that a
// confirm pressed this frame acts on, or -1.
int run_slot_screen(const char* heading) {
    const uint32_t white = make_colour(255, 255, 255);
    draw_screen_heading(heading);
    for (int i = 0; i < SAVE_SLOT_COUNT; i++) draw_slot_label(i);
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
        show_notice("ロードできませんでした");
        return;
    }
    // A binding stored as 0 was never configured and keeps the live one.
    int32_t loaded[EDITABLE_BINDING_COUNT];
    for (int j = 0; j < EDITABLE_BINDING_COUNT; j++) {
        const int32_t stored = world.save.saved_bindings[j];
        loaded[j] = stored != 0 ? stored : world.bindings[FIRST_EDITABLE_BUTTON + j];
    }
    if (!bindings_usable(loaded)) {
        // The defaults until the game is closed; the file keeps its bytes until
        // the player saves, and a save then stores no broken bindings again.
        set_default_bindings();
        for (int32_t& stored : world.save.saved_bindings) stored = 0;
        show_notice("キー設定が読み込めないので初期設定を使います");
        return;
    }
    for (int j = 0; j < EDITABLE_BINDING_COUNT; j++) world.bindings[FIRST_EDITABLE_BUTTON + j] = loaded[j];
}

void save_slot(int slot) {
    if (!write_slot_file(slot, world.save, world.slot_probe)) {
        report("ファイルオープンエラー\nもう一度セーブしてください\n");
        show_notice("セーブできませんでした");
    }
    read_slot_summaries();
}

}  // namespace

void calendar_date(int slot, int progress) {
    if (slot < 0 || slot >= SAVE_SLOT_COUNT) return;
    SlotSummary& summary = world.slot_summaries[slot];
    if (progress == -1) {
        summary.month = 0;
        summary.sunday = 0;
    } else if (progress >= 0 && progress < STAGE_COUNT) {
        const CalendarDate date = stage_date(progress);
        summary.month = date.month;
        summary.sunday = date.sunday;
    }
}

void read_slot_summaries() {
    for (int slot = 0; slot < SAVE_SLOT_COUNT; slot++) {
        if (read_slot_word(slot, world.slot_probe)) calendar_date(slot, world.slot_probe);
        // A slot without a file keeps its label, as it keeps its date.
        const SlotFileState state = slot_file_state(slot);
        if (state != SLOT_FILE_NONE) world.slot_summaries[slot].unreadable = state == SLOT_FILE_SHORT ? 1 : 0;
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
