// Key configuration: swapping buttons between lines, the line texts, and leaving
// through "終了" with the bindings copied into the progress record.
#include "core/input.h"
#include "app/scenes.h"
#include "core/scene_reset.h"
#include "menus/key_config.h"
#include "tests/fresh_game.h"

namespace {

class KeyConfig : public FreshGame {
   protected:
    void SetUp() override {
        FreshGame::SetUp();
        reset_scene();
        world.scene = SCENE_KEY_CONFIG;
    }

    // One frame with `keys` pressed this frame and the cursor on `line`.
    static void press_on(int line, std::initializer_list<uint8_t> keys) {
        world.menu_cursor = line;
        hold_keys(keys);
        update_hold_counters();
        run_scene_handler();
        release_all_keys();
        update_hold_counters();
    }

    static int32_t binding(Button button) { return world.bindings[button]; }

    // The six binding lines as drawn this frame.
    static std::vector<std::string> drawn_lines() {
        KitLog log;
        run_scene_handler();
        auto lines = log.of("draw_text_format");
        lines.resize(EDITABLE_BINDING_COUNT);
        return lines;
    }
};

TEST_F(KeyConfig, DefaultLinesShowEachButtonsLetterAndNumber) {
    const char* expected[] = {"X 2　ジャンプ、決定", "C 3　カーソル低速、キャンセル", "S 5　操作対象変更",
                              "D 6　自殺",           "Z 1　使用するヌイカの変更",     "A 4　ポーズ"};
    const auto lines = drawn_lines();
    for (int j = 0; j < EDITABLE_BINDING_COUNT; j++) {
        EXPECT_NE(lines[j].find(expected[j]), std::string::npos) << lines[j];
        EXPECT_NE(lines[j].find("\"y\":" + std::to_string(170 + 40 * j)), std::string::npos) << lines[j];
    }
}

TEST_F(KeyConfig, PressingAButtonOnALineSwapsItWithTheLineThatHadIt) {
    press_on(0, {KEY_Z});
    EXPECT_EQ(binding(BUTTON_JUMP), PAD_BUTTON_1);
    EXPECT_EQ(binding(BUTTON_CHANGE), PAD_BUTTON_2);
    const auto lines = drawn_lines();
    EXPECT_NE(lines[0].find("Z 1　ジャンプ、決定"), std::string::npos) << lines[0];
    EXPECT_NE(lines[4].find("X 2　使用するヌイカの変更"), std::string::npos) << lines[4];

    // From the next frame Z drives jump and X the nuika change.
    hold_keys({KEY_Z});
    update_hold_counters();
    EXPECT_EQ(world.hold[BUTTON_JUMP], 1);
    EXPECT_EQ(world.hold[BUTTON_CHANGE], 0);

    // The line's own button, pressed again, changes nothing.
    release_all_keys();
    update_hold_counters();
    press_on(0, {KEY_Z});
    press_on(5, {KEY_A});
    EXPECT_EQ(binding(BUTTON_JUMP), PAD_BUTTON_1);
    EXPECT_EQ(binding(BUTTON_PAUSE), PAD_BUTTON_4);
    EXPECT_EQ(world.scene, SCENE_KEY_CONFIG);
}

TEST_F(KeyConfig, SeveralHeldButtonsAreSwappedInTurnInBindingOrder) {
    press_on(0, {KEY_Z, KEY_C});
    // C (the slow line's) comes first: jump C, slow X; then Z: jump Z, change C.
    EXPECT_EQ(binding(BUTTON_JUMP), PAD_BUTTON_1);
    EXPECT_EQ(binding(BUTTON_SLOW), PAD_BUTTON_2);
    EXPECT_EQ(binding(BUTTON_CHANGE), PAD_BUTTON_3);
    EXPECT_EQ(binding(BUTTON_SWITCH), PAD_BUTTON_5);
}

TEST_F(KeyConfig, OnlyAGameButtonOnTheLastLineLeavesAndStoresTheBindings) {
    press_on(6, {KEY_Q});
    press_on(6, {KEY_UP, KEY_DOWN});
    EXPECT_EQ(world.scene, SCENE_KEY_CONFIG);
    EXPECT_EQ(world.save.saved_bindings[0], 0);

    for (uint8_t key : {KEY_Z, KEY_X, KEY_C, KEY_A, KEY_S, KEY_D}) {
        world.scene = SCENE_KEY_CONFIG;
        world.save = SaveData{};
        press_on(4, {KEY_S});  // swap something first, so the stored copy is not the default
        press_on(6, {key});
        EXPECT_EQ(world.scene, SCENE_TO_TITLE) << int(key);
        for (int j = 0; j < EDITABLE_BINDING_COUNT; j++) {
            EXPECT_EQ(world.save.saved_bindings[j], world.bindings[FIRST_EDITABLE_BUTTON + j]) << j;
        }
    }
}

TEST_F(KeyConfig, TheCursorRepeatsAndStopsAtBothEnds) {
    world.menu_cursor = 3;  // "自殺", as opened from the title
    hold_keys({KEY_DOWN});
    for (int frame = 0; frame < 30; frame++) {
        update_hold_counters();
        run_scene_handler();
    }
    EXPECT_EQ(world.menu_cursor, 6);
    hold_keys({KEY_UP});
    for (int frame = 0; frame < 40; frame++) {
        update_hold_counters();
        run_scene_handler();
    }
    EXPECT_EQ(world.menu_cursor, 0);
}

TEST_F(KeyConfig, MasksOutsideTheSixButtonBitsShowAQuestionMarkAndZero) {
    const struct {
        int32_t mask;
        char letter;
        int number;
    } cases[] = {
        {0x0010, 'Z', 1}, {0x0020, 'X', 2},    {0x0040, 'C', 3},    {0x0080, 'A', 4},
        {0x0100, 'S', 5}, {0x0200, 'D', 6},    {0x0030, 'X', 2},  // the highest bit counts
        {0, '?', 0},      {0x0008, '?', 0},    {0x0400, '?', 0},    {0x0210 | 0x4000, '?', 0},
        {-1, '?', 0},     {INT32_MIN, '?', 0}, {INT32_MAX, '?', 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(binding_letter(c.mask), c.letter) << c.mask;
        EXPECT_EQ(binding_button_number(c.mask), c.number) << c.mask;
    }
    world.bindings[BUTTON_SLOW] = 0x8000;
    EXPECT_NE(drawn_lines()[1].find("? 0　カーソル低速、キャンセル"), std::string::npos);
}

}  // namespace
