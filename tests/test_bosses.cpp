// Boss defeat and touch, and the bosses of the early chapters and the hunters.
#include <cmath>

#include "play/enemies.h"
#include "tests/test_enemies_fixture.h"

namespace {

class Bosses : public EnemyRoom {};

// The thirteen boss types the defeat test runs through.
constexpr int32_t ALL_BOSSES[] = {
    BOSS_URAVU,       BOSS_PEJON,   BOSS_GUROU,         BOSS_VEIL,      BOSS_GARGOYLE,
    BOSS_HAGANEINU,   BOSS_OUSENKA, BOSS_SHINIGAMI_GOD, BOSS_RITARUJIO, BOSS_WATABACHIBACHI,
    BOSS_KORUFI_ZETA, BOSS_YOTA,    BOSS_AGANASAKU,
};

// The outcome expected when the heroine overlaps a live boss: BOSS_PEJON has its own, three bosses
// strike her, and all others leave the outcome untouched.
int32_t touch_outcome(int32_t type) {
    switch (type) {
        case BOSS_PEJON: return OUTCOME_PEJON;
        case BOSS_VEIL:
        case BOSS_HAGANEINU:
        case BOSS_SHINIGAMI_GOD: return OUTCOME_STRUCK;
        default: return OUTCOME_NONE;
    }
}

// Runs every boss through four cases, with and without the heroine on it and at 1 and 0 hit
// points; a removed boss must leave a defeat burst as wide as its radius.
TEST_F(Bosses, DefeatClearsTheRoomUnlessItsTouchIsDeadly) {
    for (const int32_t type : ALL_BOSSES) {
        for (const bool touching : {false, true}) {
            for (const int32_t hit_points : {1, 0}) {
                SCOPED_TRACE(testing::Message()
                             << type << (touching ? " touching" : "") << " hp " << hit_points);
                // Each combination starts from a clean world, since the previous one may have
                // removed the boss or set an outcome.
                reset_world();
                // Touching puts her at the boss's own placement of 300, 200; otherwise she stands
                // at 600, 470, where no boss is expected to reach her.
                world.player_x = touching ? 300 : 600;
                world.player_y = touching ? 200 : 470;
                Enemy& boss = place_enemy(0, type, 300, 200, hit_points);
                boss.param1 = 1;
                place_enemy(1, ENEMY_IKARUKENSHI, 20, 20);  // other enemies do not keep the room going
                enemy_frame();
                const int32_t touch = touching ? touch_outcome(type) : OUTCOME_NONE;
                if (hit_points > 0) {
                    EXPECT_EQ(world.outcome, touch);
                    EXPECT_NE(boss.x, EMPTY_X);
                } else {
                    // A deadly touch wins over the defeat: with BOSS_VEIL at 0 hit points and the
                    // heroine on it, the outcome is OUTCOME_STRUCK, not OUTCOME_BOSS_DEFEATED.
                    EXPECT_EQ(world.outcome, touch != OUTCOME_NONE ? touch : OUTCOME_BOSS_DEFEATED);
                    EXPECT_EQ(boss.x, EMPTY_X);
                    EXPECT_NE(world.defeat_bursts[0].x, EMPTY_X);
                    EXPECT_DOUBLE_EQ(world.defeat_bursts[0].size, boss.radius);
                    EXPECT_GE(boss.radius, 50);
                }
            }
        }
    }
}

TEST_F(Bosses, EachBossDrawsItsFrameFacingItsWay) {
    struct Case {
        int32_t type, param1, timer;
        int slot, mirror;
    };
    // Each case sets param1 and timer to pick the frame; slot is the expected picture index within
    // the boss's row and mirror the expected flag.
    const Case cases[] = {
        {BOSS_GUROU, 0, 0, 0, -1},     {BOSS_VEIL, 2, 0, 0, 1},           {BOSS_GARGOYLE, 0, 0, 0, -1},
        {BOSS_HAGANEINU, 0, 0, 0, 1},  {BOSS_OUSENKA, 0, 13, 2, 0},       {BOSS_SHINIGAMI_GOD, 0, 20, 3, 0},
        {BOSS_RITARUJIO, 2, 15, 2, 0}, {BOSS_WATABACHIBACHI, 2, 0, 0, 1}, {BOSS_KORUFI_ZETA, 0, 7, 1, -1},
        {BOSS_YOTA, 2, 19, 2, 1},      {BOSS_URAVU, 2, 14, 2, 0},         {BOSS_PEJON, -1, 27, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        reset_world();
        world.player_x = 100;  // left of every boss: those that face her are not mirrored
        world.player_y = 300;
        // The fractional position is drawn at 400, 200, so drawing drops the fractions.
        Enemy& e = place_enemy(0, c.type, 400.7, 200.2, 1000);
        e.param1 = c.param1;
        e.timer = c.timer;
        KitLog log;
        enemy_frame();
        const auto pictures = log.of("draw_image_rotated");
        ASSERT_GE(pictures.size(), 1u);
        expect_picture(pictures[0], 400, 200, enemy_picture(c.type, c.slot), 1, 0, c.mirror);
    }
}

TEST_F(Bosses, PejonFallsOntoABlockAndStandsSunkEightPixels) {
    place_block(0, 0, 300, 640, 40);
    world.player_x = 20;
    world.player_y = 20;
    Enemy& e = place_enemy(0, BOSS_PEJON, 100, -200, 1000);
    e.param1 = 1;
    // One frame from -200, 100 gives -192, 105: a fall of 8 and a step of 5 in its walking
    // direction.
    enemy_frame();
    EXPECT_DOUBLE_EQ(e.y, -192);
    EXPECT_DOUBLE_EQ(e.x, 105);
    enemy_frame(60);
    EXPECT_DOUBLE_EQ(e.y, 228);  // set 80 above the block's top, then the fall of 8
    enemy_frame();
    EXPECT_DOUBLE_EQ(e.y, 228);
}

TEST_F(Bosses, PejonIsNotLiftedOntoABlockItsUpperHalfIsBelow) {
    place_block(0, 0, 200, 640, 80);
    world.player_x = 20;
    world.player_y = 20;
    Enemy& e = place_enemy(0, BOSS_PEJON, 100, 250, 1000);
    e.param1 = 1;
    enemy_frame();
    // Only the ordinary fall of 8 applies, 250 to 258; the block's top at 200 lies above the
    // boss's upper half, so it is not lifted onto it.
    EXPECT_DOUBLE_EQ(e.y, 258);
}

TEST_F(Bosses, PejonWithoutABlockStopsAtTheFloor) {
    place_block(0, EMPTY_X, 300, 640, 40);             // free records hold nothing
    place_block(1, 0, 300, 640, 40).type = OBJ_GLASS;  // and nor does glass
    world.player_x = 20;
    world.player_y = 20;
    Enemy& e = place_enemy(0, BOSS_PEJON, 100, -200, 1000);
    e.param1 = 1;
    // After 80 frames from -200 it rests at 328, below the block height of 300, so neither record
    // stopped it.
    enemy_frame(80);
    EXPECT_DOUBLE_EQ(e.y, 328);
}

TEST_F(Bosses, PejonTurnsBackAtTheEdgesAndFacesItsWay) {
    world.player_x = 20;
    world.player_y = 20;
    Enemy& e = place_enemy(0, BOSS_PEJON, 638, 320, 1000);
    e.param1 = 1;
    KitLog log;
    enemy_frame();  // at 638: still walking right, mirrored
    // 638 plus the step of 5 gives 643, past 640, which makes the next frame turn and step back 5
    // to 638.
    EXPECT_DOUBLE_EQ(e.x, 643);
    enemy_frame();  // past 640: turns
    EXPECT_EQ(e.param1, -1);
    EXPECT_DOUBLE_EQ(e.x, 638);
    const auto pictures = log.of("draw_image_rotated");
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(field(pictures[0], "mirror"), 1);
    EXPECT_EQ(field(pictures[1], "mirror"), 0);
    enemy_frame(12);  // timer 14: the third of its four walking pictures
    EXPECT_EQ(field(log.of("draw_image_rotated").back(), "img"), enemy_picture(BOSS_PEJON, 2));
}

TEST_F(Bosses, TheSteadyShootersFireAtTheirFrames) {
    // For ガーゴイル the pair 399, 798 and the values 350, 55 and -0.3 match the fire frames, knife
    // position and dx checked in the knife test below. param5 shifts グロウ's first shot: 201 at 0,
    // 281 at -80 and 81 at 120.
    const ShooterCase cases[] = {
        {"グロウ facing left", BOSS_GUROU, 0, 0, 1.5, {201, 402}, 25, 360, 250, -4.5, 0, 0},
        {"グロウ with param5 -80", BOSS_GUROU, 2, -80, 1.5, {281, 562}, 25, 440, 250, 4.5, 0, 0},
        {"グロウ with param5 120", BOSS_GUROU, 2, 120, 1.5, {81, 162}, 25, 440, 250, 4.5, 0, 0},
        {"ガーゴイル", BOSS_GARGOYLE, 0, 0, 0, {399, 798}, 37, 350, 55, -0.3, 0, 0},
        {"ワタバチバチ", BOSS_WATABACHIBACHI, 0, 30, 0, {31, 62}, 45, NAN, 10, 0, 0, 30},
    };
    for (const ShooterCase& c : cases) expect_shooter(c);
}

TEST_F(Bosses, VeilDriftsBobsAndBouncesOffItsLimits) {
    world.player_x = 20;
    world.player_y = 20;
    Enemy& e = place_enemy(0, BOSS_VEIL, 300, 200, 2000);
    e.param2 = 1;
    e.param3 = 1;
    // param2 and param3 act as the vertical and horizontal directions here: one frame gives +1 in
    // x and +3 in y.
    enemy_frame();
    EXPECT_DOUBLE_EQ(e.x, 301);
    EXPECT_DOUBLE_EQ(e.y, 203);

    e.y = 371;  // past the bottom: set back at once, turned from the next frame
    enemy_frame();
    EXPECT_DOUBLE_EQ(e.y, 363);
    EXPECT_EQ(e.param2, -1);
    enemy_frame();
    EXPECT_DOUBLE_EQ(e.y, 360);

    e.x = 595;  // held at the right edge while drifting
    enemy_frame();
    EXPECT_DOUBLE_EQ(e.x, 581);
    EXPECT_EQ(e.param3, 1);
}

TEST_F(Bosses, VeilRushesLeftBouncesAndRacesBack) {
    world.player_x = 20;
    world.player_y = 20;
    Enemy& e = place_enemy(0, BOSS_VEIL, 300, 200, 2000);
    e.param2 = 1;
    e.param3 = 1;
    e.param5 = 0;
    e.timer = 450;
    // Draws the value the boss will take from seed 4, then reseeds so enemy_frame makes the
    // identical draw; seed 11 below is used the same way.
    seed_random(4);
    const int restart = random_int(200);
    seed_random(4);
    enemy_frame();  // timer 451: the rush begins next frame
    EXPECT_EQ(e.timer, restart);
    EXPECT_EQ(e.param3, -10);
    EXPECT_EQ(e.param2, 0);
    e.timer = 0;
    enemy_frame();
    // 291 is 301, after the turning frame's drift of +1, minus the rush step of 10; y stays 203
    // because param2 is now 0.
    EXPECT_DOUBLE_EQ(e.x, 291);
    EXPECT_DOUBLE_EQ(e.y, 203);
    e.x = 45;
    enemy_frame();
    EXPECT_EQ(e.param3, 10);
    EXPECT_DOUBLE_EQ(e.x, 50);  // set to 60, then this frame's step of -10
    enemy_frame();
    EXPECT_DOUBLE_EQ(e.x, 60);
    // At the right edge the rush ends: param3 returns to the drift of 1 and param2 takes a random
    // up or down.
    e.x = 595;
    seed_random(11);
    const int up_or_down = random_int(1) != 0 ? 1 : -1;
    seed_random(11);
    enemy_frame();
    EXPECT_EQ(e.param2, up_or_down);
    EXPECT_EQ(e.param3, 1);
    EXPECT_DOUBLE_EQ(e.x, 590);
}

TEST_F(Bosses, GargoyleDropsAKnifeEvery399Frames) {
    Enemy& e = place_enemy(0, BOSS_GARGOYLE, 400, 250, 2000);
    e.param1 = 0;
    // collect_shots returns each new shot with the frame it appeared on; over 798 frames only two
    // knives appear.
    const auto fired = collect_shots(798);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0].frame, 399);
    EXPECT_EQ(fired[1].frame, 798);
    EXPECT_EQ(fired[0].shot.type, SHOT_KNIFE);
    EXPECT_DOUBLE_EQ(fired[0].shot.x, 350);
    EXPECT_DOUBLE_EQ(fired[0].shot.y, 55);
    EXPECT_DOUBLE_EQ(fired[0].shot.dx, -0.3);
}

TEST_F(Bosses, HaganeinuChargesIntoTheWallAndStaysUntilItsNextCharge) {
    world.player_x = 100;
    world.player_y = 300;
    Enemy& e = place_enemy(0, BOSS_HAGANEINU, 560, 200, 3000);
    e.param1 = 0;
    e.aux1 = 6;
    e.aux2 = 0;
    for (int frame = 1; frame <= 200; frame++) {
        enemy_frame();
        // Held to 590, then the stored step.
        if (frame >= 6) {
            ASSERT_DOUBLE_EQ(e.x, 596) << frame;
        }
    }
    enemy_frame();  // 201: it stands
    EXPECT_DOUBLE_EQ(e.x, 590);
    // Through the pause x stays at 590 and aux1 keeps the old step of 6 until the next charge
    // replaces it.
    enemy_frame(28);
    EXPECT_DOUBLE_EQ(e.x, 590);
    EXPECT_DOUBLE_EQ(e.aux1, 6);
    enemy_frame();  // 230: a new charge, moving from the next frame
    EXPECT_EQ(e.timer, 0);
    // Aims from the boss at 590, 200 offset by 50 to the heroine at 100, 300 offset by 8:
    // atan2(58, -532), a step pointing left and slightly down.
    const double b = std::atan2(300 + 8 - 200 - 50, 100 + 8 - 590 - 50.0);
    EXPECT_DOUBLE_EQ(e.aux1, 6 * std::cos(b));
    EXPECT_DOUBLE_EQ(e.aux2, 6 * std::sin(b));
    EXPECT_DOUBLE_EQ(e.x, 590);
    enemy_frame();
    EXPECT_DOUBLE_EQ(e.x, 590 + 6 * std::cos(b));
}

TEST_F(Bosses, OusenkaLandsOnTheHeroineHarmlesslyThenSpraysSixGears) {
    world.player_x = 200;
    world.player_y = 300;
    Enemy& e = place_enemy(0, BOSS_OUSENKA, 500, 100, 2000);
    e.param1 = 0;
    e.param2 = 0;
    e.param3 = 0;
    e.param5 = 0;
    // After 150 frames it sits exactly on the heroine, yet the outcome stays OUTCOME_NONE.
    enemy_frame(150);
    EXPECT_DOUBLE_EQ(e.x, 200);
    EXPECT_DOUBLE_EQ(e.y, 300);
    EXPECT_EQ(world.outcome, OUTCOME_NONE);
    enemy_frame(50);
    EXPECT_EQ(count_shots(SHOT_GEAR), 0);
    enemy_frame(6);  // param3 201 to 206: one gear a frame
    EXPECT_EQ(count_shots(SHOT_GEAR), 6);
    // Each gear moves at speed 2 whatever its direction.
    for (int i = 0; i < 6; i++)
        EXPECT_NEAR(std::hypot(world.projectiles[i].dx, world.projectiles[i].dy), 2, 1e-12);
    enemy_frame();  // the first gear lies ahead of the next free record: the burst ends
    EXPECT_EQ(count_shots(SHOT_GEAR), 6);
    EXPECT_EQ(e.param1, 0);
    EXPECT_EQ(e.param3, 0);
    EXPECT_EQ(world.outcome, OUTCOME_NONE);
}

TEST_F(Bosses, ShinigamiJittersFortyFramesThenGlidesFifty) {
    world.player_x = 100;
    world.player_y = 400;
    Enemy& e = place_enemy(0, BOSS_SHINIGAMI_GOD, 400, 100, 4444);
    e.param1 = 0;
    for (int frame = 1; frame <= 40; frame++) {
        enemy_frame();
        // While jittering, dx must be a whole number no larger than 5 either way.
        ASSERT_EQ(e.dx, std::trunc(e.dx));
        ASSERT_LE(std::abs(e.dx), 5);
    }
    // The angle is taken before the 41st frame, from the boss to the heroine offset by 8, because
    // the glide step is fixed as it begins.
    const double c = std::atan2(world.player_y + 8 - e.y, world.player_x + 8 - e.x);
    enemy_frame();
    EXPECT_DOUBLE_EQ(e.dx, 2 * std::cos(c));
    EXPECT_DOUBLE_EQ(e.dy, 2 * std::sin(c));
    // param1 counts frames: 40 of jitter and 49 more frames reach 90, and the next frame starts
    // over at 0.
    enemy_frame(49);  // 90
    EXPECT_EQ(e.param1, 90);
    enemy_frame();
    EXPECT_EQ(e.param1, 0);
}

TEST_F(Bosses, RitarujioFiresAVolleyEvery201Frames) {
    world.player_x = 100;
    world.player_y = 200;
    Enemy& e = place_enemy(0, BOSS_RITARUJIO, 500, 200, 7000);
    e.param1 = 0;
    e.param2 = 0;
    const auto fired = collect_shots(240);
    // Five shells from frame 202, with gaps of 5, 5, 4 and 5.
    const int frames[] = {202, 207, 212, 216, 221};
    ASSERT_EQ(fired.size(), 5u);
    for (int i = 0; i < 5; i++) EXPECT_EQ(fired[i].frame, frames[i]);
    const Projectile& shell = fired[0].shot;
    EXPECT_EQ(shell.type, SHOT_SPEEDING_SHELL);
    // The first shell starts 80 left of the boss; the 1e-12 margins allow rounding at the upper
    // bounds of its dx and dy.
    EXPECT_DOUBLE_EQ(shell.x, 420);
    EXPECT_GE(shell.dx, -2.5);
    EXPECT_LE(shell.dx, -1.5 + 1e-12);
    EXPECT_GE(shell.dy, -0.5);
    EXPECT_LE(shell.dy, 0.4 + 1e-12);
}

}  // namespace
