// Every stage's replay (content/replays/stage_NN.txt) plays the whole stage from
// its first room through its last: the stage completes, counts one clear, files
// a best time and ends in its golden end state (its last room's end included).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/world.h"
#include "tests/golden_end_state.h"
#include "tests/runner_process.h"
#include "tests/temp_dir.h"

namespace {

std::string replay_name(int stage) {
    char name[32];
    std::snprintf(name, sizeof name, "stage_%02d.txt", stage);
    return name;
}

TEST(StageReplays, EachCompletesItsStageFilesATimeAndEndsInItsGoldenState) {
    TempWorkDir dir;
    std::filesystem::create_directory("nuika");
    for (int stage = 0; stage < STAGE_COUNT; stage++) {
        const std::string path = replay_file(replay_name(stage));
        SCOPED_TRACE(path);
        ASSERT_TRUE(std::filesystem::exists(path)) << "every stage needs its replay";
        const std::string s = std::to_string(stage);
        const RunnerResult r = run_runner("--workdir nuika --input " + path +
                                          " --until stage-complete --trace-tables --room-end" +
                                          " --show stage_clears[" + s + "] --show best_times[" + s + "][0]");
        EXPECT_EQ(r.status, 0) << r.out << r.err;
        EXPECT_EQ(json_value(r.out, "selected_stage"), s);
        EXPECT_EQ(json_value(r.out, "stage_clears[" + s + "]"), "1");
        EXPECT_NE(json_value(r.out, "best_times[" + s + "][0]"), "0");
        // The stage's completion empties the tables; its last room's end keeps them.
        EXPECT_EQ(json_value(json_value(r.out, "room_end"), "play_state"), std::to_string(PLAY_CLEARED));
        expect_golden_end_state(replay_name(stage), r.out);
    }
}

}  // namespace
