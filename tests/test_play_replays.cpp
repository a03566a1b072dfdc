// Recorded replays played through the headless runner: each must still clear its
// room and end in its golden state, so a change to play that breaks or bends a
// recorded route shows here.
#include <gtest/gtest.h>

#include <string>

#include "tests/golden_end_state.h"
#include "tests/runner_process.h"
#include "tests/temp_dir.h"

namespace {

TEST(Replays, RecordedRoutesStillClearTheirRooms) {
    TempWorkDir dir;
    const struct {
        const char* file;
        int room;
        const char* next_room;
        const char* frames;
    } cases[] = {
        {"room0_clear.txt", 0, "100", "584"},
        {"room2_clear.txt", 2, "102", "662"},
    };
    for (const auto& c : cases) {
        const std::string script = replay_file(c.file);
        const RunnerResult r = run_runner("--room " + std::to_string(c.room) + " --input '" + script +
                                          "' --until room-clear --trace-tables");
        EXPECT_EQ(r.status, 0) << c.file << ": " << r.err;
        EXPECT_EQ(json_value(r.out, "event"), "\"room-clear\"") << c.file;
        EXPECT_EQ(json_value(r.out, "stage_no"), c.next_room) << c.file;
        EXPECT_EQ(json_value(r.out, "orbs_collected"), "3") << c.file;
        // The same frame every time: the route is replayed exactly.
        EXPECT_EQ(json_value(r.out, "frames"), c.frames) << c.file;
        expect_golden_end_state(c.file, r.out);
    }
}

}  // namespace
