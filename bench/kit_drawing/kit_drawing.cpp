// What a busy frame costs the software renderer: a full-screen picture, twenty
// turned sprites, the five title texts, a counter that changes every frame and
// text in each font kind. Prints the first frame (faces found and opened,
// pictures decoded) and the mean of 600 frames after it.
#include <chrono>
#include <cstdio>
#include <string>

#include "platform/kit.h"

namespace {

constexpr int FRAMES = 600;

// Pictures made with the kit itself, so the benchmark needs no files.
int make_picture(const std::string& path, int w, int h, uint32_t colour) {
    clear_screen();
    draw_rect(0, 0, w, h, colour, 1);
    save_screen_png(path.c_str());
    int cell = 0;
    load_image_cells(path.c_str(), 1, 1, 1, w, h, &cell);
    return cell;
}

}  // namespace

int main() {
    kit_select_backend(KIT_OFFSCREEN, CANVAS_DRAW);
    if (kit_init() != 0 || use_back_buffer() != 0) return 1;
    const std::string prefix = "/tmp/bench_kit_drawing_" + std::to_string(now_ms());
    const int background = make_picture(prefix + "_background.png", 640, 480, make_colour(40, 80, 160));
    const int sprite = make_picture(prefix + "_sprite.png", 50, 50, make_colour(240, 160, 180));
    std::remove((prefix + "_background.png").c_str());
    std::remove((prefix + "_sprite.png").c_str());

    const int small = create_font(nullptr, 16, 4, FONT_DEFAULT);
    const int main_font = create_font("ＭＳ 明朝", 32, 6, FONT_DEFAULT);
    const int edged = create_font("ＭＳ 明朝", 32, 6, FONT_ANTIALIASED_EDGE);
    constexpr const char* ITEMS[] = {"開始", "読込", "記録", "調節", "終了"};

    auto frame = [&](int n) {
        clear_screen();
        draw_image(0, 0, background, 0);
        for (int i = 0; i < 20; i++) draw_image_rotated(50 + i * 25, 300, 1.0, 0.1 * i, sprite, 1, i & 1);
        set_default_font_size(32);
        for (int i = 0; i < 5; i++)
            draw_text_default(510, 250 + 40 * i, ITEMS[i], make_colour(255, 255, 255), 0);
        draw_text_format(10, 10, make_colour(255, 255, 255), small, "%d:%02d.%02d", n / 3600, n / 60 % 60,
                         n % 60);
        draw_text_format(10, 40, make_colour(255, 255, 255), main_font, "ステージ %d", 12);
        draw_text_format(10, 80, make_colour(255, 255, 255), edged, "%s", "スタッフ");
        draw_rect(500, 245, 600, 285, make_colour(255, 255, 255), 0);
        present_frame();
    };

    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    frame(0);
    const double first = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    start = Clock::now();
    for (int n = 1; n <= FRAMES; n++) frame(n);
    const double mean = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / FRAMES;
    std::printf("first frame %.2f ms, then %.3f ms per frame (%d frames)\n", first, mean, FRAMES);
    kit_end();
    return 0;
}
