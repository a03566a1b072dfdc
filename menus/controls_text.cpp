/*
 * Builds the controls texts as formatted lines from the current bindings. current_names turns each
 * of the six editable bindings into a label through button_name, which uses binding_letter and
 * binding_button_number from the key configuration, and add_line appends one formatted line to a
 * ControlLines. Every function that fills a ControlLines first sets its count to 0, so the same
 * record can be refilled from frame to frame.
 */
#include "menus/controls_text.h"

#include <cstdarg>
#include <cstdio>

#include "menus/key_config.h"

namespace {

// The first game pad's buttons 1 to 6 by their usual labels.
constexpr const char* PAD_NAMES[] = {"A", "B", "X", "Y", "LB", "RB"};

struct Names {
    char jump[16], slow[16], place_switch[16], give_up[16], change[16], pause[16];
};

// Fetches all six labels at once, so each text reads the bindings as they stand at the moment it
// is built.
Names current_names() {
    Names n;
    button_name(BUTTON_JUMP, n.jump, sizeof n.jump);
    button_name(BUTTON_SLOW, n.slow, sizeof n.slow);
    button_name(BUTTON_SWITCH, n.place_switch, sizeof n.place_switch);
    button_name(BUTTON_SUICIDE, n.give_up, sizeof n.give_up);
    button_name(BUTTON_CHANGE, n.change, sizeof n.change);
    button_name(BUTTON_PAUSE, n.pause, sizeof n.pause);
    return n;
}

// Lines past the twelfth are dropped, and a line longer than CONTROL_TEXT_SIZE is cut by vsnprintf
// to 159 bytes.
__attribute__((format(printf, 2, 3))) void add_line(ControlLines& out, const char* format, ...) {
    if (out.count >= static_cast<int>(sizeof out.lines / sizeof out.lines[0])) return;
    va_list values;
    va_start(values, format);
    std::vsnprintf(out.lines[out.count], CONTROL_TEXT_SIZE, format, values);
    va_end(values);
    out.count++;
}

// What the first rooms' own nuika do, by stage.
constexpr const char* ROOM_LESSONS[] = {
    "アシバは足場になる。解放玉を全部取るとゲートが開く",
    "ゴーストタンは近くの敵を弱らせる。vu が触れるとアウト",
    "ファイアール・ビリガー・アマモリに触れると vu の属性が変わる",
};
constexpr int HINTED_STAGES = sizeof ROOM_LESSONS / sizeof ROOM_LESSONS[0];

}  // namespace

// A mask with no editable button bit gives "?"; otherwise number is 1 to 6, so PAD_NAMES[number -
// 1] stays in range. For example, mask 0x0020 has index 1, which gives "X(B)".
void button_name(Button button, char* out, size_t size) {
    const int32_t mask = world.bindings[button];
    const int number = binding_button_number(mask);
    if (number == 0) {
        std::snprintf(out, size, "?");
        return;
    }
    std::snprintf(out, size, "%c(%s)", binding_letter(mask), PAD_NAMES[number - 1]);
}

void title_controls(ControlLines& out) {
    const Names n = current_names();
    out.count = 0;
    add_line(out, "←→ 移動　%s ジャンプ・決定　%s 戻る", n.jump, n.slow);
    add_line(out, "%s 設置カーソル　%s+←→ 種類　%s 置く", n.place_switch, n.change, n.jump);
    add_line(out, "%s ポーズ（操作の一覧と音量）　( ) はパッド", n.pause);
}

void pause_controls(ControlLines& out) {
    const Names n = current_names();
    out.count = 0;
    add_line(out, "移動　←→（十字キー・左スティック）");
    add_line(out, "ジャンプ　%s", n.jump);
    add_line(out, "設置カーソルに切り替え　%s（もう一度で vu に戻る）", n.place_switch);
    add_line(out, "カーソルを動かす　↑↓←→（%s を押しながらでゆっくり）", n.slow);
    add_line(out, "ヌイカを置く　%s", n.jump);
    add_line(out, "ヌイカの種類を選ぶ　%s を押しながら ←→", n.change);
    add_line(out, "あきらめる　%s 長押し", n.give_up);
    add_line(out, "ポーズ・再開　%s", n.pause);
    add_line(out, "スクリーンショット　W(START)　全画面　Alt+Enter");
}

void room_hint(int stage, ControlLines& out) {
    out.count = 0;
    // Only stages 0 to 2 have a lesson; any other stage leaves the count at 0 and the panel empty.
    if (stage < 0 || stage >= HINTED_STAGES) return;
    const Names n = current_names();
    add_line(out, "%s で設置カーソル、%s+←→ で種類、%s で置く", n.place_switch, n.change, n.jump);
    add_line(out, "%s", ROOM_LESSONS[stage]);
}

void stage_select_help(char* out, size_t size) {
    const Names n = current_names();
    std::snprintf(out, size, "←→ で選ぶ　%s で開始　%s で戻る", n.jump, n.slow);
}

void key_config_help(ControlLines& out) {
    out.count = 0;
    add_line(out, "↑↓ で行を選び、Z X C A S D（パッドのボタン 1〜6）のどれかを押すと");
    add_line(out, "そのボタンがその行の操作になる（前の持ち主と入れ替え）");
    add_line(out, "「終了」でどれかを押すと戻る");
}
