#include "menus/calendar.h"

namespace {

struct CalendarMonth {
    int32_t month;
    int32_t sundays;
};

// In stage order; the Sundays add up to the 52 stages.
constexpr CalendarMonth MONTHS[] = {
    {2, 4},   // stages 0 to 3
    {3, 4},   // 4 to 7
    {4, 5},   // 8 to 12
    {5, 4},   // 13 to 16
    {6, 4},   // 17 to 20
    {7, 5},   // 21 to 25
    {8, 4},   // 26 to 29
    {9, 4},   // 30 to 33
    {10, 5},  // 34 to 38
    {11, 4},  // 39 to 42
    {12, 5},  // 43 to 47
    {1, 4},   // 48 to 51
};

}  // namespace

CalendarDate stage_date(int stage) {
    if (stage < 0) return {0, 0};
    int first = 0;
    for (const CalendarMonth& month : MONTHS) {
        if (stage < first + month.sundays) return {month.month, stage - first + 1};
        first += month.sundays;
    }
    return {0, 0};
}
