// The level lab on fixtures whose answers are known: room 0 needs its footings
// and has no luck in it; stage 12 does not survive other seeds.
#include <gtest/gtest.h>

#include "tests/temp_dir.h"
#include "tools/nuika_levelcheck/measures.h"
#include "tools/nuika_levelcheck/playthrough.h"
#include "tools/nuika_levelcheck/report.h"

namespace {

Script fixture(const char* name) {
    Script script;
    std::string error;
    EXPECT_TRUE(read_script(std::string(FIXTURES) + "/" + name, script, error)) << error;
    return script;
}

TEST(LevelLab, RoomZeroNeedsItsFootingsAndIsNotLuck) {
    const StageFigures stage = measure_stage(0, fixture("room0.txt"), LabSettings{});
    EXPECT_TRUE(stage.completes);
    EXPECT_EQ(stage.stars, 1);
    ASSERT_EQ(stage.rooms.size(), 1u);
    const RoomFigures& room = stage.rooms[0];
    EXPECT_EQ(room.room, 0);
    EXPECT_EQ(room.placed[NUIKA_ASHIBA], 3);
    EXPECT_EQ(room.placements(), 3);
    EXPECT_EQ(room.kinds_used(), 1);
    EXPECT_TRUE(room.alone_clears);
    EXPECT_FALSE(room.stripped_clears) << "without its three footings vu cannot reach the orb in the air";
    EXPECT_TRUE(room.kinds_not_needed.empty());
    EXPECT_FALSE(room.boss);
    EXPECT_TRUE(stage.seeds_broken.empty());
    EXPECT_TRUE(stage.shifts_broken.empty());
    // 33 input changes before the gate, each moved both ways; 29 of the moves
    // make a jump too short or a footing misplaced.
    EXPECT_EQ(room.fragility_variants, 66);
    EXPECT_EQ(room.fragility_broken, 29);
    EXPECT_EQ(room.pause_at, 0) << "nothing in room 0 can hurt vu standing at the start";
}

TEST(LevelLab, TheLabsSeedsOverrideTheScripts) {
    // Recorded with seed 1; the fixture says seed 2, under which ヴェール catches vu.
    const StageFigures stage = measure_stage(12, fixture("room12_seed2.txt"), LabSettings{});
    EXPECT_FALSE(stage.completes);
    EXPECT_TRUE(stage.failed);
    EXPECT_EQ(stage.stopped_in, 12);
    EXPECT_TRUE(stage.rooms.empty()) << "nothing is measured of rooms the replay does not clear";
    EXPECT_EQ(stage.seeds_broken, (std::vector<unsigned>{2, 3, 4, 5}));
}

TEST(LevelLab, AReplayThatRunsOutIsNotAFailure) {
    Script script = fixture("room0.txt");
    script.steps.resize(5);
    const StageFigures stage = measure_stage(0, script, LabSettings{});
    EXPECT_FALSE(stage.completes);
    EXPECT_FALSE(stage.failed);
    EXPECT_EQ(stage.stopped_in, 0);
}

HeldInput holding(uint8_t key) {
    HeldInput input = {};
    input.keys[key] = 1;
    return input;
}

TEST(LevelLab, OneFrameVariantsMoveEachChangeAndKeepOneFramePresses) {
    const HeldInput a = holding(KEY_LEFT), b = holding(KEY_X), c = holding(KEY_RIGHT);
    // a a b c c: b is a one-frame press.
    const std::vector<HeldInput> inputs = {a, a, b, c, c};
    const std::vector<std::vector<HeldInput>> expected = {
        {a, b, b, c, c},  // a→b earlier
        {a, a, a, b, c},  // a→b later: the press moves whole
        {a, b, c, c, c},  // b→c earlier: the press moves whole
        {a, a, b, b, c},  // b→c later
    };
    const auto variants = one_frame_variants(inputs, 0, inputs.size());
    ASSERT_EQ(variants.size(), expected.size());
    for (size_t v = 0; v < variants.size(); v++) {
        for (size_t f = 0; f < inputs.size(); f++) {
            EXPECT_EQ(variants[v][f].keys[KEY_X], expected[v][f].keys[KEY_X])
                << "variant " << v << " frame " << f;
            EXPECT_EQ(variants[v][f].keys[KEY_LEFT], expected[v][f].keys[KEY_LEFT])
                << "variant " << v << " frame " << f;
        }
    }
    // Changes outside the room's frames are left alone.
    EXPECT_EQ(one_frame_variants(inputs, 3, inputs.size()).size(), 0u);
}

TEST(LevelLab, SpearmanRanksWithTies) {
    EXPECT_DOUBLE_EQ(spearman({1, 2, 3, 4}, {10, 20, 30, 40}), 1.0);
    EXPECT_DOUBLE_EQ(spearman({1, 2, 3, 4}, {4, 3, 2, 1}), -1.0);
    // Ranks 1.5 1.5 3 4 against 1 2 3 4.
    EXPECT_NEAR(spearman({5, 5, 6, 7}, {1, 2, 3, 4}), 0.9486833, 1e-6);
    EXPECT_DOUBLE_EQ(spearman({1, 1, 1}, {1, 2, 3}), 0.0);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Completed stages write story files: the lab plays in a folder of its own.
    TempWorkDir dir;
    if (!start_lab_kit()) return 2;
    const int result = RUN_ALL_TESTS();
    kit_end();
    return result;
}
