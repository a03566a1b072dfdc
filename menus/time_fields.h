// The fields of a time display "%s%d:%s%d:%s%d": minutes, seconds and a quick
// counter that runs 0 to 98 about once a second, each with its leading zero.
#pragma once

#include <cstdint>

struct TimeFields {
    const char* pads[3];  // "0" before a field of 9 or less, else ""
    int32_t values[3];
};

// The fields of a time of t frames.
TimeFields time_fields(int32_t t);
