// The whole road through the menus in the headless runner: a stage started from
// the stage select and cleared, the progress saved, and loaded back in a new run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/runner_process.h"
#include "tests/temp_dir.h"

namespace {

// The steps of a recorded replay, without its directives (the stage select
// starts the room here) and comments.
std::string replay_steps(const std::string& file) {
    std::ifstream in(replay_file(file));
    std::ostringstream steps;
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find('#'));
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        if (line.rfind("room", 0) == 0 || line.rfind("seed", 0) == 0 || line.rfind("set", 0) == 0) continue;
        steps << line << "\n";
    }
    return steps.str();
}

TEST(MenusInTheRunner, AStageClearedFromTheStageSelectIsSavedAndLoadedBackInANewRun) {
    TempWorkDir dir;
    const std::string steps = replay_steps("room0_clear.txt");
    ASSERT_FALSE(steps.empty());
    std::ofstream("play.txt") << "2 -\n1 x\n1 -\n"   // "開始"
                              << "1 x\n"             // confirm stage 0; the room is built next frame
                              << steps << "120 -\n"  // the clear sequence, back on the stage select
                              << "1 c\n1 -\n"        // cancel to the title
                              << "1 down\n1 -\n1 down\n1 -\n1 x\n1 -\n"  // "記録", opening on slot 2
                              << "1 up\n1 -\n1 up\n1 -\n1 x\n2 -\n";     // save into slot 0
    const RunnerResult played = run_runner("--input play.txt");
    ASSERT_EQ(played.status, 0) << played.err;
    EXPECT_EQ(json_value(played.out, "highest_cleared"), "0");
    EXPECT_EQ(json_value(played.out, "scene"), "9");  // the save screen stays
    ASSERT_TRUE(dir.exists("save_data0.dat"));
    EXPECT_EQ(std::filesystem::file_size("save_data0.dat"), 2832u);
    const std::string file = dir.read("save_data0.dat");
    EXPECT_EQ(file.substr(0, 4), std::string(4, '\0'));          // highest_cleared 0
    EXPECT_EQ(file.substr(4, 4), std::string("\x01\0\0\0", 4));  // stage 0 cleared once
    EXPECT_NE(file.substr(428, 4), std::string(4, '\0'));        // and its time filed

    // A new game starts with nothing cleared; loading slot 0 brings stage 0 back,
    // and with it the way to stage 1.
    std::ofstream("load.txt") << "2 -\n1 down\n1 -\n1 x\n1 -\n"  // "読込", opening on slot 1
                              << "1 up\n1 -\n1 x\n2 -\n"         // load slot 0, back to the title
                              << "1 x\n1 -\n1 right\n1 -\n";     // "開始", then one stage right
    const RunnerResult loaded = run_runner("--input load.txt");
    ASSERT_EQ(loaded.status, 0) << loaded.err;
    EXPECT_EQ(json_value(loaded.out, "highest_cleared"), "0");
    EXPECT_EQ(json_value(loaded.out, "scene"), "7");
    EXPECT_EQ(json_value(loaded.out, "stage_no"), "1");
}

}  // namespace
