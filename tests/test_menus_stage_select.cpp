// Stage select: cursor limits, the return from a room number, confirm and
// cancel, the hidden combination, the five text lines and the records shown.
#include <cstring>

#include "core/assets.h"
#include "core/input.h"
#include "menus/calendar.h"
#include "menus/stage_info.h"
#include "menus/stage_select.h"
#include "tests/fresh_game.h"

namespace {

// Each test starts from a fresh game already on the stage select. Frames call stage_select()
// directly, so the scene value is read afterwards to see what a key press changed.
class StageSelect : public FreshGame {
   protected:
    void SetUp() override {
        FreshGame::SetUp();
        world.scene = SCENE_STAGE_SELECT;
    }

    // One frame with exactly `keys` held (held keys keep counting).
    static void frame(std::initializer_list<uint8_t> keys) {
        // Counters are refreshed before the scene reads them. A key passed again on the next call
        // keeps its count growing, which the repeat and combination tests depend on.
        hold_keys(keys);
        update_hold_counters();
        stage_select();
    }

    static std::string line(StageLine which) { return world.stage_lines[which]; }

    // The texts drawn in one frame, in order.
    static std::vector<std::string> drawn_texts(std::initializer_list<uint8_t> keys) {
        // The log is created just before the frame, so it holds only this frame's calls.
        KitLog log;
        frame(keys);
        std::vector<std::string> texts;
        for (const std::string& call : log.calls) {
            // The substring match keeps draw_text_format calls as well as plain draw_text ones.
            if (call.find("draw_text") != std::string::npos) texts.push_back(call);
        }
        return texts;
    }
};

// The right limit is highest_cleared + 1, capped at 51. With -1 nothing is cleared and stage 0 is
// the only stop. A cursor already past the limit (20 with 5 cleared) cannot go right but can still
// go left.
TEST_F(StageSelect, TheCursorGoesOneStageBeyondTheHighestClearedAndStopsAtBothEnds) {
    const struct {
        int32_t highest;
        int32_t from;
        uint8_t key;
        int32_t to;
    } cases[] = {
        {-1, 0, KEY_RIGHT, 0},  {-1, 0, KEY_LEFT, 0},  {5, 5, KEY_RIGHT, 6},    {5, 6, KEY_RIGHT, 6},
        {5, 20, KEY_RIGHT, 20}, {5, 20, KEY_LEFT, 19}, {51, 51, KEY_RIGHT, 51}, {51, 30, KEY_RIGHT, 31},
    };
    for (const auto& c : cases) {
        world.save.highest_cleared = c.highest;
        world.stage_no = c.from;
        // Releasing and refreshing first makes each case's key a fresh press rather than a
        // continued hold.
        release_all_keys();
        update_hold_counters();
        frame({c.key});
        EXPECT_EQ(world.stage_no, c.to) << c.highest << " " << c.from << " " << int(c.key);
    }
    // Held, it moves on the press and then every frame after the 24th.
    world.save.highest_cleared = 51;
    world.stage_no = 0;
    release_all_keys();
    update_hold_counters();
    // 26 held frames give three moves: one on the press, then one each on frames 25 and 26.
    for (int i = 0; i < 26; i++) frame({KEY_RIGHT});
    EXPECT_EQ(world.stage_no, 3);
}

// A stage number of 100 or more carries a room count above the stage. Here 446 falls by 100 per
// frame: 346, 246, 146, 46. The fifth frame, back at 46, writes the name again.
TEST_F(StageSelect, AfterPlayTheRoomNumberComesDownOneRoomPerFrameWithTheNameEmpty) {
    world.stage_no = 46;
    frame({});
    ASSERT_EQ(line(LINE_NAME), "ヌイカ大戦");
    world.save.stage_clears[46] = 4;
    world.stage_no = 446;  // stage 46 completed after its four rooms
    for (int32_t expected : {346, 246, 146, 46}) {
        const auto texts = drawn_texts({});
        EXPECT_EQ(world.stage_no, expected);
        EXPECT_EQ(line(LINE_NAME), "");
        EXPECT_EQ(line(LINE_DATE), "12月、第4日曜日");  // the other lines keep their text
        // The records shown meanwhile are the returning stage's.
        EXPECT_NE(texts[5].find("クリアした回数　4"), std::string::npos) << texts[5];
    }
    frame({});
    EXPECT_EQ(line(LINE_NAME), "ヌイカ大戦");
}

// With both keys pressed, the confirm's effects still happen: selected_stage is set and play_time
// is cleared. Cancel decides the scene.
TEST_F(StageSelect, ConfirmStartsTheStageAndCancelInTheSameFrameStillWins) {
    world.save.highest_cleared = 10;
    world.stage_no = 7;
    world.play_time = 999;
    frame({KEY_X});
    EXPECT_EQ(world.scene, SCENE_START_STAGE);
    EXPECT_EQ(world.selected_stage, 7);
    EXPECT_EQ(world.play_time, 0);

    world.scene = SCENE_STAGE_SELECT;
    world.stage_no = 9;
    world.play_time = 999;
    // Without a release, X would still count as held from the first press and would not register
    // as new.
    release_all_keys();
    update_hold_counters();
    frame({KEY_X, KEY_C});
    EXPECT_EQ(world.scene, SCENE_TO_TITLE);
    EXPECT_EQ(world.selected_stage, 9);
    EXPECT_EQ(world.play_time, 0);
}

// While the room count comes down, confirm is ignored. The count still drops by 100 and
// selected_stage keeps its old value.
TEST_F(StageSelect, ConfirmWhileARoomNumberIsComingDownStartsNothing) {
    world.stage_no = 346;
    world.selected_stage = 46;
    frame({KEY_X});
    EXPECT_EQ(world.stage_no, 246);
    EXPECT_EQ(world.scene, SCENE_STAGE_SELECT);
    EXPECT_EQ(world.selected_stage, 46);
}

// Twenty frames of A and D together are not enough; the 21st sets the progress. Afterwards the
// right limit is 46 + 1 = 47, so the cursor stays on 47.
TEST_F(StageSelect, PauseAndGiveUpHeldTogetherOverTwentyFramesSetProgressTo46) {
    world.save.highest_cleared = 50;
    world.stage_no = 50;
    for (int i = 0; i < 20; i++) frame({KEY_A, KEY_D});
    EXPECT_EQ(world.save.highest_cleared, 50);
    frame({KEY_A, KEY_D});
    EXPECT_EQ(world.save.highest_cleared, 46);
    // Stages 48 to 51 are closed to rightward movement again.
    release_all_keys();
    update_hold_counters();
    world.stage_no = 47;
    frame({KEY_RIGHT});
    EXPECT_EQ(world.stage_no, 47);
}

TEST_F(StageSelect, EveryStageWritesItsFiveLinesInTheGamesFormat) {
    struct Expected {
        int stage;
        const char* lines[STAGE_LINE_COUNT];
    };
    const Expected expected[] = {
        {0,
         {"足場", "2月、第1日曜日", "解放玉3  ステージ数1　難易度☆",
          "アシバ    9 ゴーストタン0   スウジ0   ロック0", "グラビール0 ファイアール0 ビリガー0 アマモリ0"}},
        {24,
         {"全の試練", "7月、第4日曜日", "解放玉4  ステージ数1　難易度☆☆☆☆",
          "アシバ    0 ゴーストタン9   スウジ9   ロック4", "グラビール2 ファイアール2 ビリガー9 アマモリ9"}},
        {47,
         {"ヌイカ", "12月、第5日曜日", "解放玉2  ステージ数?　難易度★★★★★★",
          "アシバ    9 ゴーストタン0   スウジ9   ロック9", "グラビール9 ファイアール0 ビリガー0 アマモリ0"}},
        {51,
         {"vu", "1月、第4日曜日", "解放玉0  ステージ数1　難易度★★★★★★",
          "アシバ    9 ゴーストタン9   スウジ9   ロック9", "グラビール9 ファイアール9 ビリガー9 アマモリ9"}},
    };
    for (const Expected& e : expected) {
        write_stage_lines(e.stage);
        for (int i = 0; i < STAGE_LINE_COUNT; i++) EXPECT_EQ(line(StageLine(i)), e.lines[i]) << e.stage;
    }
    // Every stage: a name, its calendar date, and lines that fit their 99 bytes.
    for (int stage = 0; stage < STAGE_COUNT; stage++) {
        // Filling every line with 'x' first makes any line that write_stage_lines leaves unwritten
        // fail the date, name and prefix checks.
        std::memset(world.stage_lines, 'x', sizeof world.stage_lines);
        write_stage_lines(stage);
        const CalendarDate date = stage_date(stage);
        EXPECT_EQ(line(LINE_DATE),
                  std::to_string(date.month) + "月、第" + std::to_string(date.sunday) + "日曜日");
        EXPECT_FALSE(line(LINE_NAME).empty());
        for (int i = 0; i < STAGE_LINE_COUNT; i++) {
            EXPECT_LT(std::strlen(world.stage_lines[i]), static_cast<size_t>(STAGE_LINE_SIZE)) << stage;
        }
        EXPECT_EQ(line(LINE_INFO).rfind("解放玉", 0), 0u) << stage;
        EXPECT_EQ(line(LINE_STOCK_1).rfind("アシバ    ", 0), 0u) << stage;
    }
}

// The expected texts pair in order with the first five entries of times. 6000 * 60 shows a
// three-digit first field. The sixth entry, 1, has no line of its own.
TEST_F(StageSelect, BestTimesShowFivePlacesWithLeadingZerosAndAMissingPreviewDrawsNothing) {
    world.save.highest_cleared = 51;
    world.stage_no = 7;
    world.save.stage_clears[7] = 3;
    const int32_t times[BEST_TIME_SLOTS] = {59, 3599, 3600, 6000 * 60, 0, 1};
    std::copy(times, times + BEST_TIME_SLOTS, world.save.best_times[7]);
    // A zero preview handle is still passed to one rotated draw, as the last check shows.
    images.preview_images[7] = 0;  // failed to load
    KitLog log;
    frame({});
    const auto texts = log.of("draw_text_format");
    // Seven texts: the clear count, five best times, and the start prompt.
    ASSERT_EQ(texts.size(), 7u);
    const char* expected[] = {"クリアした回数　3", "1st　00:00:97",  "2nd　00:59:97", "3rd　01:00:00",
                              "4th　100:00:00",    "5th　00:00:00", "X(B) で開始"};
    for (int i = 0; i < 7; i++) EXPECT_NE(texts[i].find(expected[i]), std::string::npos) << texts[i];
    const auto pictures = log.of("draw_image_rotated");
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_NE(pictures[0].find("\"img\":0"), std::string::npos) << pictures[0];
}

// Stage 0 still moves right with these extreme record values, and the frame completes.
TEST_F(StageSelect, ForeignRecordValuesAreShownWithoutFault) {
    world.stage_no = 0;
    world.save.stage_clears[0] = -5;
    world.save.best_times[0][0] = INT32_MAX;
    world.save.best_times[0][1] = INT32_MIN;
    world.save.highest_cleared = INT32_MAX;
    frame({KEY_RIGHT});
    EXPECT_EQ(world.stage_no, 1);
}

}  // namespace
