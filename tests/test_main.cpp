// Unit tests run against the offscreen kit with no drawing cost; a test that
// needs pictures or calls records them with KitLog.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/kit.h"
#include "tests/golden_end_state.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--update-golden") == 0) update_golden = true;
    }
    kit_select_backend(KIT_OFFSCREEN, CANVAS_NONE);
    if (kit_init() != 0 || use_back_buffer() != 0) return 2;
    const int result = RUN_ALL_TESTS();
    kit_end();
    return result;
}
