// Every action sound plays on its event, heard through the recording kit while the
// game runs frame by frame: recorded routes for the room events, key presses for
// the menus and the refused placement.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/frame.h"
#include "core/assets.h"
#include "tests/fresh_game.h"
#include "tests/game_frames.h"
#include "tests/runner_process.h"
#include "tests/temp_dir.h"
#include "tools/nuika_sim/script.h"

namespace {

constexpr int32_t effect_handle(int effect) {
    return 60000 + effect;
}

class SoundCues : public FreshGame {
   protected:
    void SetUp() override {
        FreshGame::SetUp();
        for (int e = 0; e < EFFECT_COUNT; e++) sound_table.effects[e] = effect_handle(e);
    }
    void TearDown() override { sound_table = SoundCatalogue{}; }

    // How often the effect was played since the log began.
    int played(int effect) const {
        const std::string wanted = "\"snd\":" + std::to_string(effect_handle(effect)) + ",";
        int count = 0;
        for (const std::string& call : log.of("play_sound")) count += call.find(wanted) != std::string::npos;
        return count;
    }

    // Plays a recorded replay from its room to the end of its script.
    static void replay(const std::string& name) {
        std::ifstream in(replay_file(name));
        std::stringstream text;
        text << in.rdbuf();
        Script script;
        std::string error;
        ASSERT_TRUE(parse_script(text.str(), script, error)) << error;
        seed_random(script.has_seed ? script.seed : 1);
        choose_room(script.room);
        ScriptCursor cursor;
        for (long f = 0; f < script_length(script); f++) {
            kit_set_held_input(next_frame_input(script, cursor));
            run_frame(PACE_NONE);
        }
        release_all_keys();
    }

    TempWorkDir dir;
    KitLog log;
};

TEST_F(SoundCues, ARoomRouteSoundsItsJumpsLandingsPlacingsOrbsGateAndClear) {
    replay("room0_clear.txt");
    EXPECT_EQ(world.save.stage_clears[0], 1);  // the route still completes the stage
    EXPECT_GE(played(EFFECT_JUMP), 3);
    EXPECT_GE(played(EFFECT_LANDING), 2);
    EXPECT_EQ(played(place_effect(NUIKA_ASHIBA)), 3);  // three footings as stairs
    EXPECT_EQ(played(EFFECT_ORB), 3);
    EXPECT_EQ(played(EFFECT_GATE), 1);
    EXPECT_EQ(played(EFFECT_CLEAR), 1);
    EXPECT_EQ(played(EFFECT_FAILURE), 0);
    EXPECT_EQ(played(EFFECT_REFUSED), 0);
}

TEST_F(SoundCues, ABossFightSoundsItsHitsAndTheDefeat) {
    replay("room44_pejon_defeat.txt");
    EXPECT_GE(played(EFFECT_BOSS_HIT), 2);
    EXPECT_EQ(played(EFFECT_BOSS_DEFEAT), 1);
    EXPECT_EQ(played(EFFECT_CLEAR), 1);
    EXPECT_EQ(played(place_effect(NUIKA_ROCK)), 2);
    EXPECT_EQ(played(place_effect(NUIKA_GHOSTTAN)), 3);
}

TEST_F(SoundCues, APlacementBeyondTheStockIsRefusedAndGivingUpFails) {
    choose_room(3);  // no nuika at all in stage 3
    run_frames(10);
    run_frames(1, {KEY_S});
    run_frames(1, {KEY_X});
    EXPECT_EQ(played(EFFECT_REFUSED), 1);
    EXPECT_EQ(played(place_effect(NUIKA_ASHIBA)), 0);
    run_frames(25, {KEY_D});
    EXPECT_EQ(played(EFFECT_FAILURE), 1);
}

TEST_F(SoundCues, MenusSoundTheirMovesConfirmsAndCancels) {
    world.scene = SCENE_TO_TITLE;
    run_frames(2);
    run_frames(1, {KEY_DOWN});  // to "読込"
    EXPECT_EQ(played(EFFECT_MENU_MOVE), 1);
    run_frames(1, {KEY_X});
    EXPECT_EQ(played(EFFECT_CONFIRM), 1);
    EXPECT_EQ(world.scene, SCENE_LOAD);
    run_frames(1, {KEY_C});
    EXPECT_EQ(played(EFFECT_CANCEL), 1);
    run_frames(2);  // through the scene reset, which must not cut the effects' table

    world.save.highest_cleared = 5;
    world.scene = SCENE_STAGE_SELECT;
    run_frames(1, {KEY_RIGHT});
    EXPECT_EQ(played(EFFECT_MENU_MOVE), 2);
    run_frames(1, {KEY_X});
    EXPECT_EQ(played(EFFECT_CONFIRM), 2);
    run_frames(3);
    run_frames(1, {KEY_A});  // pause
    EXPECT_EQ(played(EFFECT_CONFIRM), 3);
    run_frames(1);
    run_frames(1, {KEY_A});  // and on again
    EXPECT_EQ(played(EFFECT_CANCEL), 2);
}

TEST_F(SoundCues, TheSceneResetStopsTheMusicButNotTheActionSounds) {
    world.scene = SCENE_TO_TITLE;
    run_frames(1);
    for (const std::string& call : log.of("stop_sound")) {
        EXPECT_EQ(call.find("\"snd\":600"), std::string::npos) << call;
    }
}

}  // namespace
