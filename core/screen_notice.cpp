/*
 * Keeps one notice in a file-local record: show_notice copies the text, cut to 127 bytes, and sets
 * a count of 125 frames; draw_notice draws a dark red strip along the screen's foot and spends one
 * frame per call, and clear_notice zeroes the count at once.
 */
#include "core/screen_notice.h"

#include <cstdio>

#include "core/assets.h"
#include "platform/kit.h"

namespace {

constexpr int NOTICE_FRAMES = 125;  // two seconds at 16 ms a frame

struct ScreenNotice {
    char text[128];
    int frames_left;
};

ScreenNotice notice = {};

}  // namespace

void show_notice(const char* text) {
    std::snprintf(notice.text, sizeof notice.text, "%s", text);
    notice.frames_left = NOTICE_FRAMES;
}

void draw_notice() {
    if (notice.frames_left <= 0) return;
    notice.frames_left--;
    set_blend_mode(BLEND_ALPHA, 200);
    draw_rect(0, 446, 640, 474, make_colour(60, 0, 0), 1);
    set_blend_mode(BLEND_NONE, 0);
    draw_text_format(12, 452, make_colour(255, 255, 255), fonts.font_small, "%s", notice.text);
}

void clear_notice() {
    notice.frames_left = 0;
}
