// Hold counters, the shared menu cursor rule and the title screen.
#include "core/assets.h"
#include "app/frame.h"
#include "core/input.h"
#include "menus/menu_cursor.h"
#include "menus/title_menu.h"
#include "tests/fresh_game.h"

namespace {

using InputAndMenus = FreshGame;

// Three frames with X held and one with all keys released. The counter is read after each update,
// so it rises by one per held frame and drops straight to 0 on the frame it is let go.
TEST_F(InputAndMenus, ACounterCountsHeldFramesAndDropsToZeroOnRelease) {
    std::vector<int> seen;
    for (int frame = 0; frame < 4; frame++) {
        if (frame < 3) {
            hold_keys({KEY_X});
        } else {
            release_all_keys();
        }
        update_hold_counters();
        seen.push_back(world.hold[BUTTON_JUMP]);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0}));
}

TEST_F(InputAndMenus, KeyboardAndPadOnOneBindingAdvanceByOne) {
    HeldInput input = {};
    input.keys[KEY_X] = 1;
    input.pad_buttons = 1 << 1;  // pad button 2
    kit_set_held_input(input);
    // Both sources feed BUTTON_JUMP, yet two updates give 2 and not 4: a binding held by keyboard
    // and pad together still counts once per frame.
    update_hold_counters();
    update_hold_counters();
    EXPECT_EQ(world.hold[BUTTON_JUMP], 2);
}

TEST_F(InputAndMenus, DefaultBindingsDriveTheirCounters) {
    struct Case {
        uint8_t key;
        Button button;
    };
    const Case cases[] = {
        {KEY_DOWN, BUTTON_DOWN},   {KEY_NUMPAD4, BUTTON_LEFT}, {KEY_RIGHT, BUTTON_RIGHT}, {KEY_NUMPAD8, BUTTON_UP},
        {KEY_X, BUTTON_JUMP},      {KEY_C, BUTTON_SLOW},       {KEY_S, BUTTON_SWITCH},    {KEY_D, BUTTON_SUICIDE},
        {KEY_Z, BUTTON_CHANGE},    {KEY_A, BUTTON_PAUSE},      {KEY_Q, BUTTON_AUX},       {KEY_W, BUTTON_SNAP},
    };
    for (const Case& c : cases) {
        hold_keys({c.key});
        update_hold_counters();
        for (int b = 0; b < BUTTON_COUNT; b++) {
            // Only the pressed key's own button may read 1; every other counter must stay 0, so no
            // default key drives two buttons.
            EXPECT_EQ(world.hold[b], b == c.button ? 1 : 0) << "key " << int(c.key) << " button " << b;
        }
        // Releasing and updating returns every counter to 0, so the next case starts from a clean
        // state.
        release_all_keys();
        update_hold_counters();
    }
}

TEST_F(InputAndMenus, HeldDownMovesOnPressThenEveryFrameAfterTheTwentyFourthAndStops) {
    hold_keys({KEY_DOWN});
    std::vector<int> moved_on;
    for (int frame = 1; frame <= 30; frame++) {
        update_hold_counters();
        const int before = world.menu_cursor;
        // step_menu_cursor returns the new cursor, so any change from before marks a move. From 0
        // with last index 4: frame 1 gives 1, then 25, 26 and 27 give 2, 3 and 4. Frames 28 to 30
        // leave it at 4.
        if (step_menu_cursor(4) != before) moved_on.push_back(frame);
    }
    // Press, then frames 25, 26, 27 reach the last item (4) and it stops there.
    EXPECT_EQ(moved_on, (std::vector<int>{1, 25, 26, 27}));
    EXPECT_EQ(world.menu_cursor, 4);
}

TEST_F(InputAndMenus, CursorStopsAtBothEndsAndBothDirectionsCancel) {
    hold_keys({KEY_UP});
    update_hold_counters();
    // Up at item 0 stays at 0 rather than wrapping to the end.
    EXPECT_EQ(step_menu_cursor(4), 0);
    release_all_keys();
    update_hold_counters();
    hold_keys({KEY_UP, KEY_DOWN});
    update_hold_counters();
    world.menu_cursor = 2;
    // The cursor is set after the update. With up and down held together the moves cancel, and
    // item 2 stays.
    EXPECT_EQ(step_menu_cursor(4), 2);
    release_all_keys();
    update_hold_counters();
    hold_keys({KEY_DOWN});
    update_hold_counters();
    world.menu_cursor = 5;
    // Down with the cursor already equal to the limit passed in leaves it there.
    EXPECT_EQ(step_menu_cursor(5), 5);
}

class TitleScreen : public FreshGame {
   protected:
    void SetUp() override {
        FreshGame::SetUp();
        world.scene = SCENE_TO_TITLE;
        // Each title test starts after this frame, so the scene is already on its way to
        // SCENE_TITLE through the passage scene.
        run_frame(PACE_NONE);  // the passage scene lays out the menu boxes
    }
};

TEST_F(TitleScreen, FirstFrameHighlightsTheFirstItem) {
    KitLog log;
    run_frame(PACE_NONE);
    const auto rects = log.of("draw_rect");
    ASSERT_FALSE(rects.empty());
    // The first rectangle recorded on the next frame must be the box at 500,250 to 600,284, which
    // the test name ties to item 0.
    EXPECT_NE(rects[0].find("\"x1\":500,\"y1\":250,\"x2\":600,\"y2\":284"), std::string::npos) << rects[0];
    EXPECT_EQ(world.scene, SCENE_TITLE);
}

TEST_F(TitleScreen, ConfirmPressedThisFrameChoosesTheItem) {
    const struct {
        int item;
        int32_t scene;
    } items[] = {{0, SCENE_STAGE_SELECT}, {1, SCENE_LOAD}, {2, SCENE_SAVE}, {3, SCENE_KEY_CONFIG}, {4, SCENE_QUIT}};
    for (const auto& item : items) {
        world.scene = SCENE_TITLE;
        world.menu_cursor = item.item;
        hold_keys({KEY_X});
        const bool running = run_frame(PACE_NONE);
        EXPECT_EQ(world.scene, item.scene);
        // run_frame returns false only for the quit item.
        EXPECT_EQ(running, item.scene != SCENE_QUIT);
        release_all_keys();
        // A frame with nothing held resets the jump counter, so the next case's X is again a press
        // made on that frame.
        run_frame(PACE_NONE);
    }
}

TEST_F(TitleScreen, ConfirmHeldSinceTheLastScreenChoosesNothing) {
    hold_keys({KEY_X});
    update_hold_counters();  // held on the screen before
    run_frame(PACE_NONE);
    // The counter reaches 2 because the press began before the title frame. The title chooses
    // nothing on it.
    EXPECT_EQ(world.hold[BUTTON_JUMP], 2);
    EXPECT_EQ(world.scene, SCENE_TITLE);
}

TEST_F(TitleScreen, HiddenCombinationsStartTheEndingsWithTheirMusic) {
    const int ending1_music = 901;
    const int ending2_music = 902;
    // Known sound ids let the test find the ending music among the logged play_sound calls.
    sound_table.sounds[SOUND_ENDING1_MUSIC] = ending1_music;
    sound_table.sounds[SOUND_ENDING2_MUSIC] = ending2_music;
    const struct {
        std::initializer_list<uint8_t> keys;
        int32_t kind;
        int music;
    } cases[] = {
        {{KEY_N, KEY_E, KEY_K, KEY_O}, 1, ending1_music},
        {{KEY_J, KEY_E, KEY_T}, 2, ending2_music},
        {{KEY_N, KEY_E, KEY_K, KEY_O, KEY_J, KEY_T}, 2, ending2_music},  // the second wins
    };
    for (const auto& c : cases) {
        world.scene = SCENE_TITLE;
        world.ending_timer = 55;
        // Timer and cursor start nonzero, so the checks below show that the combination resets
        // both to 0.
        world.menu_cursor = 3;
        hold_keys(c.keys);
        KitLog log;
        run_frame(PACE_NONE);
        EXPECT_EQ(world.scene, SCENE_ENDING);
        EXPECT_EQ(world.ending_kind, c.kind);
        EXPECT_EQ(world.ending_timer, 0);
        EXPECT_EQ(world.menu_cursor, 0);
        const auto plays = log.of("play_sound");
        ASSERT_FALSE(plays.empty());
        // Mode 3 is how the recorder writes PLAY_LOOP, as the kit tests show.
        EXPECT_NE(plays.back().find("\"snd\":" + std::to_string(c.music) + ",\"mode\":3"), std::string::npos)
            << plays.back();
    }
    // The ids set above are cleared so later tests see the default sound table.
    sound_table = {};
}

}  // namespace
