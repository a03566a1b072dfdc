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
    draw_rect(0, 428, 640, 472, make_colour(0, 0, 0), 1);
    draw_rect(0, 428, 640, 472, make_colour(200, 255, 200), 0);
    draw_text_format(8, 434, make_colour(255, 255, 255), fonts.font_main, "%s", notice.text);
}

void clear_notice() {
    notice.frames_left = 0;
}
