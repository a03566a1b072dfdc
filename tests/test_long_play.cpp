// Counters the game never caps hold at the int32 limit instead of overflowing,
// in every room, without changing anything before the limit.
#include <gtest/gtest.h>

#include "app/frame.h"
#include "app/input.h"
#include "play/counters.h"
#include "play/room_table.h"
#include "play/world.h"
#include "tests/fresh_game.h"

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
