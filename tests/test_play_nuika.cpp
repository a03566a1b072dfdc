// Nuika: the placement cursor, the stock, each kind's action and touch, and the
// effects they leave.
#include "play/effects.h"
#include "play/nuika.h"
#include "play/room_definitions.h"
#include "tests/play_fixture.h"

namespace {

// Helpers that put the shared world into cursor mode, count placed nuika and press the place key.
class Nuika : public PlayFixture {
   protected:
    // Cursor mode with the heroine parked out of the way on the floor.
    static void cursor_mode() {
        put_heroine(620, 400);
        world.play_state = PLAY_CURSOR;
    }
    static int placed() {
        int count = 0;
        // A slot counts as placed when its x is not EMPTY_SLOT.
        for (int32_t x : world.nuika.x) count += x != EMPTY_SLOT;
        return count;
    }
    // One press of the jump key: down for a frame, then up.
    static void press_place() {
        // The key is let go on the next frame so that another press_place is a new press.
        play(1, {BUTTON_JUMP});
        play(1);
    }
};

TEST_F(Nuika, PlacingStopsAtTheStockOfTheChosenKind) {
    // Only kind 0 has stock, 2 of it, so three presses place just two.
    set_nuika_stock(2, 0, 0, 0, 0, 0, 0, 0);
    cursor_mode();
    world.cursor_x = 100;
    world.cursor_y = 100;
    play(1);
    for (int i = 0; i < 3; i++) press_place();
    EXPECT_EQ(placed(), 2);
    EXPECT_EQ(world.placed_count[NUIKA_ASHIBA], 2);
    // Running out of stock sets place_blocked, and next_slot has moved past the two slots used.
    EXPECT_EQ(world.place_blocked, 1);
    EXPECT_EQ(world.next_slot, 2);

    // A kind with no stock can be chosen but never placed.
    play(1, {BUTTON_CHANGE, BUTTON_RIGHT});
    play(1);
    // With GHOSTTAN chosen, the press places nothing.
    press_place();
    EXPECT_EQ(placed(), 2);
    EXPECT_EQ(world.sel_kind, NUIKA_GHOSTTAN);
}

TEST_F(Nuika, APlacementTakesTheKindChosenBeforeThisFrame) {
    // Kinds 0 and 1 each have one in stock, so either could be placed.
    set_nuika_stock(1, 1, 0, 0, 0, 0, 0, 0);
    cursor_mode();
    world.cursor_x = 100;
    world.cursor_y = 100;
    play(1);
    // Choosing and placing in one frame: the kind already written into the slot wins.
    play(1, {BUTTON_CHANGE, BUTTON_RIGHT, BUTTON_JUMP});
    // Slot 0 keeps the kind chosen earlier, while the new choice is already written into slot 1,
    // the next one to be filled.
    EXPECT_EQ(world.nuika.kind[0], NUIKA_ASHIBA);
    EXPECT_EQ(world.nuika.kind[1], NUIKA_GHOSTTAN);  // prepared for the next one
}

TEST_F(Nuika, KindChoiceActsOnPressAndThenPastTwentyFourFrames) {
    cursor_mode();
    world.cursor_x = 100;
    world.cursor_y = 100;
    // Holding change and right for 24 frames moves the choice only once, on the press.
    play(24, {BUTTON_CHANGE, BUTTON_RIGHT});
    EXPECT_EQ(world.sel_kind, 1);    // once on the press
    EXPECT_EQ(world.cursor_x, 100);  // the change key holds the cursor still
    // Frames 25 to 27 each move it one further, 1 + 3 = 4, and menu_cursor follows it.
    play(3, {BUTTON_CHANGE, BUTTON_RIGHT});
    EXPECT_EQ(world.sel_kind, 4);  // every frame from the 25th
    EXPECT_EQ(world.menu_cursor, 4);
    play(10, {BUTTON_CHANGE, BUTTON_RIGHT});
    EXPECT_EQ(world.sel_kind, NUIKA_AMAMORI);  // stops at the last kind
    // The keys are up for a frame so that the next change is a fresh press.
    play(1);
    play(1, {BUTTON_CHANGE, BUTTON_RIGHT, BUTTON_LEFT});
    EXPECT_EQ(world.sel_kind, NUIKA_AMAMORI);  // both at once cancel out
    play(1);
    // From the last kind, one press of left gives BIRIGA, the kind before it.
    play(1, {BUTTON_CHANGE, BUTTON_LEFT});
    EXPECT_EQ(world.sel_kind, NUIKA_BIRIGA);
}

// Normal steps are 4 a frame and slow steps are 2. The cursor stays within x 0 to 590 and y -8 to
// 358, so a 50-pixel square at x 590 ends at the screen edge, 640.
TEST_F(Nuika, TheCursorMovesFourOrTwoAndStaysWhereASquareFits) {
    const struct {
        std::initializer_list<Button> keys;
        int32_t from_x, from_y, to_x, to_y;
    } cases[] = {
        {{BUTTON_RIGHT, BUTTON_DOWN}, 100, 100, 104, 104},
        {{BUTTON_LEFT, BUTTON_UP, BUTTON_SLOW}, 100, 100, 98, 98},
        {{BUTTON_RIGHT}, 588, 100, 590, 100},
        {{BUTTON_LEFT}, 2, 100, 0, 100},
        {{BUTTON_UP}, 100, -6, 100, -8},
        {{BUTTON_DOWN}, 100, 356, 100, 358},
    };
    for (const auto& c : cases) {
        // cursor_mode is called again for each case, putting her back out of the way.
        cursor_mode();
        world.cursor_x = c.from_x;
        world.cursor_y = c.from_y;
        play(1, c.keys);
        EXPECT_EQ(world.cursor_x, c.to_x);
        EXPECT_EQ(world.cursor_y, c.to_y);
    }
}

TEST_F(Nuika, SwitchingCentresTheCursorOnHerAndSwitchingBackReturnsToHer) {
    world.cursor_x = 500;
    put_heroine(200.7, 300.2);
    play(1, {BUTTON_SWITCH, BUTTON_RIGHT});
    EXPECT_EQ(world.play_state, PLAY_CURSOR);
    EXPECT_EQ(world.cursor_x, 175);    // (200.7 - 25) truncated
    EXPECT_EQ(world.cursor_y, 283);    // taken after gravity: 308.2 - 25
    EXPECT_EQ(world.player_x, 203.7);  // she still walked in that frame
    // A frame with no keys comes first so that the second switch is a new press.
    play(1);
    play(1, {BUTTON_SWITCH});
    EXPECT_EQ(world.play_state, PLAY_HEROINE);
}

TEST_F(Nuika, SlotNumbersWrapAndCarryOverIntoTheNextRoom) {
    set_nuika_stock(9, 0, 0, 0, 0, 0, 0, 0);
    // Placing in slot 99 wraps next_slot to 0, so slot numbers run from 0 to 99.
    world.next_slot = 99;
    cursor_mode();
    play(1);
    press_place();
    EXPECT_NE(world.nuika.x[99], EMPTY_SLOT);
    EXPECT_EQ(world.next_slot, 0);
    press_place();
    EXPECT_EQ(world.next_slot, 1);

    // Entering room 0 empties every slot but keeps next_slot, so the next placement goes into slot
    // 1.
    enter_room(0);
    EXPECT_EQ(world.next_slot, 1);
    EXPECT_EQ(placed(), 0);
    world.play_state = PLAY_CURSOR;
    press_place();
    EXPECT_NE(world.nuika.x[1], EMPTY_SLOT);
}

TEST_F(Nuika, EachKindActsOnTheHeroineItTouches) {
    // She stands at (225, 205), inside a square spanning 200 to 250 on both axes. Footing lands
    // her 8 above its top, at 192. A rock first falls to 208 and lands her at 200. The other kinds
    // leave her y as it was.
    const struct {
        int32_t kind;
        int32_t outcome;
        int32_t element;
        int32_t gravity;
        double y;  // where she ends
    } cases[] = {
        {NUIKA_ASHIBA, 0, ELEMENT_NONE, 1, 192},  // landed on top
        {NUIKA_ROCK, 0, ELEMENT_NONE, 1, 200},    // it falls 8 before she is tested
        {NUIKA_GHOSTTAN, OUTCOME_GHOST, ELEMENT_NONE, 1, 205},
        {NUIKA_SUUJI, OUTCOME_SUUJI, ELEMENT_NONE, 1, 205},
        {NUIKA_GRAVIRU, 0, ELEMENT_NONE, -1, 205},
        {NUIKA_FIREARU, 0, ELEMENT_FIRE, 1, 205},
        {NUIKA_BIRIGA, 0, ELEMENT_THUNDER, 1, 205},
        {NUIKA_AMAMORI, 0, ELEMENT_WATER, 1, 205},
    };
    for (const auto& c : cases) {
        // The reset clears the outcome, element and gravity that an earlier case changed.
        reset_stage();
        place_nuika(0, 200, 200, c.kind);
        put_heroine(225, 205);
        // Only the nuika step runs, so neither gravity nor her own step moves her.
        update_nuika();
        EXPECT_EQ(world.outcome, c.outcome) << c.kind;
        EXPECT_EQ(world.player_element, c.element) << c.kind;
        EXPECT_EQ(world.gravity_dir, c.gravity) << c.kind;
        EXPECT_EQ(world.player_y, c.y) << c.kind;
    }
}

TEST_F(Nuika, AGravitySwitchFlipsOnEveryFrameOfContact) {
    place_nuika(0, 200, 200, NUIKA_GRAVIRU);
    put_heroine(225, 205);
    // The flip happens on each frame she touches the switch, with no wait between flips, so
    // gravity alternates -1, 1, -1.
    const int32_t expected[] = {-1, 1, -1};
    for (int32_t gravity : expected) {
        update_nuika();
        EXPECT_EQ(world.gravity_dir, gravity);
    }
}

// At (230, 220) she is inside both squares. Slot 1 is handled after slot 0, so its water replaces
// the fire.
TEST_F(Nuika, TheLastElementTouchedWins) {
    place_nuika(0, 200, 200, NUIKA_FIREARU);
    place_nuika(1, 210, 200, NUIKA_AMAMORI);
    put_heroine(230, 220);
    update_nuika();
    EXPECT_EQ(world.player_element, ELEMENT_WATER);
}

TEST_F(Nuika, ARockFallsUntilFootingOrAPlainBlockHoldsIt) {
    put_heroine(600, 100);
    place_nuika(0, 100, 100, NUIKA_ROCK);
    // A free rock falls 8 in a frame, from 100 to 108.
    update_nuika();
    EXPECT_EQ(world.nuika.y[0], 108);

    // Held by a block it overlaps, sunk into it; glass does not hold it.
    place_object(3, 0, 100, 80, 200, 30, OBJ_GLASS, 50, 0);
    place_object(4, 0, 100, 80, 240, 30, OBJ_BLOCK, 0, 0);
    for (int f = 0; f < 20; f++) update_nuika();
    // The bounds mean the rock stops on the first frame its bottom, y + 50, passes the block's top
    // at 240.
    EXPECT_GT(world.nuika.y[0] + 50, 240);
    EXPECT_LE(world.nuika.y[0] + 50, 248);
    const int32_t resting = world.nuika.y[0];
    update_nuika();
    EXPECT_EQ(world.nuika.y[0], resting);

    // A rock resting on another rock or on footing.
    place_nuika(1, 300, 100, NUIKA_ROCK);
    place_nuika(2, 300, 300, NUIKA_ASHIBA);
    for (int f = 0; f < 30; f++) update_nuika();
    EXPECT_EQ(world.nuika.y[1], 252);
    EXPECT_EQ(world.nuika.y[2], 300);
}

TEST_F(Nuika, ARockWithNothingUnderItEndsEveryFramePastTheFloorLine) {
    put_heroine(600, 100);
    place_nuika(0, 100, 340, NUIKA_ROCK);
    // From 340 the rock falls 8 a frame until the fourth step is cut to 366, and it stays there.
    const int32_t falling[] = {348, 356, 364, 366};
    for (int32_t y : falling) {
        update_nuika();
        EXPECT_EQ(world.nuika.y[0], y);
    }
    for (int f = 0; f < 3; f++) {
        update_nuika();
        EXPECT_EQ(world.nuika.y[0], 366);
    }
    // With gravity -1 a rock falls upward: 10, 2, -6, -14, then -16 instead of -22.
    world.gravity_dir = -1;
    place_nuika(1, 300, 10, NUIKA_ROCK);
    for (int f = 0; f < 4; f++) update_nuika();
    EXPECT_EQ(world.nuika.y[1], -16);
}

// Ghost centres sit 25 into their squares, at (125, 125) and (155, 125). The near enemy at (150,
// 125) is 25 and 5 away, within its radius plus 25, so each ghost takes one hit point.
TEST_F(Nuika, GhostsDrainOneHitPointPerFrameEachAndFlagASpark) {
    place_nuika(0, 100, 100, NUIKA_GHOSTTAN);
    place_nuika(1, 130, 100, NUIKA_GHOSTTAN);
    Enemy& near = world.enemies[3];
    near.x = 150;
    near.y = 125;
    near.radius = 25;
    near.count1 = 100;
    Enemy& edge = world.enemies[4];  // exactly radius + 25 from ghost 0: out of reach
    edge.x = 75;
    edge.y = 75;
    edge.radius = 25;  // distance sqrt(50² + 50²) = 70.7 > 50
    edge.count1 = 100;
    // She is moved away so that no nuika acts on her.
    put_heroine(600, 100);
    update_nuika();
    EXPECT_EQ(near.count1, 98);
    EXPECT_EQ(edge.count1, 100);
    // Both ghosts that struck set their spark flags.
    EXPECT_EQ(world.hit_spark[0], 1);
    EXPECT_EQ(world.hit_spark[1], 1);
}

TEST_F(Nuika, AShieldSwallowsRoundShotsOnlyAndLeavesABurst) {
    // The shield square spans 100 to 150. The round shot at (140, 130), with radius 10, is
    // removed, while the shot with radius 0 and a box is left alone.
    place_nuika(0, 100, 100, NUIKA_SUUJI);
    Projectile& round = world.projectiles[7];
    round.x = 140;
    round.y = 130;
    round.radius = 10;
    Projectile& boxed = world.projectiles[8];
    boxed.x = 125;
    boxed.y = 125;
    boxed.radius = 0;
    boxed.width = 10;
    boxed.height = 10;
    put_heroine(600, 100);
    KitLog log;
    update_nuika();
    EXPECT_EQ(round.x, EMPTY_X);
    EXPECT_EQ(boxed.x, 125);
    // The burst takes the swallowed shot's slot, 7, and its size of 10 from the shot's radius. The
    // two random draws jitter its position.
    const auto draws = log.of("random_int");
    ASSERT_EQ(draws.size(), 2u);
    const ShotBurst& burst = world.shot_bursts[7];
    EXPECT_DOUBLE_EQ(burst.x, 139 + 0.1 * int_field(draws[0], "result"));
    EXPECT_DOUBLE_EQ(burst.y, 129 + 0.1 * int_field(draws[1], "result"));
    EXPECT_EQ(burst.size, 10);
    EXPECT_EQ(burst.counter, 0);
}

TEST_F(Nuika, NuikaAreDrawnByTheirAnimationFrame) {
    place_nuika(0, 100, 100, NUIKA_ASHIBA);
    place_nuika(1, 200, 100, NUIKA_GRAVIRU);
    // With anim 17, the update draws the footing at picture 0 and the gravity switch at picture 3.
    world.nuika.anim[0] = 17;
    world.nuika.anim[1] = 17;
    put_heroine(600, 100);
    KitLog log;
    update_nuika();
    const auto draws = log.of("draw_image");
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(int_field(draws[0], "img"), nuika_picture(NUIKA_ASHIBA, 0));
    EXPECT_EQ(int_field(draws[1], "img"), nuika_picture(NUIKA_GRAVIRU, 3));
    update_nuika();
    // From 19, five more updates wrap the switch's counter to 0, so it stays below 24.
    EXPECT_EQ(world.nuika.anim[1], 19);
    for (int f = 0; f < 5; f++) update_nuika();
    EXPECT_EQ(world.nuika.anim[1], 0);
}

// ---- Effects ----

TEST_F(Nuika, DefeatBurstsShowSixteenCellsAndEndAfterEightyOneFrames) {
    world.defeat_bursts[2] = {300.7, 200.2, 80};
    std::vector<std::string> draws;
    int frames = 0;
    // The loop ends when the record's x becomes EMPTY_X, with 200 frames as a bound in case it
    // never does.
    while (world.defeat_bursts[2].x != EMPTY_X && frames < 200) {
        KitLog log;
        update_effects();
        const auto d = log.of("draw_image_rotated");
        draws.insert(draws.end(), d.begin(), d.end());
        frames++;
    }
    EXPECT_EQ(frames, 81);
    EXPECT_EQ(int_field(draws[0], "img"), burst_picture(0));
    // Pictures step every 4 frames of the burst's timer, 16 in all. The 64th draw is past them and
    // shows picture 0.
    EXPECT_EQ(int_field(draws[3], "img"), burst_picture(1));    // timer 4
    EXPECT_EQ(int_field(draws[62], "img"), burst_picture(15));  // timer 63
    EXPECT_EQ(int_field(draws[63], "img"), 0);                  // past the strip
    EXPECT_EQ(field(draws[0], "scale"), 4.0);
    EXPECT_EQ(int_field(draws[0], "cx"), 300);

    // Only the stage reset zeroes the counter: a second burst in the slot ends at once.
    world.defeat_bursts[2] = {100, 100, 80};
    update_effects();
    EXPECT_EQ(world.defeat_bursts[2].x, EMPTY_X);
}

TEST_F(Nuika, ShotBurstsAreAdditiveAndLastSeventySevenFrames) {
    // The record is x, y, size and counter.
    world.shot_bursts[5] = {100, 100, 10, 0};
    int frames = 0;
    KitLog log;
    while (world.shot_bursts[5].x != EMPTY_X && frames < 200) {
        update_effects();
        frames++;
    }
    EXPECT_EQ(frames, 77);
    // Ending the burst sets its counter back to 0.
    EXPECT_EQ(world.shot_bursts[5].counter, 0);
    const auto blends = log.of("set_blend_mode");
    EXPECT_EQ(int_field(blends[0], "mode"), BLEND_ADD);
    EXPECT_EQ(int_field(blends[0], "amount"), 255);
    EXPECT_EQ(int_field(blends[1], "mode"), BLEND_NONE);
    // Shot bursts are drawn with additive blending at 255 and at 1.5 times size.
    EXPECT_EQ(field(log.of("draw_image_rotated")[0], "scale"), 1.5);
    // A free record keeps its counter at 0.
    world.shot_bursts[6].counter = 9;
    update_effects();
    EXPECT_EQ(world.shot_bursts[6].counter, 0);
}

TEST_F(Nuika, SwordSparksTakeARandomAngleThenScaleAndClearTheirFlag) {
    // The spark is drawn at nuika 4's centre, 25 into its square at (100, 200), because the flag
    // is set for slot 4.
    place_nuika(4, 100, 200, NUIKA_GHOSTTAN);
    world.hit_spark[4] = 1;
    KitLog log;
    // An angle is drawn from 360, and the scale is 0.5 plus a hundredth of a draw from 100.
    // Drawing clears the flag, so each spark shows once.
    draw_sword_sparks();
    const auto randoms = log.of("random_int");
    const auto draws = log.of("draw_image_rotated");
    ASSERT_EQ(randoms.size(), 2u);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(int_field(randoms[0], "max"), 360);
    EXPECT_EQ(int_field(randoms[1], "max"), 100);
    EXPECT_EQ(field(draws[0], "angle"), int_field(randoms[0], "result"));
    EXPECT_DOUBLE_EQ(field(draws[0], "scale"), 0.5 + 0.01 * int_field(randoms[1], "result"));
    EXPECT_EQ(int_field(draws[0], "cx"), 125);
    EXPECT_EQ(int_field(draws[0], "cy"), 225);
    EXPECT_EQ(int_field(draws[0], "img"), KATANA);
    EXPECT_EQ(world.hit_spark[4], 0);
}

}  // namespace
