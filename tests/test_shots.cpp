// The projectile cycle and the 22 shot kinds.
#include <cmath>
#include <functional>
#include <vector>

#include "play/shots.h"
#include "tests/test_enemies_fixture.h"

namespace {

// Adds one helper to EnemyRoom for tests that must watch a single shot for hundreds of frames
// without it drifting off screen or onto the heroine.
class Shots : public EnemyRoom {
   protected:
    // Runs the shot step `frames` times, putting the shot back at (100, 100) after
    // each frame so that only its own rules can end it. Returns the frame on which
    // it ended, or 0.
    static int run_pinned(Projectile& p, int frames) {
        // Frames are counted from 1, so the returned number is the frame on which the shot
        // vanished and 0 can mean that it outlived the whole run.
        for (int frame = 1; frame <= frames; frame++) {
            update_projectiles();
            // The check comes before the reset because writing 100 back into a freed record would
            // make it look live again.
            if (p.x == EMPTY_X) return frame;
            // Putting the shot back undoes only its position. Its dx and dy are kept, so tests can
            // still read the step that its rules set. It also means that leaving the screen or
            // reaching the heroine can never be what ended it.
            p.x = 100;
            p.y = 100;
        }
        return 0;
    }
};

// The heroine sits 500 pixels from the pinned spot (a 300-400-500 triangle), well beyond every hit
// radius the cases below produce.
constexpr double PINNED_AIM_X = 400, PINNED_AIM_Y = 500;  // the heroine, far from (100, 100)

// This is the heading from the pinned spot (100, 100) toward the heroine, with y growing downward;
// cos is 0.6 and sin 0.8. Tests compare launched steps with speed·cos and speed·sin of this angle.
double pinned_aim() {
    return std::atan2(PINNED_AIM_Y - 100, PINNED_AIM_X - 100);
}

// Each case puts the heroine right on the shot for one frame, then checks the hit shape the frame
// wrote and the outcome it caused.
TEST_F(Shots, EachKindHasItsHitShapeAndOutcome) {
    struct Case {
        ShotKind kind;
        // Circle kinds give a radius and leave width and height at 0; box kinds give width and
        // height and leave the radius at 0.
        int32_t radius, width, height;
        int32_t outcome, immune;
    };
    const Case cases[] = {
        {SHOT_GUN, 5, 0, 0, OUTCOME_STRUCK, ELEMENT_NONE},
        {SHOT_SPEEDING_SHELL, 30, 0, 0, OUTCOME_SHOT, ELEMENT_NONE},
        {SHOT_CANNON_BALL, 20, 0, 0, OUTCOME_STRUCK, ELEMENT_NONE},
        {SHOT_STRAIGHT_SHELL, 30, 0, 0, OUTCOME_STRUCK, ELEMENT_NONE},
        {SHOT_BIG_SHELL, 100, 0, 0, OUTCOME_STRUCK, ELEMENT_NONE},
        {SHOT_LARGE_FLAME, 0, 40, 40, OUTCOME_BURNED, ELEMENT_FIRE},
        {SHOT_FLAME, 25, 0, 0, OUTCOME_BURNED, ELEMENT_FIRE},
        {SHOT_UCHI, 10, 0, 0, OUTCOME_STRUCK, ELEMENT_NONE},
        {SHOT_ICE, 10, 0, 0, OUTCOME_STRUCK, ELEMENT_NONE},
        {SHOT_GRAIN, 5, 0, 0, OUTCOME_STRUCK, ELEMENT_NONE},
        {SHOT_SPREADER, 35, 0, 0, OUTCOME_STRUCK, ELEMENT_NONE},
        {SHOT_KNIFE, 0, 60, 280, OUTCOME_STRUCK, ELEMENT_NONE},
        {SHOT_KORU1, 15, 0, 0, OUTCOME_STRUCK, ELEMENT_NONE},
        {SHOT_KORU2, 15, 0, 0, OUTCOME_DROWNED, ELEMENT_WATER},
        {SHOT_KORU3, 15, 0, 0, OUTCOME_STRUCK, ELEMENT_NONE},
        {SHOT_KORU4, 15, 0, 0, OUTCOME_SHOCKED, ELEMENT_THUNDER},
        {SHOT_KORU5, 16, 0, 0, OUTCOME_BURNED, ELEMENT_FIRE},  // the heroine is near: it blasts at once
        {SHOT_KORU6, 15, 0, 0, OUTCOME_STRUCK, ELEMENT_NONE},
        {SHOT_KORU7, 15, 0, 0, OUTCOME_STRUCK, ELEMENT_NONE},
        {SHOT_LIGHTNING, 0, 50, 400, OUTCOME_SHOCKED, ELEMENT_THUNDER},
        {SHOT_GEAR, 25, 0, 0, OUTCOME_STRUCK, ELEMENT_NONE},
        {SHOT_SMALL_BOX, 0, 10, 10, OUTCOME_STRUCK, ELEMENT_NONE},
    };
    // This is looked up by the case's immune element to get a third element to try. The lookup
    // holds only while every immune value in the table is below 4.
    const int32_t other_element[4] = {ELEMENT_WATER, ELEMENT_WATER, ELEMENT_WATER, ELEMENT_FIRE};
    for (const Case& c : cases) {
        // Each kind is tried three times: with no element, with its own immunity and with another
        // element. For kinds whose immunity is ELEMENT_NONE, the second run repeats the first.
        for (const int32_t element : {int32_t{ELEMENT_NONE}, c.immune, other_element[c.immune]}) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " element " << element);
            reset_world();
            world.player_x = 300;
            world.player_y = 300;
            world.player_element = element;
            const bool box = c.width > 0;
            // Box shots are placed by their top-left corner, so at 295 even the 10-pixel box spans
            // the heroine's centre at 300.
            Projectile& p = place_shot(0, c.kind, box ? 295 : 300, box ? 295 : 300);
            p.radius = 99;  // stale values from the record's last shot
            p.width = 99;
            shot_frame();
            // Equality here proves that the frame rewrites the shape from the kind, not from the
            // 99s left in the record.
            EXPECT_EQ(p.radius, c.radius);
            EXPECT_EQ(p.width, c.width);
            EXPECT_EQ(p.height, c.height);
            // She is spared only when she wears exactly the kind's element, and only if that
            // element is not ELEMENT_NONE.
            const bool immune = element != ELEMENT_NONE && element == c.immune;
            EXPECT_EQ(world.outcome, immune ? OUTCOME_NONE : c.outcome);
            EXPECT_NE(p.x, EMPTY_X);  // a hit does not remove the shot
        }
    }
}

// Each pair sits just inside and exactly on an edge, so the hit test must be a strict comparison
// on both sides.
TEST_F(Shots, HitsAreStrictCirclesOrBoxOverlaps) {
    struct Case {
        ShotKind kind;
        double x, y;
        bool hits;
    };
    // The heroine counts as 8 pixels in each direction. The gun at 313 is 13 = 5 + 8 away and
    // misses. A box starting at 308 only touches her right side. One at 282 ends at 292 = 300 − 8
    // and also misses. The knife at 232 ends at 232 + 60 = 292.
    const Case cases[] = {
        {SHOT_GUN, 312.9, 300, true},       {SHOT_GUN, 313, 300, false},  // radius 5 + 8
        {SHOT_SMALL_BOX, 307.9, 295, true}, {SHOT_SMALL_BOX, 308, 295, false},
        {SHOT_SMALL_BOX, 282.1, 295, true}, {SHOT_SMALL_BOX, 282, 295, false},
        {SHOT_KNIFE, 300 - 68, 290, false}, {SHOT_KNIFE, 300 - 67.9, 290, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " at " << c.x << ", " << c.y);
        reset_world();
        world.player_x = 300;
        world.player_y = 300;
        place_shot(0, c.kind, c.x, c.y);
        shot_frame();
        // Only whether some outcome was set matters here, not which one.
        EXPECT_EQ(world.outcome != OUTCOME_NONE, c.hits);
    }
}

// The shot is checked after its step. The cases show that x stays while it is within −50…690 and y
// while it is within −50…530. 691, −51, 531 and −51 each drop it.
TEST_F(Shots, ShotsLiveUpToFiftyPixelsBeyondTheScreen) {
    struct Case {
        double x, y, dx, dy;
        bool kept;
    };
    const Case cases[] = {
        {680, 100, 9, 0, true},    {680, 100, 10, 0, true},   {680, 100, 11, 0, false},
        {-40, 100, -9, 0, true},   {-40, 100, -11, 0, false}, {100, 520, 0, 9, true},
        {100, 520, 0, 10, true},   {100, 520, 0, 11, false},  {100, -40, 0, -10, true},
        {100, -40, 0, -11, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x + c.dx << ", " << c.y + c.dy);
        reset_world();
        // The heroine stays mid-screen, away from the edge shots, so no hit interferes.
        world.player_x = 320;
        world.player_y = 240;
        Projectile& p = place_shot(0, SHOT_GUN, c.x, c.y, c.dx, c.dy);
        shot_frame();
        EXPECT_EQ(p.x != EMPTY_X, c.kept);
        if (c.kept) {
            // The kept shot has already moved by its step on this frame.
            EXPECT_DOUBLE_EQ(p.x, c.x + c.dx);
        }
    }
}

// Both shots hit on the same frame. Record 5 is handled after record 2, so its outcome overwrites
// the earlier one.
TEST_F(Shots, TheLaterRecordsHitDecides) {
    world.player_x = 300;
    world.player_y = 300;
    place_shot(2, SHOT_FLAME, 300, 300);
    place_shot(5, SHOT_GUN, 300, 300);
    shot_frame();
    EXPECT_EQ(world.outcome, OUTCOME_STRUCK);

    // The outcome must be cleared by hand because one frame does not reset it. The later
    // place_shot calls reuse records 2 and 5.
    world.outcome = OUTCOME_NONE;
    place_shot(2, SHOT_GUN, 300, 300);
    place_shot(5, SHOT_FLAME, 300, 300);
    shot_frame();
    EXPECT_EQ(world.outcome, OUTCOME_BURNED);
}

// 400 pinned frames cover the longest listed age (300). Kinds marked 0 survive all of them.
TEST_F(Shots, EachKindEndsAtItsAge) {
    struct Case {
        ShotKind kind;
        int ends_on;  // 0: never by itself
    };
    const Case cases[] = {
        {SHOT_GUN, 0},        {SHOT_SPEEDING_SHELL, 0}, {SHOT_UCHI, 0},    {SHOT_ICE, 0},
        {SHOT_KNIFE, 0},      {SHOT_KORU1, 0},          {SHOT_KORU7, 0},   {SHOT_FLAME, 31},
        {SHOT_KORU2, 250},    {SHOT_KORU3, 300},        {SHOT_KORU4, 250}, {SHOT_KORU6, 250},
        {SHOT_LIGHTNING, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        reset_world();
        world.player_x = PINNED_AIM_X;
        world.player_y = PINNED_AIM_Y;
        Projectile& p = place_shot(0, c.kind, 100, 100);
        // Pinning keeps the screen edge and the heroine from ending the shot, so only its own age
        // rule can.
        EXPECT_EQ(run_pinned(p, 400), c.ends_on);
    }
}

TEST_F(Shots, AFlameIsDrawnOnItsLastFrameButNeverHitsOnIt) {
    world.player_x = 300;
    world.player_y = 300;
    Projectile& p = place_shot(0, SHOT_FLAME, 300, 300);
    // The flame burns her on each of its first 30 frames. The outcome is cleared before each frame
    // so that every frame must set it anew.
    for (int frame = 1; frame <= 30; frame++) {
        world.outcome = OUTCOME_NONE;
        shot_frame();
        ASSERT_EQ(world.outcome, OUTCOME_BURNED) << frame;
    }
    world.outcome = OUTCOME_NONE;
    // The log starts here, so its drawing count covers frame 31 alone.
    KitLog log;
    shot_frame();
    // On frame 31 the flame is still drawn once, but it gives no hit and its record is freed.
    EXPECT_EQ(log.of("draw_image_rotated").size(), 1u);
    EXPECT_EQ(world.outcome, OUTCOME_NONE);
    EXPECT_EQ(p.x, EMPTY_X);

    world.player_element = ELEMENT_FIRE;
    // Record 0 is free again after the flame ended, so it can be reused for the immunity check.
    place_shot(0, SHOT_FLAME, 300, 300);
    shot_frame(30);
    EXPECT_EQ(world.outcome, OUTCOME_NONE);
}

// The bolt's box spans x 300–350 and y 10–410, so a heroine at (320, 200) is inside it from the
// start.
TEST_F(Shots, ABoltIsHarmlessUntilItsAgePassesParam5) {
    world.player_x = 320;
    world.player_y = 200;
    Projectile& p = place_shot(0, SHOT_LIGHTNING, 300, 10);
    p.param5 = 50;
    // For 50 frames the age has not passed param5 = 50, so there is no shock even though she
    // stands inside the box.
    shot_frame(50);
    EXPECT_EQ(world.outcome, OUTCOME_NONE);
    shot_frame();
    EXPECT_EQ(world.outcome, OUTCOME_SHOCKED);

    world.outcome = OUTCOME_NONE;
    // A thunder heroine stays unharmed for the next 20 frames of the live bolt.
    world.player_element = ELEMENT_THUNDER;
    shot_frame(20);
    EXPECT_EQ(world.outcome, OUTCOME_NONE);
}

// This traces a blast whose radius is 15 plus its age: 16 on frame 1, 35 on frame 20 and 65 on
// frame 50, after which frame 51 frees it.
TEST_F(Shots, Koru5BlastsWhereTheHeroineCameNear) {
    world.player_x = 142;  // within 43 pixels before its launch
    world.player_y = 100;
    // She stands 42 pixels to the right. A step of 3 would carry the shot toward her, but the
    // blast starts before it moves.
    Projectile& p = place_shot(0, SHOT_KORU5, 100, 100, 3, 0);
    KitLog log;
    shot_frame();
    EXPECT_EQ(p.count1, 1);
    EXPECT_EQ(p.param2, 1);
    EXPECT_EQ(p.radius, 16);
    EXPECT_DOUBLE_EQ(p.x, 100);  // its step is gone
    // A radius of 16 + 8 does not reach 42 pixels, so there is no burn yet.
    EXPECT_EQ(world.outcome, OUTCOME_NONE);
    const auto pictures = log.of("draw_image_rotated");
    // Two pictures are drawn for the blasting shot; the test checks the scale of the second.
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(field(pictures[1], "scale"), 1);

    shot_frame(11);
    EXPECT_EQ(field(log.of("draw_image_rotated").back(), "scale"), 3);  // 12 / 6 + 1
    EXPECT_EQ(world.outcome, OUTCOME_NONE);
    // On frame 20 the radius is 35, and 35 + 8 = 43 exceeds her 42-pixel distance, so she burns.
    shot_frame(8);  // radius 35 reaches her
    EXPECT_EQ(world.outcome, OUTCOME_BURNED);

    world.player_x = 600;  // she leaves; the blast stays and grows
    world.player_y = 400;
    shot_frame(30);
    EXPECT_EQ(p.radius, 65);
    EXPECT_DOUBLE_EQ(p.x, 100);
    shot_frame();
    // Frame 51 frees the blast.
    EXPECT_EQ(p.x, EMPTY_X);

    world.player_x = 100;  // the fire element walks through a blast
    world.player_y = 100;
    world.player_element = ELEMENT_FIRE;
    world.outcome = OUTCOME_NONE;
    place_shot(0, SHOT_KORU5, 100, 100);
    shot_frame(30);
    EXPECT_EQ(world.outcome, OUTCOME_NONE);
}

// The test predicts each grain from the same seed by drawing d1, d2, s1 and s2 per grain in the
// order the burst must use them.
TEST_F(Shots, AKakusanShellBurstsIntoThirtyGrains) {
    world.player_x = 500;
    world.player_y = 100;
    seed_random(3);
    double want_dx[31], want_dy[31];
    int slow_grains = 0;
    // Indexes 1 to 30 match the record numbers the grains are expected to take after the shell in
    // record 0.
    for (int i = 1; i <= 30; i++) {
        const int d1 = random_int(360), d2 = random_int(360), s1 = random_int(30), s2 = random_int(30);
        want_dx[i] = std::cos(d1 * DEGREE) * s1 * 0.1;
        want_dy[i] = std::sin(d2 * DEGREE) * s2 * 0.1;
        // A grain whose dx and dy are both below 0.5 gets the fixed step (−1, −0) instead of its
        // drawn one.
        if (want_dx[i] < 0.5 && want_dy[i] < 0.5) {
            want_dx[i] = -1;  // away from the heroine, who is straight to the right
            want_dy[i] = -0.0;
            slow_grains++;
        }
    }
    // With seed 3 both kinds of grain occur, so the test covers both branches.
    ASSERT_GT(slow_grains, 0);
    ASSERT_LT(slow_grains, 30);
    // Reseeding makes the burst consume the same sequence the loop just predicted.
    seed_random(3);
    Projectile& shell = place_shot(0, SHOT_SPREADER, 100, 100);
    // Setting timer to 100 makes the shell burst on this frame.
    shell.timer = 100;
    shot_frame();
    EXPECT_EQ(shell.x, EMPTY_X);
    // The shell's own record is freed, and exactly 30 grains fill records 1–30; record 31 stays
    // empty.
    EXPECT_EQ(count_shots(SHOT_GRAIN), 30);
    for (int i = 1; i <= 30; i++) {
        const Projectile& g = world.projectiles[i];
        SCOPED_TRACE(i);
        ASSERT_EQ(g.type, SHOT_GRAIN);
        EXPECT_DOUBLE_EQ(g.dx, want_dx[i]);
        EXPECT_NEAR(g.dy, want_dy[i], 1e-12);
        // Later records than the shell's move in the same pass.
        EXPECT_DOUBLE_EQ(g.x, 100 + g.dx);
        EXPECT_DOUBLE_EQ(g.y, 100 + g.dy);
    }
    EXPECT_EQ(world.projectiles[31].x, EMPTY_X);
}

// Only records 5–14 are free and the shell sits in record 50, so the burst stops at 10 grains.
// These grains lie before the shell and do not move until the next frame.
TEST_F(Shots, AKakusanShellMakesOnlyAsManyGrainsAsRecordsAreFree) {
    world.player_x = 500;
    world.player_y = 100;
    fill_projectiles();
    for (int i = 5; i < 15; i++) world.projectiles[i].x = EMPTY_X;
    Projectile& shell = place_shot(50, SHOT_SPREADER, 100, 100);
    shell.timer = 100;
    shot_frame();
    EXPECT_EQ(shell.x, EMPTY_X);
    EXPECT_EQ(count_shots(SHOT_GRAIN), 10);
    for (int i = 5; i < 15; i++) {
        EXPECT_EQ(world.projectiles[i].type, SHOT_GRAIN);
        EXPECT_DOUBLE_EQ(world.projectiles[i].x, 100);  // earlier records move from the next frame
    }
}

// After 60 pinned frames the shell's step has been multiplied by 1.4 four times on both axes.
TEST_F(Shots, ShellsAndTheKnifeSpeedUpEveryTenFrames) {
    world.player_x = PINNED_AIM_X;
    world.player_y = PINNED_AIM_Y;
    Projectile& shell = place_shot(0, SHOT_SPEEDING_SHELL, 100, 100, 1, -0.5);
    run_pinned(shell, 60);
    EXPECT_DOUBLE_EQ(shell.dx, 1 * 1.4 * 1.4 * 1.4 * 1.4);
    EXPECT_DOUBLE_EQ(shell.dy, -0.5 * 1.4 * 1.4 * 1.4 * 1.4);

    // The knife uses record 1 while the shell in record 0 keeps running unpinned. After 120 frames
    // only dx has grown, by 1.5 nine times, and dy stays 0.5.
    Projectile& knife = place_shot(1, SHOT_KNIFE, 100, 100, 0.3, 0.5);
    run_pinned(knife, 120);
    EXPECT_NEAR(knife.dx, 0.3 * std::pow(1.5, 9), 1e-12);
    EXPECT_DOUBLE_EQ(knife.dy, 0.5);
}

// For 49 frames each step divides dx by slow_x and dy by slow_y. For ICE that leaves dx about
// 0.614 (1.01⁻⁴⁹) and dy about 0.0011 (1.15⁻⁴⁹). Frame 50 replaces the step with speed toward the
// heroine.
TEST_F(Shots, SlowingKindsLaunchAtTheHeroineOnTheirFiftiethFrame) {
    struct Case {
        ShotKind kind;
        double slow_x, slow_y, speed;
    };
    const Case cases[] = {
        {SHOT_ICE, 1.01, 1.15, 2},   {SHOT_KORU1, 1.15, 1.15, 5}, {SHOT_KORU5, 1.15, 1.15, 5},
        {SHOT_KORU6, 1.15, 1.15, 5}, {SHOT_KORU7, 1.15, 1.15, 5},
    };
    const double a = pinned_aim();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        reset_world();
        world.player_x = PINNED_AIM_X;
        world.player_y = PINNED_AIM_Y;
        Projectile& p = place_shot(0, c.kind, 100, 100, 1, 1);
        run_pinned(p, 49);
        EXPECT_NEAR(p.dx, std::pow(c.slow_x, -49), 1e-12);
        EXPECT_NEAR(p.dy, std::pow(c.slow_y, -49), 1e-12);
        run_pinned(p, 1);
        EXPECT_DOUBLE_EQ(p.dx, c.speed * std::cos(a));
        EXPECT_DOUBLE_EQ(p.dy, c.speed * std::sin(a));
    }
}

// For 49 frames the step stays (0, −1) while the picture turns 0.5 per frame. The 49th drawing
// shows 48 · 0.5, so the angle lags the frame count by one.
TEST_F(Shots, UchiSpinsFiftyFramesThenLaunchesAtItsExtraSpeed) {
    world.player_x = PINNED_AIM_X;
    world.player_y = PINNED_AIM_Y;
    Projectile& p = place_shot(0, SHOT_UCHI, 100, 100, 0, -1);
    p.param5 = 15;
    KitLog log;
    run_pinned(p, 49);
    EXPECT_DOUBLE_EQ(p.dy, -1);
    EXPECT_DOUBLE_EQ(field(log.of("draw_image_rotated").back(), "angle"), 48 * 0.5);
    // On frame 50 the aim is stored in aux1. With param5 = 15 the launch speed comes out as 20.
    run_pinned(p, 1);
    const double a = pinned_aim();
    EXPECT_DOUBLE_EQ(p.aux1, a);
    EXPECT_DOUBLE_EQ(p.dx, 20 * std::cos(a));
    EXPECT_DOUBLE_EQ(p.dy, 20 * std::sin(a));
    run_pinned(p, 1);
    // After launch the picture is drawn at the stored aim instead of spinning.
    EXPECT_DOUBLE_EQ(field(log.of("draw_image_rotated").back(), "angle"), a);
}

// The heroine is placed straight below at the reach and just inside it. Only the nearer one is
// turned toward, which sets dy to speed and dx to about 0.
TEST_F(Shots, IceAndKoru7HomeOnlyNearAndOnlySoOften) {
    struct Case {
        ShotKind kind;
        double reach;
        int32_t limit;
        double speed;
    };
    const Case cases[] = {{SHOT_ICE, 98, 30, 2}, {SHOT_KORU7, 93, 10, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        for (const double distance : {c.reach - 0.1, c.reach}) {
            reset_world();
            world.player_x = 100;
            world.player_y = 100 + distance;
            Projectile& p = place_shot(0, c.kind, 100, 100, 1, 0);
            // param1 = 60 puts the shot past its 50-frame slowing phase, so no slowing changes dx
            // or dy.
            p.param1 = 60;  // long launched
            p.count1 = c.limit - 1;
            run_pinned(p, 1);
            const bool homed = distance < c.reach;
            // A turn raises count1 to the limit. Turns stop once count1 equals the limit, so the
            // reset step (1, 0) then survives a frame.
            EXPECT_EQ(p.count1, homed ? c.limit : c.limit - 1);
            EXPECT_NEAR(p.dy, homed ? c.speed : 0, 1e-12);
            p.dx = 1;
            p.dy = 0;
            run_pinned(p, 1);  // the limit is reached: no more turns
            EXPECT_DOUBLE_EQ(p.dx, 1);
        }
    }
}

// Each new heading uses four draws: two headings out of 360 and two speeds out of 3. The predicted
// list repeats that pattern.
TEST_F(Shots, Koru2And4TakeRandomHeadings) {
    world.player_x = PINNED_AIM_X;
    world.player_y = PINNED_AIM_Y;
    seed_random(5);
    std::vector<int> draws;
    for (int i = 0; i < 12; i++) draws.push_back(random_int(i % 4 < 2 ? 360 : 3));
    seed_random(5);
    Projectile& koru2 = place_shot(0, SHOT_KORU2, 100, 100, 1, 1);
    run_pinned(koru2, 50);
    // On frame 50 Koru2 takes dx from the first heading and speed and dy from the second. On frame
    // 100 it draws the next four values.
    EXPECT_DOUBLE_EQ(koru2.dx, std::cos(draws[0] * DEGREE) * draws[2]);
    EXPECT_DOUBLE_EQ(koru2.dy, std::sin(draws[1] * DEGREE) * draws[3]);
    run_pinned(koru2, 50);
    EXPECT_DOUBLE_EQ(koru2.dx, std::cos(draws[4] * DEGREE) * draws[6]);

    reset_world();
    world.player_x = PINNED_AIM_X;
    world.player_y = PINNED_AIM_Y;
    seed_random(6);
    const int d1 = random_int(360);
    const int d2 = random_int(360);
    seed_random(6);
    Projectile& koru4 = place_shot(0, SHOT_KORU4, 100, 100, 1, 1);
    run_pinned(koru4, 50);
    // Koru4 draws only two headings and moves at a fixed speed of 10.
    EXPECT_DOUBLE_EQ(koru4.dx, std::cos(d1 * DEGREE) * 10);
    EXPECT_DOUBLE_EQ(koru4.dy, std::sin(d2 * DEGREE) * 10);
}

TEST_F(Shots, Koru3CrawlsAndDashesAlongItsLastRandomHeading) {
    world.player_x = PINNED_AIM_X;
    world.player_y = PINNED_AIM_Y;
    seed_random(8);
    int last[2] = {};
    // This replays 49 heading pairs. After 51 frames param2 and param3 hold the 49th pair, so the
    // draws have stopped by then.
    for (int i = 0; i < 49; i++) {
        last[0] = random_int(360);
        last[1] = random_int(360);
    }
    seed_random(8);
    Projectile& p = place_shot(0, SHOT_KORU3, 100, 100, 1, 1);
    run_pinned(p, 51);
    const double a = pinned_aim();
    // At age 51 the shot crawls toward the heroine at speed 1.
    EXPECT_DOUBLE_EQ(p.dx, std::cos(a));
    EXPECT_EQ(p.param2, last[0]);
    EXPECT_EQ(p.param3, last[1]);
    run_pinned(p, 50);  // 101: dashing
    // At age 101 it dashes at speed 3 along its stored heading. By age 150 it crawls toward her
    // again.
    EXPECT_DOUBLE_EQ(p.dx, std::cos(last[0] * DEGREE) * 3);
    EXPECT_DOUBLE_EQ(p.dy, std::sin(last[1] * DEGREE) * 3);
    run_pinned(p, 49);  // 150: crawling again
    EXPECT_DOUBLE_EQ(p.dx, std::cos(a));
}

TEST_F(Shots, Koru6ZigzagsBetweenItsLaunchStepAndFreshAims) {
    world.player_x = PINNED_AIM_X;
    world.player_y = PINNED_AIM_Y;
    Projectile& p = place_shot(0, SHOT_KORU6, 100, 100, 1, 1);
    run_pinned(p, 50);
    const double a = pinned_aim();
    // Since the aim is a 3-4-5 direction, 5·cos a and 5·sin a lie near 3 and 4. The cast then
    // drops any fraction toward zero.
    EXPECT_EQ(p.param2, static_cast<int32_t>(5 * std::cos(a)));
    EXPECT_EQ(p.param3, static_cast<int32_t>(5 * std::sin(a)));
    struct Step {
        int age;
        bool aims;
    };
    // Ages divisible by 3 or by 4 aim afresh; the others take the launch step.
    for (const Step s : {Step{51, true}, Step{52, true}, Step{53, false}, Step{54, true}, Step{55, false},
                         Step{56, true}, Step{57, true}, Step{58, false}}) {
        run_pinned(p, 1);
        SCOPED_TRACE(s.age);
        // On ages that do not aim, dx takes the integer launch step kept in param2.
        EXPECT_DOUBLE_EQ(p.dx, s.aims ? 5 * std::cos(a) : p.param2);
    }
}

// Each shot is placed at (100.6, 200.4) and drawn at truncated coordinates. Box kinds are drawn at
// their box's centre: the large flame at +20, the knife at +30/+140, the bolt at +25/+200 and the
// small box at +5.
TEST_F(Shots, EachKindDrawsItsPictureWhereAndHowItShould) {
    struct Case {
        ShotKind kind;
        int32_t timer;
        double dx;
        int cx, cy, slot;
        double scale;
        int mirror;
    };
    const Case cases[] = {
        {SHOT_GUN, 0, 3, 100, 200, 0, 1, 1},  // drawn before its step
        {SHOT_CANNON_BALL, 7, 0, 100, 200, 2, 1, 1},
        {SHOT_CANNON_BALL, 11, 0, 100, 200, 0, 1, 1},
        {SHOT_BIG_SHELL, 3, 0, 100, 200, 1, 5, 1},
        {SHOT_LARGE_FLAME, 0, 1, 120, 220, 0, 1.5, 1},
        {SHOT_LARGE_FLAME, 0, -1, 120, 220, 0, 1.5, 0},
        {SHOT_FLAME, 0, 1, 100, 200, 0, 1, 1},
        {SHOT_FLAME, 0, -1, 100, 200, 0, 1, 0},
        {SHOT_KNIFE, 0, 0, 130, 340, 0, 1, 0},
        {SHOT_LIGHTNING, 4, 0, 125, 400, 1, 1.1, 1},
        {SHOT_SMALL_BOX, 0, 0, 105, 205, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " timer " << c.timer << " dx " << c.dx);
        reset_world();
        // The heroine is kept far from every shot so that no hit or homing changes the frame.
        world.player_x = 600;
        world.player_y = 20;
        // dx decides the mirror flag of the flames: 1 for a rightward step and 0 for a leftward
        // one.
        Projectile& p = place_shot(0, c.kind, 100.6, 200.4, c.dx);
        p.timer = c.timer;
        KitLog log;
        shot_frame();
        const auto pictures = log.of("draw_image_rotated");
        ASSERT_EQ(pictures.size(), 1u);
        expect_picture(pictures[0], c.cx, c.cy, shot_picture(c.kind, c.slot), c.scale, 0, c.mirror);
    }
}

}  // namespace
