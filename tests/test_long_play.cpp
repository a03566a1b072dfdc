// Counters the game never caps hold at the int32 limit instead of overflowing,
// in every room, without changing anything before the limit.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/frame.h"
#include "core/input.h"
#include "core/counters.h"
#include "play/room_table.h"
#include "core/world.h"
#include "tests/fresh_game.h"
#include "tests/runner_process.h"
#include "tests/temp_dir.h"

namespace {

class LongPlay : public FreshGame {};

void enter_room(int32_t room) {
    world.stage_no = room;
    world.selected_stage = room % 100;
    world.scene = SCENE_START_STAGE;
    run_frame(PACE_NONE);
}

void bring_timers_near_limit(Body* table, int count) {
    for (int i = 0; i < count; i++) {
        if (table[i].x != EMPTY_X) table[i].timer = COUNTER_LIMIT - 2;
    }
}

void expect_timers_not_negative(const Body* table, int count, int32_t room) {
    for (int i = 0; i < count; i++) {
        if (table[i].x == EMPTY_X) continue;
        EXPECT_GE(table[i].timer, 0) << "room " << room << " record " << i;
    }
}

}  // namespace

TEST(Counters, CountUpHoldsAtTheLimitAndCountsNormallyBelowIt) {
    struct Case {
        int32_t from, step, expected;
    } cases[] = {
        {0, 1, 1},
        {20, 2, 22},
        {COUNTER_LIMIT - 2, 1, COUNTER_LIMIT - 1},
        {COUNTER_LIMIT - 1, 2, COUNTER_LIMIT},
        {COUNTER_LIMIT, 1, COUNTER_LIMIT},
    };
    for (const Case& c : cases) {
        int32_t counter = c.from;
        count_up(counter, c.step);
        EXPECT_EQ(counter, c.expected) << c.from << " + " << c.step;
    }
}

TEST_F(LongPlay, AHoldCounterHeldForeverStaysAtTheLimit) {
    hold_keys({KEY_X});
    world.hold[BUTTON_JUMP] = COUNTER_LIMIT - 1;
    update_hold_counters();
    update_hold_counters();
    EXPECT_EQ(world.hold[BUTTON_JUMP], COUNTER_LIMIT);
    release_all_keys();
    update_hold_counters();
    EXPECT_EQ(world.hold[BUTTON_JUMP], 0);
}

// Every room played on with its clocks at the limit: the heroine's, the room's
// and every record's. Under the sanitizers an overflow anywhere fails here.
TEST_F(LongPlay, EveryRoomPlaysOnWithItsCountersAtTheLimit) {
    for (const RoomDefinition& room : room_table()) {
        reset_world();
        set_default_bindings();
        enter_room(room.room);
        ASSERT_EQ(world.scene, SCENE_PLAY) << "room " << room.room;
        world.play_time = COUNTER_LIMIT - 1;
        world.jump_timer = COUNTER_LIMIT - 1;
        bring_timers_near_limit(world.stage_objects, STAGE_OBJECT_COUNT);
        bring_timers_near_limit(world.enemies, ENEMY_COUNT);
        bring_timers_near_limit(world.projectiles, PROJECTILE_COUNT);
        hold_keys({KEY_X, KEY_RIGHT});
        for (int frame = 0; frame < 8 && world.scene == SCENE_PLAY; frame++) run_frame(PACE_NONE);
        release_all_keys();
        EXPECT_EQ(world.play_time, COUNTER_LIMIT) << "room " << room.room;
        EXPECT_GE(world.jump_timer, 0) << "room " << room.room;
        expect_timers_not_negative(world.stage_objects, STAGE_OBJECT_COUNT, room.room);
        expect_timers_not_negative(world.enemies, ENEMY_COUNT, room.room);
        expect_timers_not_negative(world.projectiles, PROJECTILE_COUNT, room.room);
    }
}

// A slot file written by another program may hold any clear count.
TEST_F(LongPlay, AClearCountAtTheLimitStaysThereWhenTheStageIsCompletedAgain) {
    world.save.stage_clears[4] = COUNTER_LIMIT;
    world.selected_stage = 4;
    enter_room(104);  // stage 4 has one room: 104 completes it
    EXPECT_EQ(world.scene, SCENE_LEAVE_CLEARED);
    EXPECT_EQ(world.save.stage_clears[4], COUNTER_LIMIT);
}

// ---- 24 hours of frames in the runner ---------------------------------------------

namespace {

constexpr long DAY_OF_FRAMES = 5400000;  // 24 hours at 16 ms a frame

struct DayRun {
    const char* what;
    const char* script;
    const char* options;
    // Keys of the runner's last line and the values they must hold.
    std::vector<std::pair<const char*, std::string>> expected;
};

}  // namespace

TEST(LongPlayRunner, ADayOfFramesLeavesEveryCounterAsDesigned) {
    TempWorkDir dir;
    const std::string day = std::to_string(DAY_OF_FRAMES);
    const std::string limit = std::to_string(COUNTER_LIMIT);
    const DayRun runs[] = {
        // She stands in room 0 with jump and right held all day: every counter
        // simply grows, and jump_timer by 2 a frame.
        {"room held",
         "room 0\n5400000 x+right\n",
         "",
         {{"scene", "3"},
          {"outcome", "0"},
          {"play_time", std::to_string(DAY_OF_FRAMES - 1)},
          {"jump_timer", std::to_string(2 * (DAY_OF_FRAMES - 1))},
          {"hold_jump", day},
          {"hold_right", day}}},
        // Down held on the title all day: the cursor rests on "終了" and nothing is chosen.
        {"title held", "5400000 down\n", "", {{"scene", "1"}, {"menu_cursor", "4"}, {"hold_down", day}}},
        // The first hidden combination held all day replays ending 1 each time
        // the title comes back; its clocks start afresh at every entry.
        {"endings", "5400000 n+e+k+o\n", "", {{"ending_kind", "1"}}},
        // Counters already near the limit hold there instead of overflowing.
        {"at the limit",
         "room 0\n1000 x+right\n",
         "--set play_time=2147483000 --set jump_timer=2147483000 --set hold_jump=2147483000",
         {{"play_time", limit}, {"jump_timer", limit}, {"hold_jump", limit}, {"hold_right", "1000"}}},
    };
    for (const DayRun& run : runs) {
        std::ofstream("day.txt") << run.script;
        const RunnerResult r = run_runner(std::string("--input day.txt ") + run.options);
        ASSERT_EQ(r.status, 0) << run.what << ": " << r.err;
        for (const auto& [key, value] : run.expected) {
            EXPECT_EQ(json_value(r.out, key), value) << run.what << ": " << key;
        }
        const int ending_timer = std::stoi(json_value(r.out, "ending_timer"));
        EXPECT_GE(ending_timer, 0) << run.what;
        EXPECT_LE(ending_timer, 4010) << run.what;
    }
}
