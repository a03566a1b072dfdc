// One pass of the frame loop, shared by the game and the headless runner.
#pragma once

enum FramePacing {
    PACE_REAL_TIME,  // the game: one frame per 16 ms
    PACE_NONE,       // the runner and tests: as fast as the machine goes
};

constexpr int FRAME_MS = 16;

// Runs one frame. Returns false when the loop must end: the quit scene, a
// closed window or a kit failure.
bool run_frame(FramePacing pacing);

// The screenshot step: on the frame the snapshot button goes down, writes the
// back buffer to the first free "../スクリーンショット/スナップ%d.bmp" (0 to 99).
void save_snapshot_if_requested();
