// The game: asks the full-screen question, starts the kit and runs the frame loop.
#include <cstdio>
#include <cstring>
#include <ctime>

#include "app/frame.h"
#include "app/startup.h"
#include "platform/kit.h"

int main(int argc, char** argv) {
    // The one flag there is, for a player asking which version they have.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("nuika %s\n", NUIKA_VERSION);
        return 0;
    }
    if (argc > 1) {
        std::fprintf(stderr, "usage: nuika [--version]\n");
        return 2;
    }
    if (kit_enter_game_folder() != 0) return -1;

    set_window_title("ヌイカ");
    if (ask_yes_no("スクリーン設定", "フルスクリーンモードで起動しますか？") == 0) set_windowed(1);
    set_window_icon(103);
    set_log_output(0);
    set_run_in_background(1);

    if (kit_init() == -1) return -1;
    if (use_back_buffer() == -1) {
        kit_end();
        return -1;
    }
    seed_random(static_cast<uint32_t>(std::time(nullptr)));

    start_game();
    if (process_messages() == 0) {
        while (run_frame(PACE_REAL_TIME)) {
        }
    }
    kit_end();
    return 0;
}
