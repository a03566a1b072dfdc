// The runner's options, scripts, trace and errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/runner_process.h"
#include "tests/temp_dir.h"

namespace {

// Each test runs in its own temporary working directory; script writes script.txt there and lines
// reads a file back one entry per line, giving none when the file can't be opened.
class Runner : public ::testing::Test {
   protected:
    TempWorkDir dir;

    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the runner starts.
    void script(const std::string& text) { std::ofstream("script.txt") << text; }

    std::vector<std::string> lines(const std::string& path) {
        std::ifstream in(path);
        std::vector<std::string> found;
        for (std::string line; std::getline(in, line);) found.push_back(line);
        return found;
    }
};

TEST_F(Runner, BadArgumentsAndScriptsExitWithTwoAndSayWhy) {
    script("5 x+banana\n");
    // A directive after a frame line is refused, and the message must name its line, 2.
    std::ofstream("directive-late.txt") << "1 -\nroom 3\n";
    // Each case pairs the arguments with text the error must contain: an unknown key or option, a
    // missing file or folder, a bad number, a whole row given to --set, or an index past the end,
    // such as the seventh place of a six-place row.
    const struct {
        std::string arguments;
        std::string message;
    } cases[] = {
        {"--input script.txt", "banana"},
        {"--input directive-late.txt", "line 2"},
        {"--input missing.txt", "missing.txt"},
        {"--set no_such_thing=1", "no_such_thing"},
        {"--set best_times[3]=1", "best_times[3]"},
        {"--set stage_clears[100]=1", "stage_clears[100]"},
        {"--set play_time=soon", "play_time=soon"},
        {"--frames many", "--frames"},
        {"--until lunch", "--until"},
        {"--bogus 1", "--bogus"},
        {"--show nothing_here", "nothing_here"},
        {"--show best_times[3][6]", "best_times[3][6]"},
        {"--workdir /no/such/folder", "/no/such/folder"},
    };
    for (const auto& c : cases) {
        const RunnerResult r = run_runner(c.arguments);
        // Every bad input ends with status 2, a message on standard error and nothing on standard
        // output.
        EXPECT_EQ(r.status, 2) << c.arguments;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.arguments << ": " << r.err;
        EXPECT_TRUE(r.out.empty()) << c.arguments;
    }
}

TEST_F(Runner, WithoutScriptOrFramesItRunsOneFrame) {
    const RunnerResult r = run_runner("");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(json_value(r.out, "frames"), "1");
    EXPECT_EQ(json_value(r.out, "event"), "null");
    EXPECT_EQ(json_value(r.out, "scene"), "1");  // the passage scene has handed on to the title
    // The save starts with no stage cleared, shown as -1.
    EXPECT_EQ(json_value(r.out, "highest_cleared"), "-1");
}

TEST_F(Runner, ScriptHoldsKeysForTheirFramesAndTheTraceHasEveryKeyInOrder) {
    // A # line is a comment; a count then names the frames the keys are held, and - holds none,
    // giving five frames and five trace lines.
    script("# jump three frames, then rest\n3 x+left\n2 -\n");
    const RunnerResult r = run_runner("--input script.txt --trace trace.jsonl");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto trace = lines("trace.jsonl");
    ASSERT_EQ(trace.size(), 5u);
    // The hold_ fields count consecutive held frames: the third frame reads 3 for both keys, so x
    // reaches the jump button, and the first rest frame drops back to 0.
    EXPECT_EQ(json_value(trace[2], "hold_jump"), "3");
    EXPECT_EQ(json_value(trace[2], "hold_left"), "3");
    EXPECT_EQ(json_value(trace[3], "hold_jump"), "0");
    EXPECT_EQ(json_value(trace[4], "frame"), "5");

    const char* keys[] = {"frame",        "scene",        "stage_no",      "selected_stage",  "play_state",
                          "outcome",      "seq_timer",    "orbs_required", "orbs_collected",  "play_time",
                          "player_x",     "player_y",     "prev_x",        "prev_y",          "contact_flag",
                          "jump_timer",   "gravity_dir",  "player_pose",   "player_element",  "player_anim",
                          "cursor_x",     "cursor_y",     "sel_kind",      "next_slot",       "place_blocked",
                          "menu_cursor",  "nuika_stock",  "placed_count",  "highest_cleared", "ending_kind",
                          "ending_timer", "ending_clock", "hold_down",     "hold_left",       "hold_right",
                          "hold_up",      "hold_jump",    "hold_slow",     "hold_switch",     "hold_suicide",
                          "hold_change",  "hold_pause",   "hold_aux",      "hold_snap"};
    // Each search starts at the previous key's position, so the keys must appear in this order.
    size_t pos = 0;
    for (const char* key : keys) {
        const size_t found = trace[0].find(std::string("\"") + key + "\":", pos);
        ASSERT_NE(found, std::string::npos) << key;
        pos = found;
    }
    // nuika_stock is printed as an eight-element array.
    EXPECT_EQ(json_value(trace[0], "nuika_stock"), "[0,0,0,0,0,0,0,0]");
    EXPECT_EQ(json_value(trace[0], "objects"), "");  // tables only on request
}

TEST_F(Runner, PadAndKeyboardNamesReachTheirButtons) {
    // Five names are held for two frames; each of the four buttons checked reads 2.
    script("2 pad2+pad-down+pad8+q+7\n");
    const RunnerResult r = run_runner("--input script.txt");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(json_value(r.out, "hold_jump"), "2");
    EXPECT_EQ(json_value(r.out, "hold_down"), "2");
    EXPECT_EQ(json_value(r.out, "hold_snap"), "2");
    EXPECT_EQ(json_value(r.out, "hold_aux"), "2");
}

TEST_F(Runner, SetsApplyAfterStartUpAndTheCommandLineOverridesTheScript) {
    script("set play_time=10\nset player_x=2.5\nseed 9\n1 -\n");
    const RunnerResult r =
        run_runner("--input script.txt --set play_time=3600 --set best_times[3][0]=5 --frames 1");
    ASSERT_EQ(r.status, 0) << r.err;
    // The script's play_time of 10 is overridden by the command line's 3600, while its player_x,
    // set nowhere else, stays 2.5.
    EXPECT_EQ(json_value(r.out, "play_time"), "3600");
    EXPECT_EQ(json_value(r.out, "player_x"), "2.5");
}

TEST_F(Runner, ShowAddsVariablesRowsAndElementsToTheFinalLine) {
    const RunnerResult r = run_runner(
        "--set stage_clears[3]=2 --set best_times[3][1]=77 --show stage_clears[3] --show best_times[3] "
        "--show best_times[3][1] --show play_time");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(json_value(r.out, "stage_clears[3]"), "2");
    // A whole row is printed as its six places, next to single variables and elements.
    EXPECT_EQ(json_value(r.out, "best_times[3]"), "[0,77,0,0,0,0]");
    EXPECT_EQ(json_value(r.out, "best_times[3][1]"), "77");
}

TEST_F(Runner, UntilStopsAtTheEventOrFailsWithOne) {
    // The first frame already hands the passage scene on to scene 1, so the run stops after one of
    // its ten frames and names the event.
    RunnerResult r = run_runner("--frames 10 --until scene:1");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(json_value(r.out, "frames"), "1");
    EXPECT_EQ(json_value(r.out, "event"), "\"scene:1\"");

    // When the event never comes, every frame runs, the status is 1 and the event is null.
    r = run_runner("--frames 3 --until room-clear");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(json_value(r.out, "frames"), "3");
    EXPECT_EQ(json_value(r.out, "event"), "null");
}

TEST_F(Runner, PicturesAndDrawLogAreWrittenOnRequest) {
    const RunnerResult r = run_runner("--frames 2 --png 2:title.png --draw-log draw.jsonl");
    ASSERT_EQ(r.status, 0) << r.err;
    std::ifstream png("title.png", std::ios::binary);
    char magic[4] = {};
    png.read(magic, 4);
    // The check skips the file's first byte and reads the three after it.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    const auto calls = lines("draw.jsonl");
    ASSERT_FALSE(calls.empty());
    bool saw_title_text = false;
    for (const std::string& call : calls) {
        // Every draw-log line must begin with its frame field.
        EXPECT_EQ(call.rfind("{\"frame\":", 0), 0u) << call;
        if (call.find("開始") != std::string::npos && json_value(call, "frame") == "2") saw_title_text = true;
    }
    EXPECT_TRUE(saw_title_text);
}

TEST_F(Runner, FilesNamedOnTheCommandLineAreWhereItWasStartedNotInTheWorkdir) {
    script("2 -\n");
    std::filesystem::create_directory("game");
    const RunnerResult r = run_runner(
        "--workdir game --input script.txt --trace trace.jsonl --draw-log draw.jsonl --png 2:shot.png");
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* name : {"trace.jsonl", "draw.jsonl", "shot.png"}) {
        EXPECT_TRUE(dir.exists(name)) << name;
        // Outputs named on the command line stay in the starting directory though the game runs in
        // game.
        EXPECT_FALSE(dir.exists(std::string("game/") + name)) << name;
    }
    // Two script frames give two trace lines.
    EXPECT_EQ(lines("trace.jsonl").size(), 2u);
}

}  // namespace
