#include "menus/key_config.h"

#include "core/assets.h"
#include "menus/controls_text.h"
#include "menus/menu_cursor.h"
#include "menus/menu_screen.h"
#include "platform/kit.h"
#include "core/world.h"

namespace {

struct BindingLine {
    const char* format;
    int y;
};

// One line per editable binding, in binding order.
constexpr BindingLine LINES[EDITABLE_BINDING_COUNT] = {
    {"%c %d　ジャンプ、決定", 170}, {"%c %d　カーソル低速、キャンセル", 210}, {"%c %d　操作対象変更", 250},
    {"%c %d　自殺", 290},           {"%c %d　使用するヌイカの変更", 330},     {"%c %d　ポーズ", 370},
};
constexpr int LEAVE_ITEM = EDITABLE_BINDING_COUNT;  // "終了"

constexpr char BUTTON_LETTERS[] = {'Z', 'X', 'C', 'A', 'S', 'D'};
constexpr int FIRST_BUTTON_BIT = 4;  // 0x0010, pad button 1

// The position of the highest set bit, by halving; 0 for masks of 1 or less.
int highest_bit(int32_t mask) {
    int n = 0;
    while (mask > 1) {
        mask /= 2;
        n++;
    }
    return n;
}

// The index into BUTTON_LETTERS, or -1 outside the six button bits.
int button_index(int32_t mask) {
    const int index = highest_bit(mask) - FIRST_BUTTON_BIT;
    return index >= 0 && index < EDITABLE_BINDING_COUNT ? index : -1;
}

int32_t& editable_binding(int j) {
    return world.bindings[FIRST_EDITABLE_BUTTON + j];
}

bool game_button_pressed() {
    for (int j = 0; j < EDITABLE_BINDING_COUNT; j++) {
        if (world.hold[FIRST_EDITABLE_BUTTON + j] == 1) return true;
    }
    return false;
}

// Gives line k every held button in turn by swapping with the line that has it,
// so the six actions always keep six different buttons.
void swap_held_buttons_into(int k) {
    for (int j = 0; j < EDITABLE_BINDING_COUNT; j++) {
        if ((read_pad() & editable_binding(j)) == 0) continue;
        const int32_t old = editable_binding(k);
        editable_binding(k) = editable_binding(j);
        editable_binding(j) = old;
    }
}

}  // namespace

char binding_letter(int32_t mask) {
    const int index = button_index(mask);
    return index < 0 ? '?' : BUTTON_LETTERS[index];
}

int binding_button_number(int32_t mask) {
    const int index = button_index(mask);
    return index < 0 ? 0 : index + 1;
}

void key_config_screen() {
    const uint32_t white = make_colour(255, 255, 255);
    draw_screen_heading("キーコンフィング");
    for (int j = 0; j < EDITABLE_BINDING_COUNT; j++) {
        const int32_t mask = editable_binding(j);
        draw_text_format(110, LINES[j].y, white, fonts.font_main, LINES[j].format, binding_letter(mask),
                         binding_button_number(mask));
    }
    draw_text_format(110, 410, white, fonts.font_main, "終了");
    draw_line_highlight();
    ControlLines help;
    key_config_help(help);
    draw_text_panel(help, 30, 98, 580, 20);

    const int item = step_menu_cursor(LEAVE_ITEM);
    if (!game_button_pressed()) return;
    if (item < LEAVE_ITEM) {
        swap_held_buttons_into(item);
        return;
    }
    for (int j = 0; j < EDITABLE_BINDING_COUNT; j++) world.save.saved_bindings[j] = editable_binding(j);
    world.scene = SCENE_TO_TITLE;
}
