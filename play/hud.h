// The play HUD along the bottom of the screen, and the time display it shares
// with the stage select's record list.
#pragma once

#include <cstdint>

// A frame count as minutes, seconds and a quick counter (0 to 98, about one
// round a second), each with the "0" it is shown with when it is below 10.
// Print it with "%s%d:%s%d:%s%d" as pad1, minutes, pad2, seconds, pad3, counter.
struct TimeDisplay {
    char pad1[2];
    char pad2[2];
    char pad3[2];
    int32_t minutes;
    int32_t seconds;
    int32_t counter;
};

// t is not negative.
TimeDisplay time_pads(int32_t t);

// Cards with the numbers left, the highlight and placement cursor in cursor
// mode, the element icon, the orbs still needed and the stage time.
void draw_hud();
