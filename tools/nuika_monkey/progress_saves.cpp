/*
 * Builds the SaveData records named by ProgressSave and writes the soak's starting slots. Fresh
 * returns the record as constructed; full and swapped fill in clears, best times and bindings.
 * prepare_soak_slots removes slots 0 and 1, then writes fresh, full and swapped into slots 2, 3
 * and 4.
 */
#include "tools/nuika_monkey/progress_saves.h"

#include <unistd.h>

#include "menus/save_file.h"
#include "platform/kit.h"

SaveData progress_save(ProgressSave which) {
    SaveData data;
    if (which == PROGRESS_FULL) {
        data.highest_cleared = STAGE_COUNT - 1;
        for (int s = 0; s < STAGE_COUNT; s++) {
            // Clear counts cycle 1 to 7 over the stages.
            data.stage_clears[s] = 1 + s % 7;
            // Ascending, with the sixth entry holding the time pushed out.
            for (int place = 0; place < BEST_TIME_SLOTS; place++)
                data.best_times[s][place] = 900 + 450 * place + 37 * s;
        }
        const int32_t defaults[EDITABLE_BINDING_COUNT] = {PAD_BUTTON_2, PAD_BUTTON_3, PAD_BUTTON_5,
                                                          PAD_BUTTON_6, PAD_BUTTON_1, PAD_BUTTON_4};
        for (int j = 0; j < EDITABLE_BINDING_COUNT; j++) data.saved_bindings[j] = defaults[j];
    } else if (which == PROGRESS_SWAPPED) {
        data.highest_cleared = 25;
        for (int s = 0; s <= 25; s++) {
            data.stage_clears[s] = 1;
            // Only the first best time is set, for stages 0 to 25.
            data.best_times[s][0] = 1200 + 11 * s;
        }
        const int32_t swapped[EDITABLE_BINDING_COUNT] = {PAD_BUTTON_1, PAD_BUTTON_3, PAD_BUTTON_5,
                                                         PAD_BUTTON_6, PAD_BUTTON_2, PAD_BUTTON_4};
        for (int j = 0; j < EDITABLE_BINDING_COUNT; j++) data.saved_bindings[j] = swapped[j];
    }
    return data;
}

bool prepare_soak_slots() {
    bool ok = true;
    for (int slot = 0; slot < 2; slot++) {
        char name[32];
        slot_file_name(slot, name, sizeof name);
        // A failed unlink is an error only if the file still exists, so a slot that was already
        // absent passes.
        if (::unlink(name) != 0 && ::access(name, F_OK) == 0) ok = false;
    }
    const ProgressSave kept[] = {PROGRESS_FRESH, PROGRESS_FULL, PROGRESS_SWAPPED};
    for (int i = 0; i < 3; i++) {
        // ok stays on the right so every slot is written even after an earlier failure.
        ok = write_slot_file(2 + i, progress_save(kept[i]), 0) && ok;
    }
    return ok;
}
