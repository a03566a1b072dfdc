/*
 * Holds one notice in two file-local values: show_notice copies up to 127 bytes and sets 125
 * frames, and each draw_notice call draws the dark red strip at the screen's foot and spends one
 * frame.
 */
#include "menus/notice.h"

#include <cstdio>

#include "core/assets.h"
#include "platform/kit.h"

namespace {

constexpr int NOTICE_FRAMES = 125;  // two seconds

char notice_text[128] = {};
int notice_frames_left = 0;

}  // namespace

void show_notice(const char* text) {
    std::snprintf(notice_text, sizeof notice_text, "%s", text);
    notice_frames_left = NOTICE_FRAMES;
}

void draw_notice() {
    if (notice_frames_left <= 0) return;
    notice_frames_left--;
    set_blend_mode(BLEND_ALPHA, 200);
    draw_rect(0, 446, 640, 474, make_colour(60, 0, 0), 1);
    set_blend_mode(BLEND_NONE, 0);
    draw_text_format(12, 452, make_colour(255, 255, 255), fonts.font_small, "%s", notice_text);
}
