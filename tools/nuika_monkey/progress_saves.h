// Progress records a player could have saved: a fresh game, a finished one and
// one written after jump and nuika-change were swapped. The soak starts from
// them in its slots and the fuzz corpus holds them as files.
#pragma once

#include "core/world.h"

enum ProgressSave {
    PROGRESS_FRESH,    // nothing cleared, no bindings stored
    PROGRESS_FULL,     // every stage cleared, five best times each
    PROGRESS_SWAPPED,  // half the year cleared, jump on Z and nuika-change on X
    PROGRESS_SAVE_COUNT
};

SaveData progress_save(ProgressSave which);

// Writes slots 0 to 4 as the soak starts them: 0 and 1 absent, 2 fresh, 3 full,
// 4 swapped. False when a slot could not be written or removed.
bool prepare_soak_slots();
