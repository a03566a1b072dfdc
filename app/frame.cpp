// The frame loop's body: input, the scene, the pause notice, presenting, pacing
// and the screenshot step, in that order.
#include "app/frame.h"

#include "core/assets.h"
#include "core/input.h"
#include "app/scenes.h"
#include "platform/kit.h"
#include "core/world.h"

namespace {

void draw_pause_notice() {
    draw_rect(240, 205, 400, 265, make_colour(0, 0, 0), 1);
    draw_text_format(270, 220, make_colour(255, 255, 255), fonts.font_main, "ぽーず");
}

// A late frame is not made up: the next one starts its 16 ms from now.
void pace_frame() {
    wait_until_elapsed(world.last_frame_ms, FRAME_MS);
    world.last_frame_ms = now_ms();
}

}  // namespace

bool run_frame(FramePacing pacing) {
    if (clear_screen() != 0) return false;
    update_hold_counters();
    run_scene_handler();

    const bool paused = world.play_state == PLAY_PAUSED;
    if (paused) draw_pause_notice();
    // The first paused frame is shown; the screen then stays frozen on it.
    if (world.pause_shown == 0) present_frame();
    world.pause_shown = paused ? 1 : 0;

    if (pacing == PACE_REAL_TIME) pace_frame();
    save_snapshot_if_requested();
    if (world.scene == SCENE_QUIT) return false;
    return process_messages() == 0;
}
