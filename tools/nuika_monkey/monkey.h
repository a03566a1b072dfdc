// The monkey: seeded random input that plays the game roughly as a person does,
// screen by screen, plus a few rare jumps that take it where blind play seldom
// gets (a chosen room, a won room), so that a soak reaches every screen.
#pragma once

#include <cstdint>

#include "platform/kit.h"

// A small generator of the monkey's own, apart from the game's random_int.
struct MonkeyRandom {
    uint64_t state;
    uint32_t next();
    int below(int n);  // 0..n-1
    bool chance(int one_in);
};

// What the monkey has reached, for the closing report and coverage checks.
struct Coverage {
    long scene_frames[13] = {};
    bool room_seen[400] = {};
    bool chapter_seen[13] = {};
    int endings_seen[3] = {};
    int saves = 0;
    int loads = 0;
    int rooms_won = 0;
    int stages_completed = 0;
    int story_files = 0;  // completions of a stage that writes a story file
};

struct Monkey {
    MonkeyRandom random;
    Coverage coverage;
    // The current intention: held buttons (a read_pad mask), keys of the whole
    // keyboard and how many more frames to hold them.
    int32_t buttons = 0;
    uint8_t extra_keys[4] = {};
    int frames_left = 0;
    bool use_pad = false;
    long room_frames = 0;
};

void start_monkey(Monkey& monkey, uint32_t seed);

// Before a frame: may change the world as the rare jumps do, and returns the
// input of the frame.
HeldInput monkey_frame_input(Monkey& monkey);

// After a frame: notes what was reached.
void note_frame(Monkey& monkey, int32_t scene_before);
