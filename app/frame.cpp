// The frame loop's body: input, the scene, the pause notice, presenting, pacing
// and the screenshot step, in that order.
#include "app/frame.h"

#include "core/input.h"
#include "app/scenes.h"
#include "app/sound_cues.h"
#include "menus/notice.h"
#include "menus/pause_screen.h"
#include "menus/room_hint.h"
#include "platform/kit.h"
#include "core/world.h"

namespace {

// A late frame is not made up: the next one starts its 16 ms from now.
void pace_frame() {
    wait_until_elapsed(world.last_frame_ms, FRAME_MS);
    world.last_frame_ms = now_ms();
}

}  // namespace

bool run_frame(FramePacing pacing) {
    if (clear_screen() != 0) return false;
    update_hold_counters();
    watch_frame_start();
    run_scene_handler();
    play_sound_cues();
    draw_room_hint();

    const bool paused = world.play_state == PLAY_PAUSED;
    // The first paused frame is shown; the screen then stays frozen on it until
    // the pause screen itself changes.
    const bool pause_changed = paused && pause_screen();
    draw_notice();
    if (world.pause_shown == 0 || pause_changed) present_frame();
    world.pause_shown = paused ? 1 : 0;

    if (pacing == PACE_REAL_TIME) pace_frame();
    save_snapshot_if_requested();
    if (world.scene == SCENE_QUIT) return false;
    return process_messages() == 0;
}
