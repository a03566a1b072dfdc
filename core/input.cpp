// Hold counters and default bindings.
#include "core/input.h"

#include "platform/kit.h"
#include "core/counters.h"
#include "core/world.h"

namespace {

constexpr int32_t DEFAULT_BINDINGS[BUTTON_COUNT] = {
    PAD_DOWN,      // down
    PAD_LEFT,      // left
    PAD_RIGHT,     // right
    PAD_UP,        // up
    PAD_BUTTON_2,  // jump, confirm: X
    PAD_BUTTON_3,  // slow cursor, cancel: C
    PAD_BUTTON_5,  // switch heroine / cursor: S
    PAD_BUTTON_6,  // give up: D
    PAD_BUTTON_1,  // change nuika kind: Z
    PAD_BUTTON_4,  // pause: A
    PAD_BUTTON_7,  // aux: Q
    PAD_BUTTON_8,  // screenshot: W
};

}  // namespace

void set_default_bindings() {
    for (int b = 0; b < BUTTON_COUNT; b++) world.bindings[b] = DEFAULT_BINDINGS[b];
}

void update_hold_counters() {
    for (int b = 0; b < BUTTON_COUNT; b++) {
        if (read_pad() & world.bindings[b]) {
            count_up(world.hold[b]);
        } else {
            world.hold[b] = 0;
        }
    }
}
