// Recorded replays of boss rooms played through the headless runner: ゴーストタン
// wear three different bosses down, and a スウジ swallows the shots aimed at vu.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/world.h"
#include "tests/golden_end_state.h"
#include "tests/runner_process.h"
#include "tests/temp_dir.h"

namespace {

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The records of one table in a trace line, each as its JSON object text.
std::vector<std::string> table_records(const std::string& line, const std::string& table) {
    std::vector<std::string> records;
    const std::string list = json_value(line, table);
    size_t start = list.find('{');
    while (start != std::string::npos) {
        const size_t end = list.find('}', start);
        records.push_back(list.substr(start, end - start + 1));
        start = list.find('{', end);
    }
    return records;
}

double number(const std::string& json, const std::string& key) {
    return std::stod(json_value(json, key));
}

TEST(BossReplays, GhostsWearThreeBossesDown) {
    TempWorkDir dir;
    const struct {
        const char* file;
        int32_t boss;
        const char* next_room;
        const char* frames;
    } cases[] = {
        {"room44_pejon_defeat.txt", BOSS_PEJON, "144", "665"},
        {"room45_gargoyle_defeat.txt", BOSS_GARGOYLE, "145", "1160"},
        {"room146_ritarujio_defeat.txt", BOSS_RITARUJIO, "246", "322"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const RunnerResult r = run_runner("--input '" + replay_file(c.file) +
                                          "' --until room-clear --trace trace.jsonl --trace-tables");
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(json_value(r.out, "event"), "\"room-clear\"");
        EXPECT_EQ(json_value(r.out, "stage_no"), c.next_room);
        EXPECT_EQ(json_value(r.out, "frames"), c.frames);  // replayed exactly
        expect_golden_end_state(c.file, r.out);

        // The room ends by the boss's defeat: nothing failed it before, and the
        // frame that clears it has the boss gone and ghosts on the field.
        const std::string boss_type = "\"type\":" + std::to_string(c.boss);
        bool defeated = false;
        for (const std::string& line : lines_of(dir.read("trace.jsonl"))) {
            const std::string outcome = json_value(line, "outcome");
            if (outcome == "0") {
                continue;
            }
            ASSERT_EQ(outcome, "8") << json_value(line, "frame");
            for (const std::string& enemy : table_records(line, "enemies")) {
                EXPECT_EQ(enemy.find(boss_type), std::string::npos);
            }
            int ashiba = -1, ghosts = -1;
            std::sscanf(json_value(line, "placed_count").c_str(), "[%d,%d", &ashiba, &ghosts);
            EXPECT_GT(ghosts, 0);
            defeated = true;
            break;
        }
        EXPECT_TRUE(defeated);
    }
}

TEST(BossReplays, ASuujiSwallowsTheShotsAimedAtVu) {
    TempWorkDir dir;
    const RunnerResult r = run_runner("--input '" + replay_file("room6_suuji_shield.txt") +
                                      "' --trace trace.jsonl --trace-tables");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(json_value(r.out, "frames"), "1337");
    EXPECT_EQ(json_value(r.out, "outcome"), "0");
    EXPECT_EQ(json_value(r.out, "player_x"), "25");
    expect_golden_end_state("room6_suuji_shield.txt", r.out);

    // A shot that vanishes within reach of the スウジ (centre 33, 327; shot radius
    // 5 + 25) was swallowed; none gets past it down towards her.
    constexpr double SUUJI_X = 33, SUUJI_Y = 327, REACH = 30 + 6;
    std::map<std::string, std::string> last_seen;  // shot index -> its record
    int swallowed = 0;
    for (const std::string& line : lines_of(dir.read("trace.jsonl"))) {
        std::map<std::string, std::string> seen;
        for (const std::string& shot : table_records(line, "shots")) {
            seen[json_value(shot, "index")] = shot;
            EXPECT_LT(number(shot, "y"), SUUJI_Y) << json_value(line, "frame");
        }
        for (const auto& [index, shot] : last_seen) {
            if (seen.count(index)) continue;
            const double distance = std::hypot(number(shot, "x") - SUUJI_X, number(shot, "y") - SUUJI_Y);
            EXPECT_LT(distance, REACH) << json_value(line, "frame");
            swallowed++;
        }
        last_seen = seen;
    }
    EXPECT_GE(swallowed, 6);  // three from each ショットン
}

}  // namespace
