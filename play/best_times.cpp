/*
 * Keeps each stage's times in ascending order with 0 for empty places; a new time goes after equal
 * ones, and the shift writes one entry past the fifth.
 */
#include "play/best_times.h"

#include "core/world.h"

namespace {
constexpr int SHOWN_PLACES = 5;
}

void insert_best_time() {
    const int32_t stage = world.selected_stage;
    if (stage < 0 || stage >= STAGE_ROWS) return;
    int32_t* row = world.save.best_times[stage];
    const int32_t t = world.play_time;
    // 0 marks an empty place.
    int place = 0;
    while (place < SHOWN_PLACES && row[place] != 0 && row[place] <= t) place++;
    if (place == SHOWN_PLACES) return;
    for (int i = SHOWN_PLACES - 1; i >= place; i--) row[i + 1] = row[i];
    row[place] = t;
}
