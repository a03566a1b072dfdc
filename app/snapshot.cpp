// Numbered screenshots of the back buffer.
#include <cstdio>

#include "app/frame.h"
#include "core/screen_notice.h"
#include "core/world.h"
#include "platform/files.h"
#include "platform/kit.h"

namespace {
constexpr int SNAPSHOT_LIMIT = 100;
constexpr int SNAPSHOT_TAKEN = 1;
}  // namespace

void save_snapshot_if_requested() {
    if (world.hold[BUTTON_SNAP] != 1) return;
    for (int n = 0; n < SNAPSHOT_LIMIT; n++) {
        char path[128];
        std::snprintf(path, sizeof path, "../スクリーンショット/スナップ%d.bmp", n);
        // Any name in use is passed over, a link that leads nowhere included;
        // the picture is only ever written as a new file of its own.
        if (name_taken(path)) continue;
        const int saved = save_screen_bmp(0, 0, SCREEN_W, SCREEN_H, path);
        if (saved == SNAPSHOT_TAKEN) continue;  // taken since we looked
        if (saved != 0) show_notice("スクリーンショットを保存できませんでした");
        return;
    }
}
