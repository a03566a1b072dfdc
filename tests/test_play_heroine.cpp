// The heroine's step: walking, jumping, gravity, the play area's limits, the two
// collision resolvers and her pictures.
#include <vector>

#include "play/collision.h"
#include "play/player.h"
#include "play/room_definitions.h"
#include "tests/play_fixture.h"

namespace {

class Heroine : public PlayFixture {
   protected:
    // Standing on the floor with the jump key up, as after any landing.
    static void stand_on_floor(double x = 300) {
        // A y of 400 is her floor line under normal gravity: the jump below measures its rises
        // from 400, and a landing from 395 ends there.
        put_heroine(x, 400);
        // A contact_flag of 1 is what lets a held jump key lift her, as the ledge test shows even
        // with her in the air.
        world.contact_flag = 1;
        world.jump_timer = JUMP_TIMER_LANDED;
    }

    // Steps one frame at a time with the same keys held every frame and records her y after each,
    // so element f is her height after f + 1 frames.
    static std::vector<double> heights(int frames, std::initializer_list<Button> buttons) {
        std::vector<double> ys;
        for (int f = 0; f < frames; f++) {
            play(1, buttons);
            ys.push_back(world.player_y);
        }
        return ys;
    }
};

TEST_F(Heroine, AHeldJumpRisesToNinetyFiveHoversThenSinks) {
    stand_on_floor();
    const std::vector<double> ys = heights(26, {BUTTON_JUMP});
    // Each rise is the lift less gravity's 8: the rises 14, 12, 11, 9 and 8 match lifts of 500 div
    // 22, 24, 26, 28 and 30.
    const double first_rises[] = {14, 12, 11, 9, 8};
    double previous = 400;
    for (int f = 0; f < 5; f++) {
        EXPECT_EQ(previous - ys[f], first_rises[f]) << "frame " << f + 1;
        previous = ys[f];
    }
    // Element 16 is the 17th frame, when she reaches 95 above the floor, at 305.
    EXPECT_EQ(ys[16], 400 - 95);
    // For frames 18 to 21 she holds at the top without moving.
    for (int f = 17; f < 21; f++) EXPECT_EQ(ys[f], 305) << "hover frame " << f + 1;
    EXPECT_EQ(ys[21], 306);  // the slow sink begins
    // Five frames into the sink, each frame already drops her by more than a pixel.
    EXPECT_GT(ys[25] - ys[24], 1);

    // Letting go drops her at the full 8 a frame at once.
    const double before = world.player_y;
    play(1);
    EXPECT_EQ(world.player_y, before + 8);
}

TEST_F(Heroine, InvertedGravityMirrorsTheJumpAndTheFloor) {
    // With gravity_dir -1 her motion is mirrored in y: she falls toward y 8, and her jumps go
    // toward larger y.
    world.gravity_dir = -1;
    put_heroine(300, 100);
    // Falling 8 a frame from 100 would pass 8 after twelve frames. After twenty frames she is
    // still held at 8 and keeps contact there.
    play(20);
    EXPECT_EQ(world.player_y, 8);  // fell up to the ceiling line, which is her floor now
    EXPECT_EQ(world.contact_flag, 1);
    // Jumping from this floor adds the same first rises, 14 then 12, to y instead of taking them
    // away.
    const std::vector<double> ys = heights(2, {BUTTON_JUMP});
    EXPECT_EQ(ys[0], 8 + 14);
    EXPECT_EQ(ys[1], 8 + 14 + 12);
}

TEST_F(Heroine, WalkingAndFacing) {
    // Each case gives the keys held for one frame from x 300, then the expected x and pose. Pose 1
    // is facing right, 2 is facing left and 0 is not yet moved.
    const struct {
        std::initializer_list<Button> keys;
        double x;
        int32_t pose;
    } cases[] = {
        {{BUTTON_RIGHT}, 303, 1},
        {{BUTTON_LEFT}, 297, 2},
        {{BUTTON_RIGHT, BUTTON_LEFT}, 300, 2},  // both: no motion, facing left
        {{}, 300, 0},
    };
    for (const auto& c : cases) {
        // The stage is reset so that each case starts from the same pose and position.
        reset_stage();
        stand_on_floor();
        play(1, c.keys);
        EXPECT_EQ(world.player_x, c.x);
        EXPECT_EQ(world.player_pose, c.pose);
    }
}

TEST_F(Heroine, LandingWithTheJumpKeyHeldGivesNoSupport) {
    // She starts 5 above the floor with contact, as if a long jump were ending.
    put_heroine(300, 395);
    world.contact_flag = 1;
    world.jump_timer = 200;  // a long jump: 500 div 202 lifts her by 2 only
    play(1, {BUTTON_JUMP});
    // The lift of 2 less gravity's 8 is a net fall of 6, which would take her to 401. She is held
    // at the floor line, 400.
    EXPECT_EQ(world.player_y, 400);
    // Touching down with the jump key still held leaves contact off even though the timer is
    // reset, so the held key gives her no lift.
    EXPECT_EQ(world.contact_flag, 0);
    EXPECT_EQ(world.jump_timer, JUMP_TIMER_LANDED);
    // The first frame with the key up restores contact.
    play(1);
    EXPECT_EQ(world.contact_flag, 1);
}

TEST_F(Heroine, StaysInsideThePlayArea) {
    put_heroine(1, 12);
    world.gravity_dir = -1;
    // Walking left 3 from x 1 would give -2, and inverted gravity would take y from 12 to 4. Both
    // are clamped, to x 0 and y 8.
    play(1, {BUTTON_LEFT});
    EXPECT_EQ(world.player_x, 0);  // half of her may be off screen
    EXPECT_EQ(world.player_y, 8);
    // Gravity is still -1 here, and only x is checked: 639 + 3 is held at 640.
    put_heroine(639, 300);
    play(1, {BUTTON_RIGHT});
    EXPECT_EQ(world.player_x, 640);
}

TEST_F(Heroine, WalkingOffALedgeKeepsContactSoALateJumpStillRises) {
    stand_on_floor();
    // Moving her 200 up leaves contact_flag alone, so it stays 1 from the floor.
    put_heroine(300, 200);  // in the air, contact_flag still 1 from the floor
    // Five frames of falling with no keys. The jump that follows shows that contact was still held
    // after them.
    play(5);
    const double falling = world.player_y;
    play(1, {BUTTON_JUMP});
    // 500 div 32 = 15 against gravity's 8.
    EXPECT_EQ(world.player_y, falling + 8 - 15);
}

TEST_F(Heroine, CursorModeStopsWalkingButNotGravity) {
    put_heroine(300, 200);
    world.play_state = PLAY_CURSOR;
    // In cursor mode the walk key does not move her, while gravity's 8 still takes her from 200 to
    // 208.
    play(1, {BUTTON_LEFT});
    EXPECT_EQ(world.player_x, 300);
    EXPECT_EQ(world.player_y, 208);
}

TEST_F(Heroine, GivingUpNeedsTheKeyHeldMoreThanTwentyFrames) {
    put_heroine(300, 400);
    // Twenty frames of the give-up key leave the outcome at 0. The 21st frame sets it.
    play(20, {BUTTON_SUICIDE});
    EXPECT_EQ(world.outcome, 0);
    play(1, {BUTTON_SUICIDE});
    EXPECT_EQ(world.outcome, OUTCOME_GAVE_UP);
}

TEST_F(Heroine, EveryPlayFrameCountsTimeAndDrawsTheDarkenedBackground) {
    // Stage 12 is expected to pick background picture 4.
    world.stage_no = 12;
    // The log is opened before play so that the frames' drawing calls are recorded. Its of method
    // filters them by name, in call order.
    KitLog log;
    play(3);
    // play_time counts one per play frame.
    EXPECT_EQ(world.play_time, 3);
    const auto backgrounds = log.of("draw_image_rotated");
    ASSERT_FALSE(backgrounds.empty());
    EXPECT_EQ(int_field(backgrounds[0], "img"), background_picture(4));
    const auto blends = log.of("set_blend_mode");
    ASSERT_GE(blends.size(), 2u);
    // The first blend is alpha at 150, and the next turns blending off: the darkening pass over
    // the background.
    EXPECT_EQ(int_field(blends[0], "mode"), BLEND_ALPHA);
    EXPECT_EQ(int_field(blends[0], "amount"), 150);
    EXPECT_EQ(int_field(blends[1], "mode"), BLEND_NONE);
}

// ---- The resolvers ----

struct Resolution {
    // Label printed with each failed check so that the failing case can be found.
    const char* what;
    // 1 for normal gravity, -1 for inverted gravity.
    int32_t gravity;
    double x, y;
    // Frames the jump key counts as held. A 1 in a landing case keeps the timer at 99.
    int32_t jump_held;
    double to_x, to_y;
    // Expected contact flag. It starts at 0, so a 1 means the resolver set it.
    int32_t contact;
    int32_t jump_timer;  // 20 when the landing resets it, else unchanged (99)
};

// Sets a known state, runs one resolver on one index and checks four results. prev_x 1 and prev_y
// 2 are values no case starts at, so a resolver that sends her back to where the frame began shows
// as (1, 2). Contact 0 and timer 99 make any change the resolver makes visible.
void check_resolution(const Resolution& c, void (*resolve)(int32_t), int32_t index) {
    world.gravity_dir = c.gravity;
    world.player_x = c.x;
    world.player_y = c.y;
    world.prev_x = 1;
    world.prev_y = 2;
    world.contact_flag = 0;
    world.jump_timer = 99;
    world.hold[BUTTON_JUMP] = c.jump_held;
    resolve(index);
    EXPECT_EQ(world.player_x, c.to_x) << c.what;
    EXPECT_EQ(world.player_y, c.to_y) << c.what;
    EXPECT_EQ(world.contact_flag, c.contact) << c.what;
    EXPECT_EQ(world.jump_timer, c.jump_timer) << c.what;
}

// Her half size is 8 in each case. Landing on the top at 300 puts her at 292, and hitting the
// underside at 330 puts her at 338. The sides at 200 and 300 put her at 192 and 308.
TEST_F(Heroine, ObjectResolverPushesOntoUnderAndBesideABlock) {
    // A 100 x 30 block at (200, 300): no grip, it is under 100 high.
    const Resolution cases[] = {
        {"lands on top", 1, 250, 305, 0, 250, 292, 1, 20},
        {"lands with the key held: no timer reset", 1, 250, 305, 1, 250, 292, 1, 99},
        {"hit from below", 1, 250, 325, 0, 250, 338, 1, 99},
        {"left side", 1, 195, 315, 0, 192, 315, 1, 99},
        {"right side", 1, 305, 315, 0, 308, 315, 1, 99},
        {"upside down: top has no timer reset", -1, 250, 305, 0, 250, 292, 1, 99},
        {"upside down: the underside is the floor", -1, 250, 325, 0, 250, 338, 1, 20},
    };
    // Under inverted gravity the push-out positions stay the same, but only the underside counts
    // as a floor and resets the timer.
    for (const Resolution& c : cases) {
        place_object(5, 0, 100, 200, 300, 30, OBJ_BLOCK, 0, 0);
        check_resolution(c, resolve_object_collision, 5);
    }
}

// With height 1025 the grip is 10. At y 117 her top edge is 109, 9 below the block's top of 100,
// so she lands at 92. At 118 the gap is 10, and she is pushed out of the right side at 250 to 258
// instead.
TEST_F(Heroine, TallAndWideObjectsGripOnePixelPerHundred) {
    const Resolution cases[] = {
        // 1025 high: a top edge less than 10 pixels below the top lands her.
        {"9 below the top", 1, 250, 117, 0, 250, 92, 1, 20},
        {"10 below the top", 1, 250, 118, 0, 258, 118, 1, 99},
    };
    for (const Resolution& c : cases) {
        place_object(5, 0, 50, 200, 100, 1025, OBJ_BLOCK, 0, 0);
        check_resolution(c, resolve_object_collision, 5);
    }
    // Deep inside a block 200 wide: the left grip is 2, so she is neither at a
    // side nor at an edge and goes back to where the frame began.
    place_object(6, 0, 200, 0, 0, 1000, OBJ_BLOCK, 0, 0);
    check_resolution({"deep inside", 1, 100, 500, 0, 1, 2, 0, 99}, resolve_object_collision, 6);
}

// Each result keeps her 8 from a face of the square spanning 200 to 250 by 300 to 350: 292 above,
// 358 below, 192 left and 258 right. At (225, 330) she is too far inside every face and returns to
// the frame start.
TEST_F(Heroine, NuikaResolverUsesAFivePixelGripAndTheFloorSideOfGravity) {
    // Square at (200, 300), 50 x 50, grip 5.
    const Resolution cases[] = {
        {"lands on top", 1, 225, 310, 0, 225, 292, 1, 20},
        {"hit from below", 1, 225, 345, 0, 225, 358, 1, 99},
        {"left side", 1, 200, 330, 0, 192, 330, 1, 99},
        {"right side", 1, 245, 330, 0, 258, 330, 1, 99},
        {"deep inside", 1, 225, 330, 0, 1, 2, 0, 99},
        // Upside down the underside is the floor.
        {"upside down, underside", -1, 225, 345, 0, 225, 358, 1, 20},
        {"upside down, top", -1, 225, 310, 0, 225, 292, 1, 99},
    };
    for (const Resolution& c : cases) {
        // The square is written into slot 4 for each case, with only its x, y and kind set.
        world.nuika.x[4] = 200;
        world.nuika.y[4] = 300;
        world.nuika.kind[4] = NUIKA_ASHIBA;
        check_resolution(c, resolve_nuika_collision, 4);
    }
}

// ---- Her pictures ----

TEST_F(Heroine, WalkingPicturesFaceHerWayUnderEitherGravity) {
    // Each case gives pose, gravity, element and keys, then the expected picture row, angle and
    // mirror flag. The rows follow the element: 0 none, 1 fire, 2 thunder and 3 water.
    const struct {
        int32_t pose;
        int32_t gravity;
        int32_t element;
        std::initializer_list<Button> keys;
        int row;
        double angle;
        int mirror;
    } cases[] = {
        {0, 1, ELEMENT_FIRE, {}, 1, 0, 0},
        {0, -1, ELEMENT_NONE, {}, 0, 0, 0},  // not moved yet: upright even upside down
        {1, 1, ELEMENT_WATER, {BUTTON_RIGHT}, 3, 0, 0},
        {1, -1, ELEMENT_NONE, {BUTTON_RIGHT}, 0, GAME_PI, 1},
        {2, 1, ELEMENT_THUNDER, {BUTTON_LEFT}, 2, 0, 1},
        {2, -1, ELEMENT_NONE, {BUTTON_LEFT}, 0, GAME_PI, 0},
    };
    // Under inverted gravity a walking picture is turned by π and its mirror flag flips, so facing
    // right is mirrored and facing left is not.
    for (const auto& c : cases) {
        reset_stage();
        world.player_pose = c.pose;
        world.gravity_dir = c.gravity;
        world.player_element = c.element;
        world.player_anim = 13;  // the next frame is 14: walking picture 2
        // The fractions check that the drawn centre is truncated, to 100 and 200.
        put_heroine(100.9, 200.9);
        hold(c.keys);
        KitLog log;
        draw_player();
        const auto calls = log.of("draw_image_rotated");
        ASSERT_EQ(calls.size(), 1u);
        // The standing pose 0 shows walking frame 0. A walking pose shows frame 2 once the counter
        // reaches 14.
        const int frame = c.pose == 0 ? 0 : 2;
        EXPECT_EQ(int_field(calls[0], "img"), heroine_picture(c.row, frame)) << c.pose << " " << c.gravity;
        EXPECT_EQ(field(calls[0], "angle"), c.angle);
        EXPECT_EQ(int_field(calls[0], "mirror"), c.mirror);
        // Her walking pictures are drawn at 1.5 times size.
        EXPECT_EQ(field(calls[0], "scale"), 1.5);
        EXPECT_EQ(int_field(calls[0], "cx"), 100);
        EXPECT_EQ(int_field(calls[0], "cy"), 200);
    }
}

// The cases cover each failure outcome and the clear banner, whose frames are counted by a
// negative timer. They also cover poses with nothing to draw.
TEST_F(Heroine, SequencePicturesStepThroughTheirFramesThenVanish) {
    const struct {
        int32_t pose;
        int32_t seq_timer;
        int32_t picture;  // 0: nothing drawn
    } cases[] = {
        {OUTCOME_STRUCK, 1, heroine_picture(HEROINE_STRUCK, 0)},
        {OUTCOME_GAVE_UP, 14, heroine_picture(HEROINE_STRUCK, 2)},
        {OUTCOME_GHOST, 34, heroine_picture(HEROINE_CUT, 4)},
        {OUTCOME_SUUJI, 7, heroine_picture(HEROINE_SHOCKED_BY_SUUJI, 1)},
        {OUTCOME_DROWNED, 20, heroine_picture(HEROINE_DROWNED, 2)},
        {OUTCOME_BURNED, 1, heroine_picture(HEROINE_BURNED, 0)},
        {OUTCOME_SHOCKED, 1, heroine_picture(HEROINE_ELECTROCUTED, 0)},
        {OUTCOME_PEJON, 1, heroine_picture(HEROINE_STRUCK, 0)},
        {OUTCOME_SHOT, 35, 0},  // vanished
        {OUTCOME_GATE, -1, heroine_picture(HEROINE_CLEAR_BANNER, 0)},
        {OUTCOME_GATE, -51, heroine_picture(HEROINE_CLEAR_BANNER, 8)},
        {OUTCOME_GATE, 12, 0},  // a clear that began during a failure
        {OUTCOME_BOSS_DEFEATED, -1, 0},
        {99, 1, 0},
    };
    // Pose and timer are the only state changed between cases. Everything else stays as the
    // fixture left it.
    for (const auto& c : cases) {
        world.player_pose = c.pose;
        world.seq_timer = c.seq_timer;
        KitLog log;
        draw_player();
        const auto calls = log.of("draw_image_rotated");
        if (c.picture == 0) {
            EXPECT_TRUE(calls.empty()) << c.pose << " at " << c.seq_timer;
            continue;
        }
        ASSERT_EQ(calls.size(), 1u) << c.pose;
        EXPECT_EQ(int_field(calls[0], "img"), c.picture) << c.pose << " at " << c.seq_timer;
        // Sequence pictures are drawn at normal size, unlike her walking pictures at 1.5.
        EXPECT_EQ(field(calls[0], "scale"), 1.0);
    }
}

}  // namespace
