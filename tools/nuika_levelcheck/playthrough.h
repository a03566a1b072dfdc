// Plays a stage in this process from a fresh game, frame by frame, as the runner
// does, and tells which rooms it cleared. Every run starts from the one world
// reset, so thousands of variants cost no start-up.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/kit.h"

struct PlayStart {
    int32_t room = 0;
    unsigned seed = 1;
    std::vector<std::string> sets;  // NAME=VALUE, applied after entering the room
};

// What one frame of a run found when it began, and what it placed.
struct FrameRecord {
    int32_t room = 0;         // stage_no
    bool cursor = false;      // the player steered the cursor
    bool ending = false;      // the clear or failure sequence was running
    int8_t placed_kind = -1;  // the kind placed in this frame, or -1
};

struct PlayLimits {
    long idle_after = 0;           // idle frames played once the inputs run out
    int32_t stop_after_room = -1;  // stop as soon as this room is cleared
    bool record = false;           // fill PlayResult::records
    long reseed_at = -1;           // the frame before which the random generator is seeded afresh
    unsigned reseed = 0;
};

struct PlayResult {
    std::vector<int32_t> cleared;  // rooms cleared, in order
    bool stage_complete = false;
    int32_t failed_room = -1;
    long frames = 0;
    int32_t play_time = 0;
    std::vector<FrameRecord> records;
    // Per room entered, what it carried in from the room before, as NAME=VALUE.
    std::vector<std::vector<std::string>> carried;

    bool clears(int32_t room) const;
    // The room the run ended in without clearing it, or -1 when the stage completed.
    int32_t broken_room(int32_t first_room) const;
};

// Starts the kit without a window or pictures; false when it cannot start.
bool start_lab_kit();

PlayResult play(const PlayStart& start, const std::vector<HeldInput>& inputs, const PlayLimits& limits);
