// Numbered screenshots of the back buffer.
#include <cstdio>

#include "app/frame.h"
#include "platform/kit.h"
#include "core/world.h"

namespace {
constexpr int SNAPSHOT_LIMIT = 100;
}

void save_snapshot_if_requested() {
    if (world.hold[BUTTON_SNAP] != 1) return;
    for (int n = 0; n < SNAPSHOT_LIMIT; n++) {
        char path[128];
        std::snprintf(path, sizeof path, "../スクリーンショット/スナップ%d.bmp", n);
        if (FILE* existing = std::fopen(path, "rb")) {
            std::fclose(existing);
            continue;
        }
        // A failure (no folder, no permission) is not reported, as designed.
        save_screen_bmp(0, 0, SCREEN_W, SCREEN_H, path);
        return;
    }
}
