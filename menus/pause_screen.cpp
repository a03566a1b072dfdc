/*
 * Runs the pause overlay once a frame. pause_screen resets or advances the file-local PauseMenu,
 * lets the player pick a volume line or change its volume, and draws the controls list and the two
 * volume bars. A volume change goes straight into the shared settings, is applied and is written
 * to the settings file at once. Only keys pressed after the pause began count.
 */
#include "menus/pause_screen.h"

#include "core/assets.h"
#include "core/input.h"
#include "core/world.h"
#include "menus/controls_text.h"
#include "menus/menu_screen.h"
#include "menus/notice.h"
#include "menus/settings_file.h"
#include "menus/sound_volumes.h"
#include "platform/kit.h"

namespace {

struct VolumeLine {
    const char* label;
    // The Settings field this line shows and changes, reached through settings.*field.
    int32_t Settings::*field;
    int y;
};

constexpr VolumeLine VOLUME_LINES[] = {
    {"音楽", &Settings::music_volume, 360},
    {"効果音", &Settings::effects_volume, 386},
};
constexpr int VOLUME_LINE_COUNT = sizeof VOLUME_LINES / sizeof VOLUME_LINES[0];
constexpr int VOLUME_STEPS = FULL_VOLUME_PERCENT / VOLUME_STEP_PERCENT;

// Which volume line is chosen, and how long this pause has lasted; neither is part of play.
struct PauseMenu {
    int line;
    int paused_frames;
};
PauseMenu pause_menu = {};

// A key counts only when pressed during the pause: a direction held since play
// (she was walking) must not turn a volume down the moment the game pauses.
bool pressed_in_pause(Button button) {
    const int32_t hold = world.hold[button];
    // With 40 paused frames, a hold of 30 began during the pause and so repeats, while a hold of
    // 60 began in play and is ignored. On the first pause frame nothing counts.
    return pause_menu.paused_frames > 0 && (hold == 1 || (hold > 24 && hold <= pause_menu.paused_frames));
}

void draw_volume_line(const VolumeLine& line, bool chosen) {
    const uint32_t white = make_colour(255, 255, 255);
    const int percent = settings.*line.field;
    draw_text_format(80, line.y, chosen ? make_colour(255, 235, 100) : white, fonts.font_small, "%s%s",
                     chosen ? "▶ " : "　", line.label);
    for (int step = 0; step < VOLUME_STEPS; step++) {
        const int x = 200 + step * 20;
        // One lit bar for each whole step of the volume; bars are 20 pixels apart and 16 wide.
        const bool lit = step < percent / VOLUME_STEP_PERCENT;
        draw_rect(x, line.y + 2, x + 16, line.y + 16,
                  lit ? make_colour(120, 220, 255) : make_colour(60, 60, 80), 1);
    }
    draw_text_format(410, line.y, white, fonts.font_small, "%d%%", percent);
}

void draw_screen() {
    set_blend_mode(BLEND_ALPHA, 180);
    draw_rect(0, 0, SCREEN_W, SCREEN_H, make_colour(0, 0, 0), 1);
    set_blend_mode(BLEND_NONE, 0);
    draw_rect(240, 14, 400, 74, make_colour(0, 0, 0), 1);
    draw_text_format(270, 29, make_colour(255, 255, 255), fonts.font_main, "ぽーず");

    ControlLines controls;
    pause_controls(controls);
    draw_text_format(56, 92, make_colour(255, 235, 100), fonts.font_small, "操作　（ ）内はパッドのボタン");
    draw_text_panel(controls, 50, 112, 540, 24);
    set_blend_mode(BLEND_ALPHA, 170);
    draw_rect(50, 350, 590, 440, make_colour(0, 0, 0), 1);
    set_blend_mode(BLEND_NONE, 0);
    for (int i = 0; i < VOLUME_LINE_COUNT; i++) draw_volume_line(VOLUME_LINES[i], i == pause_menu.line);
    char resume[CONTROL_TEXT_SIZE];
    button_name(BUTTON_PAUSE, resume, sizeof resume);
    draw_text_format(80, 414, make_colour(200, 200, 200), fonts.font_small, "↑↓ で選び ←→ で音量　%s で再開",
                     resume);
}

// Returns true when a volume changed.
bool change_volume() {
    int step = 0;
    if (pressed_in_pause(BUTTON_RIGHT)) step += VOLUME_STEP_PERCENT;
    if (pressed_in_pause(BUTTON_LEFT)) step -= VOLUME_STEP_PERCENT;
    int32_t& volume = settings.*VOLUME_LINES[pause_menu.line].field;
    const int32_t changed = volume + step;
    // Left and right together cancel to 0, and a step below 0 or above full volume is refused, so
    // the volume stays as it was.
    if (step == 0 || changed < 0 || changed > FULL_VOLUME_PERCENT) return false;
    volume = changed;
    apply_volumes();
    // A failed write keeps the new volume and only shows a notice.
    if (!write_settings_file(settings)) show_notice("設定を保存できませんでした");
    return true;
}

bool choose_line() {
    int line = pause_menu.line;
    if (pressed_in_pause(BUTTON_UP)) line--;
    if (pressed_in_pause(BUTTON_DOWN)) line++;
    // There is no wrapping: a move off either end, or up and down together, leaves the line
    // unchanged.
    if (line < 0 || line >= VOLUME_LINE_COUNT || line == pause_menu.line) return false;
    pause_menu.line = line;
    return true;
}

}  // namespace

bool pause_screen() {
    // Each pause starts on the music line.
    pause_menu =
        world.pause_shown == 0 ? PauseMenu{} : PauseMenu{pause_menu.line, pause_menu.paused_frames + 1};
    // Because of the ||, a frame that moves the line skips the volume keys.
    const bool changed = choose_line() || change_volume();
    if (changed) play_effect(EFFECT_MENU_MOVE);
    draw_screen();
    return changed;
}
