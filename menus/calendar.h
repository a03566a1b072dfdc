// The calendar of stages: the 52 Sundays of a year that runs from February to
// the following January, one stage per Sunday.
#pragma once

#include <cstdint>

struct CalendarDate {
    int32_t month;   // 1 to 12
    int32_t sunday;  // counted from 1 within the month
};

// The date of stage 0 to 51 (stage 0 is February's first Sunday); 0, 0 for any
// other number.
CalendarDate stage_date(int stage);
