// The stage select's information about each stage, and the five text lines it
// shows for the stage under its cursor.
#pragma once

#include <cstdint>

#include "core/world.h"

struct StageInfo {
    const char* name;
    int32_t orbs;
    const char* rooms;       // shown after "ステージ数": a digit, or "?"
    const char* difficulty;  // white or black stars
    int32_t stock[NUIKA_KIND_COUNT];
};

extern const StageInfo STAGE_INFO[STAGE_COUNT];

// The lines of world.stage_lines.
enum StageLine {
    LINE_NAME,
    LINE_DATE,
    LINE_INFO,
    LINE_STOCK_1,
    LINE_STOCK_2,
};

// Writes the five lines of stage 0 to 51; other numbers write nothing.
void write_stage_lines(int stage);
