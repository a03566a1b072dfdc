#include "menus/stage_select.h"

#include "core/assets.h"
#include "core/input.h"
#include "menus/controls_text.h"
#include "menus/menu_screen.h"
#include "menus/stage_info.h"
#include "platform/kit.h"
#include "play/hud.h"
#include "core/world.h"

namespace {

constexpr int32_t UNLOCK_ALL_BUT_LAST = 46;  // the hidden combination's progress

struct BestTimeLine {
    const char* format;
    int y;
    bool small_font;
};

// The five places shown; the sixth entry of a row is never shown.
constexpr BestTimeLine BEST_TIME_LINES[] = {
    {"1st　%s%d:%s%d:%s%d", 310, false}, {"2nd　%s%d:%s%d:%s%d", 345, false},
    {"3rd　%s%d:%s%d:%s%d", 380, false}, {"4th　%s%d:%s%d:%s%d", 415, true},
    {"5th　%s%d:%s%d:%s%d", 435, true},
};

void move_cursor() {
    if (pressed_or_repeating(world.hold[BUTTON_RIGHT]) && world.save.highest_cleared >= world.stage_no) {
        world.stage_no += 1;
    }
    if (pressed_or_repeating(world.hold[BUTTON_LEFT])) world.stage_no -= 1;
}

// Brings stage_no back within the calendar and writes the lines of the stage
// under the cursor. After play it arrives as a room number (stage + 100 per
// room), which comes down one room per frame with the name line empty.
void settle_cursor() {
    int32_t& stage = world.stage_no;
    if (stage >= 0 && stage < STAGE_COUNT) {
        write_stage_lines(stage);
    } else if (stage < 0) {
        stage = 0;
    } else if (stage == STAGE_COUNT) {
        stage = STAGE_COUNT - 1;
    } else {
        stage -= 100;
        world.stage_lines[LINE_NAME][0] = '\0';
    }
}

// The stage whose records and preview are shown: the one under the cursor, or
// while a room number is still coming down, the stage it belongs to. -1 when
// there is none, so no table is indexed outside its rows.
int shown_stage() {
    const int32_t stage = world.stage_no;
    if (stage < 0) return -1;
    return stage % 100 < STAGE_COUNT ? stage % 100 : -1;
}

void draw_stage_lines() {
    const uint32_t white = make_colour(255, 255, 255);
    const char(*lines)[STAGE_LINE_SIZE] = world.stage_lines;
    set_default_font_size(32);
    draw_text_format_default(30, 30, white, "%s", lines[LINE_NAME]);
    set_default_font_size(22);
    draw_text_format_default(50, 120, white, "%s", lines[LINE_DATE]);
    draw_text_format_default(50, 170, white, "%s", lines[LINE_INFO]);
    draw_text_format_default(50, 220, white, "%s", lines[LINE_STOCK_1]);
    draw_text_format_default(50, 260, white, "%s", lines[LINE_STOCK_2]);
}

void draw_records(int stage) {
    const uint32_t gold = make_colour(255, 235, 100);
    draw_text_format(50, 290, gold, fonts.font_small, "クリアした回数　%d", world.save.stage_clears[stage]);
    for (int place = 0; place < 5; place++) {
        const BestTimeLine& line = BEST_TIME_LINES[place];
        const TimeDisplay time = time_pads(world.save.best_times[stage][place]);
        draw_text_format(50, line.y, gold, line.small_font ? fonts.font_small : fonts.font_main, line.format,
                         time.pad1, time.minutes, time.pad2, time.seconds, time.pad3, time.counter);
    }
    draw_image_rotated(480, 85, 0.3, 0.0, images.preview_images[stage], 1, 0);
}

}  // namespace

void stage_select() {
    move_cursor();
    settle_cursor();
    draw_stage_lines();
    const int stage = shown_stage();
    if (stage >= 0) draw_records(stage);
    ControlLines help = {};
    stage_select_help(help.lines[0], sizeof help.lines[0]);
    help.count = 1;
    draw_text_panel(help, 330, 446, 300, 20);

    // Only a stage starts: a confirm while a room number is still coming down
    // would start that room on its own and file its time under no stage.
    if (world.hold[BUTTON_JUMP] == 1 && world.stage_no >= 0 && world.stage_no < STAGE_COUNT) {
        world.selected_stage = world.stage_no;
        world.play_time = 0;
        world.scene = SCENE_START_STAGE;
    }
    if (world.hold[BUTTON_SLOW] == 1) world.scene = SCENE_TO_TITLE;
    if (world.hold[BUTTON_PAUSE] > 20 && world.hold[BUTTON_SUICIDE] > 20) {
        world.save.highest_cleared = UNLOCK_ALL_BUT_LAST;
    }
}
