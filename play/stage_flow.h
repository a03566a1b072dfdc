// How a room ends: the outcome step that runs the clear and failure sequences,
// the pause, the completion of a stage, and the chapter each room belongs to.
#pragma once

#include <cstdint>

// The chapter (1 to 12) of a room number, or 0 for a number that is no room.
int32_t chapter_of_stage(int32_t room);

// The last step of every play frame: turns outcome into the clear or failure
// sequence, holds the heroine in place during it, and leaves the room when the
// sequence has run its course.
void process_outcome();

// Frames a sequence runs before the room is left.
constexpr int32_t SEQUENCE_FRAMES = 50;

// The pause button, after the frame's steps: from the heroine or the cursor into
// the pause, and out of it back to the heroine. The sequences cannot be paused.
void toggle_pause();

// Run by define_room when stage_no names no room: counts the clear (and opens
// the next stage), files the best time, writes the story file, and leaves for
// the stage select, or after stages 51 and 47 starts an ending.
void complete_stage();
