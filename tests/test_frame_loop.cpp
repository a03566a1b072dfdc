// The frame body: its order, the passage scenes, the pause notice and the
// numbering of screenshots.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/frame.h"
#include "tests/fresh_game.h"
#include "tests/temp_dir.h"

namespace {

using FrameLoop = FreshGame;

// This scene number leaves run_frame with nothing of the scene to do. The later tests use it as a
// frame that only draws what the frame body itself adds.
constexpr int32_t SCENE_WITHOUT_HANDLER = 2;

// The log starts after the scene is set, so it holds only this frame's calls. The frame must clear
// first, present last, and have at least one call in between.
TEST_F(FrameLoop, ClearsFirstAndPresentsAfterTheScene) {
    world.scene = SCENE_TO_TITLE;
    KitLog log;
    run_frame(PACE_NONE);
    ASSERT_GE(log.calls.size(), 3u);
    EXPECT_NE(log.calls.front().find("\"op\":\"clear_screen\""), std::string::npos);
    EXPECT_NE(log.calls.back().find("\"op\":\"present_frame\""), std::string::npos);
}

// Each passage scene resets the menus and runs its next scene within the same frame. For box 7,
// the reset gives x 510 and y 250 + 40 × 7 = 530.
TEST_F(FrameLoop, PassageScenesResetAndHandOnInTheSameFrame) {
    const struct {
        int32_t from;
        int32_t to;
    } cases[] = {{SCENE_TO_TITLE, SCENE_TITLE},
                 {SCENE_LEAVE_FAILED, SCENE_STAGE_SELECT},
                 {SCENE_LEAVE_CLEARED, SCENE_STAGE_SELECT}};
    for (const auto& c : cases) {
        world.scene = c.from;
        // These values are changed before every case, so a passing check shows a fresh reset
        // rather than the result left over from the previous case.
        world.menu_cursor = 3;
        world.boxes.box_x[7] = 1;
        run_frame(PACE_NONE);
        EXPECT_EQ(world.scene, c.to);
        EXPECT_EQ(world.menu_cursor, 0);
        EXPECT_EQ(world.boxes.box_x[7], 510);
        EXPECT_EQ(world.boxes.box_y[7], 250 + 40 * 7);
        EXPECT_EQ(world.boxes.box_w[99], 90);
        EXPECT_EQ(world.boxes.box_h[99], 34);
    }
}

TEST_F(FrameLoop, ScenesWithoutHandlerDoNothingAndQuitEndsTheLoop) {
    // Besides 2, the cases include a negative number, 13 and 1000. All four keep their scene and
    // let the loop go on; only SCENE_QUIT makes run_frame return false.
    for (int32_t scene : {SCENE_WITHOUT_HANDLER, -1, 13, 1000}) {
        world.scene = scene;
        EXPECT_TRUE(run_frame(PACE_NONE));
        EXPECT_EQ(world.scene, scene);
    }
    world.scene = SCENE_QUIT;
    EXPECT_FALSE(run_frame(PACE_NONE));
}

TEST_F(FrameLoop, OnlyTheFirstPausedFrameIsPresentedWithThePauseNotice) {
    world.scene = SCENE_WITHOUT_HANDLER;
    world.play_state = PLAY_PAUSED;
    for (int frame = 1; frame <= 3; frame++) {
        // A new log for each frame makes the present_frame count per frame. The pause text is
        // drawn every frame, but only frame 1 presents it.
        KitLog log;
        run_frame(PACE_NONE);
        ASSERT_FALSE(log.of("draw_text_format").empty());
        EXPECT_NE(log.of("draw_text_format")[0].find("ぽーず"), std::string::npos);
        EXPECT_EQ(log.of("present_frame").size(), frame == 1 ? 1u : 0u) << "frame " << frame;
    }
    // The frame in which play resumes is not presented either.
    world.play_state = PLAY_HEROINE;
    KitLog log;
    run_frame(PACE_NONE);
    EXPECT_TRUE(log.of("present_frame").empty());
    // The frame after the one in which play resumes is the first to present again.
    KitLog next;
    run_frame(PACE_NONE);
    EXPECT_EQ(next.of("present_frame").size(), 1u);
}

// The working directory is nuika, and the screenshot folder sits beside it rather than inside it.
class Screenshots : public FreshGame {
   protected:
    TempWorkDir dir;
    std::string folder = dir.path() + "/スクリーンショット";

    void SetUp() override {
        FreshGame::SetUp();
        world.scene = SCENE_WITHOUT_HANDLER;
        std::filesystem::create_directory(dir.path() + "/nuika");
        std::filesystem::create_directory(folder);
        ASSERT_EQ(chdir((dir.path() + "/nuika").c_str()), 0);
    }

    void existing(std::initializer_list<int> numbers) {
        // Each listed number gets a one-byte file, which is enough to make that number count as
        // taken.
        for (int n : numbers) std::ofstream(folder + "/スナップ" + std::to_string(n) + ".bmp") << "x";
    }

    // The path the next press of W saves to, or "" when nothing is saved.
    std::string next_snapshot_path() {
        // W is held for one frame and released for the next, so the following call starts with a
        // fresh press. The log covers both frames.
        hold_keys({KEY_W});
        KitLog log;
        run_frame(PACE_NONE);
        release_all_keys();
        run_frame(PACE_NONE);
        const auto saves = log.of("save_screen_bmp");
        if (saves.empty()) return "";
        const size_t start = saves[0].find("スナップ");
        // The result is the file name from "スナップ" up to the closing quote of the recorded path,
        // for example "スナップ5.bmp".
        return saves[0].substr(start, saves[0].find('"', start) - start);
    }
};

// With 0 to 4 taken, the lowest free number is 5.
TEST_F(Screenshots, TheFirstFreeNumberIsTaken) {
    existing({0, 1, 2, 3, 4});
    EXPECT_EQ(next_snapshot_path(), "スナップ5.bmp");
}

// With 0 and 2 taken, the lowest free number is 1, which comes before any number after the highest
// one taken.
TEST_F(Screenshots, AGapIsFilledFirst) {
    existing({0, 2});
    EXPECT_EQ(next_snapshot_path(), "スナップ1.bmp");
}

// Numbers 0 to 99 are all taken, so the press saves nothing.
TEST_F(Screenshots, NothingIsSavedWhenAllHundredExist) {
    for (int n = 0; n < 100; n++) existing({n});
    EXPECT_EQ(next_snapshot_path(), "");
}

// W stays down for five frames but saves only once, because a save needs a new press.
TEST_F(Screenshots, HoldingTheKeyTakesOnlyOne) {
    hold_keys({KEY_W});
    KitLog log;
    for (int frame = 0; frame < 5; frame++) run_frame(PACE_NONE);
    EXPECT_EQ(log.of("save_screen_bmp").size(), 1u);
}

}  // namespace
