// The enemy cycle and the ordinary enemy types.
#include <cmath>
#include <vector>

#include "play/enemies.h"
#include "play/nuika.h"
#include "tests/test_enemies_fixture.h"

namespace {

// Adds nothing to EnemyRoom; its tests run in the shared enemy room set up there.
class Enemies : public EnemyRoom {};

TEST_F(Enemies, EachShooterFiresItsKindAtItsFrames) {
    const ShooterCase cases[] = {
        {"ショットン", ENEMY_SHOTTON, 0, 0, 0, {200, 401, 602}, 0, 375, 250, -1, 0, 0},
        {"ランチャード facing right", ENEMY_LAUNCHARD, 2, 0, 0, {16, 32, 48}, 4, 400, 250, 3, 0, 0},
        {"ランチャード facing left", ENEMY_LAUNCHARD, 0, 0, 0, {16, 32, 48}, 4, 400, 250, -3, 0, 0},
        {"かりゅう facing right", ENEMY_KARYUU, 2, 0, 0, {11, 22, 33}, 15, 400, 250, 4, 0, 0},
        {"かりゅう facing left", ENEMY_KARYUU, 0, 0, 0, {11, 22, 33}, 15, 400, 250, -4, 0, 0},
        {"ウチアイ", ENEMY_UCHIAI, 0, 0, 0, {280, 561, 842}, 19, 400, 250, 0, -1, 0},
        {"ハコマスター", ENEMY_HAKOMASTER, 0, 0, 0, {270, 285, 300, 571}, 20, 400, 250, 0, -20, 0},
    };
    // Each row is checked by the fixture's expect_shooter; this test only supplies the cases.
    for (const ShooterCase& c : cases) expect_shooter(c);
}

TEST_F(Enemies, ShottonAimsAtTheHeroine) {
    world.player_x = 100;
    world.player_y = 400;
    // The heroine is straight below at (100, 400), and a timer of 199 is one frame short of
    // firing, so a single frame fires. The shot starts one radius out along the unit aim: y = 100
    // + 25 = 125, dx 0, dy 1.
    Enemy& e = place_enemy(0, ENEMY_SHOTTON, 100, 100);
    e.timer = 199;
    enemy_frame();
    const Projectile& shot = world.projectiles[0];
    // x is allowed a tiny error because the aim goes through trigonometry.
    EXPECT_NEAR(shot.x, 100, 1e-9);
    EXPECT_DOUBLE_EQ(shot.y, 125);
    EXPECT_NEAR(shot.dx, 0, 1e-9);
    EXPECT_DOUBLE_EQ(shot.dy, 1);
}

TEST_F(Enemies, EachTypeSetsItsRadiusAndStandsOrMoves) {
    struct Case {
        int32_t type;
        int32_t radius;
        bool moves;
    };
    const Case cases[] = {
        {ENEMY_SHOTTON, 25, false},     {ENEMY_LAUNCHARD, 25, false}, {ENEMY_KARYUU, 20, false},
        {ENEMY_KUMOPACHI, 25, false},   {ENEMY_KORUFI, 25, true},     {ENEMY_HAGURUMAN, 25, true},
        {ENEMY_IKARUKENSHI, 25, false}, {ENEMY_UCHIAI, 25, false},    {ENEMY_HAKOMASTER, 25, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Reset for each case so that no earlier record or shot affects the next type.
        reset_world();
        world.player_x = 200;
        world.player_y = 150;
        Enemy& e = place_enemy(0, c.type, 100, 100);
        e.dx = 7;  // a stale step must not survive the update
        e.dy = 7;
        enemy_frame();
        EXPECT_EQ(e.radius, c.radius);
        EXPECT_EQ(e.x != 100 || e.y != 100, c.moves);
    }
}

TEST_F(Enemies, HagurumanCrawlsOnePixelTowardsTheHeroine) {
    world.player_x = 100;
    world.player_y = 300;
    Enemy& e = place_enemy(0, ENEMY_HAGURUMAN, 100, 100);
    // Ten frames straight down at one pixel each: y goes from 100 to 110 and x stays at 100.
    enemy_frame(10);
    EXPECT_NEAR(e.x, 100, 1e-9);
    EXPECT_NEAR(e.y, 110, 1e-9);
}

TEST_F(Enemies, KorufiDashesWhenTheHeroineComesNearAndSlowsDown) {
    world.player_x = 212;  // 112 pixels away: just within reach
    world.player_y = 100;
    Enemy& e = place_enemy(0, ENEMY_KORUFI, 100, 100);
    e.param1 = 0;
    enemy_frame();
    EXPECT_EQ(e.param1, 1);
    // The dash sets dx to 5 and it is divided by 1.1 in the same frame, so the first step is
    // already 5 / 1.1, about 4.545.
    EXPECT_DOUBLE_EQ(e.dx, 5 / 1.1);
    EXPECT_DOUBLE_EQ(e.x, 100 + 5 / 1.1);
    enemy_frame();
    EXPECT_DOUBLE_EQ(e.dx, 5 / 1.1 / 1.1);  // no second dash while param1 is 1
    EXPECT_EQ(e.param1, 1);

    // Slot 1 sits 113 pixels from the heroine, one beyond the reach, so it neither dashes nor
    // moves. The first Korufi stays in slot 0 during this frame but is not checked.
    Enemy& far = place_enemy(1, ENEMY_KORUFI, 100, 300);
    world.player_x = 213;
    world.player_y = 300;
    far.param1 = 0;
    enemy_frame();
    EXPECT_EQ(far.param1, 0);
    EXPECT_DOUBLE_EQ(far.x, 100);
}

TEST_F(Enemies, KorufiDriftsAtRandomAfterFiftyFrames) {
    // The heroine is about 583 pixels away, far out of dash reach, so only the drift changes the
    // step.
    world.player_x = 600;
    world.player_y = 400;
    Enemy& e = place_enemy(0, ENEMY_KORUFI, 100, 100);
    e.param1 = 1;
    e.timer = 50;
    // The seed is set, the two draws are read, and the seed is set again, so enemy_frame gets
    // exactly the same two values; each step is its draw minus 5.
    seed_random(9);
    const int rx = random_int(10);
    const int ry = random_int(10);
    seed_random(9);
    enemy_frame();
    EXPECT_EQ(e.timer, 0);
    EXPECT_EQ(e.param1, 0);
    EXPECT_DOUBLE_EQ(e.dx, rx - 5);
    EXPECT_DOUBLE_EQ(e.dy, ry - 5);
    EXPECT_DOUBLE_EQ(e.x, 100 + rx - 5);
}

TEST_F(Enemies, KorufiIsHeldInItsFieldOneCorrectionPerFrame) {
    struct Case {
        double x, y, want_x, want_y;
    };
    const Case cases[] = {
        {500, 100, 400, 100},  // the x limit is 400, not the screen's edge
        {-5, 100, 0, 100},    {100, -5, 100, 0},
        {100, 490, 100, 480}, {500, -5, 400, -5},  // x is corrected first; y waits for the next frame
        {300, 100, 300, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        reset_world();
        world.player_x = 600;
        world.player_y = 300;
        Enemy& e = place_enemy(0, ENEMY_KORUFI, c.x, c.y);
        // param1 of 1 rules out a dash, and the heroine is far away, so only the limits move the
        // record.
        e.param1 = 1;
        enemy_frame();
        EXPECT_DOUBLE_EQ(e.x, c.want_x);
        EXPECT_DOUBLE_EQ(e.y, c.want_y);
    }
}

TEST_F(Enemies, TouchWritesTheTypesOutcome) {
    struct Case {
        int32_t type;
        int32_t element;
        double distance;
        int32_t outcome;
    };
    const Case cases[] = {
        {ENEMY_KUMOPACHI, ELEMENT_NONE, 0, OUTCOME_SHOCKED},
        {ENEMY_KUMOPACHI, ELEMENT_FIRE, 0, OUTCOME_SHOCKED},
        {ENEMY_KUMOPACHI, ELEMENT_THUNDER, 0, OUTCOME_NONE},
        {ENEMY_KORUFI, ELEMENT_NONE, 0, OUTCOME_STRUCK},
        {ENEMY_HAGURUMAN, ELEMENT_THUNDER, 0, OUTCOME_STRUCK},
        {ENEMY_IKARUKENSHI, ELEMENT_NONE, 32.9, OUTCOME_STRUCK},
        {ENEMY_IKARUKENSHI, ELEMENT_NONE, 33, OUTCOME_NONE},  // radius 25 + 8, strictly
        {ENEMY_SHOTTON, ELEMENT_NONE, 0, OUTCOME_NONE},
        {ENEMY_LAUNCHARD, ELEMENT_NONE, 0, OUTCOME_NONE},
        {ENEMY_KARYUU, ELEMENT_NONE, 0, OUTCOME_NONE},
        {ENEMY_UCHIAI, ELEMENT_NONE, 0, OUTCOME_NONE},
        {ENEMY_HAKOMASTER, ELEMENT_NONE, 0, OUTCOME_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " element " << c.element << " at " << c.distance);
        reset_world();
        world.player_element = c.element;
        // The heroine is placed to the right at the given distance. Ikarukenshi touches only when
        // the distance is strictly below 33, and Kumopachi shocks unless the heroine has the
        // thunder element.
        world.player_x = 200 + c.distance;
        world.player_y = 200;
        place_enemy(0, c.type, 200, 200).param1 = 1;
        enemy_frame();
        EXPECT_EQ(world.outcome, c.outcome);
    }
}

TEST_F(Enemies, TheLaterSlotsTouchDecides) {
    world.player_x = 200;
    world.player_y = 200;
    // Both records touch the heroine. Slot 7's outcome overwrites slot 3's, and also an outcome
    // written earlier in the frame; swapping the two types swaps the result, so the later slot
    // decides, not the harsher outcome.
    place_enemy(3, ENEMY_KUMOPACHI, 200, 200);
    place_enemy(7, ENEMY_IKARUKENSHI, 200, 200);
    world.outcome = OUTCOME_BURNED;  // written earlier in the frame by a shot
    enemy_frame();
    EXPECT_EQ(world.outcome, OUTCOME_STRUCK);

    world.outcome = OUTCOME_NONE;
    place_enemy(3, ENEMY_IKARUKENSHI, 200, 200);
    place_enemy(7, ENEMY_KUMOPACHI, 200, 200);
    enemy_frame();
    EXPECT_EQ(world.outcome, OUTCOME_SHOCKED);
}

TEST_F(Enemies, AFullShotTableMakesShottonMissItsFrame) {
    world.player_x = 400;
    world.player_y = 100;
    place_enemy(0, ENEMY_SHOTTON, 100, 100);
    // The table is full during the first 200 frames, so the frame-200 shot is lost. Even after a
    // record is freed, no gun shot appears by frame 400, so the lost shot is never retried.
    fill_projectiles();
    enemy_frame(200);
    world.projectiles[7].x = EMPTY_X;  // a record frees up just after frame 200
    sweep_projectiles();
    enemy_frame(200);
    EXPECT_EQ(count_shots(SHOT_GUN), 0);
    enemy_frame();  // frame 401
    EXPECT_EQ(world.projectiles[7].type, SHOT_GUN);
    // The shot starts one radius towards the heroine, who is level with it at x 400: 100 + 25.
    EXPECT_DOUBLE_EQ(world.projectiles[7].x, 125);
}

TEST_F(Enemies, AFullShotTableMakesLauncharWaitWithItsTimer) {
    Enemy& e = place_enemy(0, ENEMY_LAUNCHARD, 100, 100);
    e.param1 = 2;
    fill_projectiles();
    enemy_frame(30);
    // While the table is full the timer is held at its firing value rather than wrapping around,
    // so the shot goes out on the first frame a record is free.
    EXPECT_EQ(e.timer, 30);
    world.projectiles[42].x = EMPTY_X;
    sweep_projectiles();
    enemy_frame();
    EXPECT_EQ(world.projectiles[42].type, SHOT_CANNON_BALL);
    EXPECT_EQ(e.timer, 0);
    world.projectiles[42].x = EMPTY_X;
    // After a shot, 15 frames pass with nothing and the 16th fires, which matches the 16-frame
    // spacing in the shooter table.
    enemy_frame(15);
    EXPECT_EQ(world.projectiles[42].x, EMPTY_X);
    enemy_frame();
    EXPECT_EQ(world.projectiles[42].type, SHOT_CANNON_BALL);
}

TEST_F(Enemies, ADefeatedEnemyActsOnceMoreThenLeavesItsBurst) {
    world.player_x = 110;
    world.player_y = 100;
    // Both records start with 0 hit points; Haguruman is 10 pixels from the heroine, so on its
    // last frame it still crawls and touches her.
    Enemy& e = place_enemy(4, ENEMY_HAGURUMAN, 100, 100, 0);
    place_enemy(5, ENEMY_IKARUKENSHI, 500, 100, 0);
    KitLog log;
    enemy_frame();
    const auto pictures = log.of("draw_image_rotated");
    ASSERT_EQ(pictures.size(), 2u);
    // The picture is logged at x 100, while the burst is left at 101, after the last one-pixel
    // step.
    EXPECT_EQ(field(pictures[0], "cx"), 100);
    EXPECT_EQ(e.x, EMPTY_X);
    EXPECT_EQ(world.outcome, OUTCOME_STRUCK);  // an ordinary enemy's defeat clears nothing
    const DefeatBurst& burst = world.defeat_bursts[4];
    EXPECT_DOUBLE_EQ(burst.x, 101);
    EXPECT_DOUBLE_EQ(burst.y, 100);
    // The burst takes the enemy's radius, 25.
    EXPECT_DOUBLE_EQ(burst.size, 25);
    const auto bars = log.of("draw_rect");
    // Three bars for each of the two defeated records.
    ASSERT_EQ(bars.size(), 6u);
    EXPECT_EQ(field(bars[0], "x1"), -10000);

    enemy_frame();  // freed for good
    EXPECT_EQ(e.timer, 1);
}

TEST_F(Enemies, TheHealthBarShowsTheHitPointsLeft) {
    struct Case {
        int32_t hit_points, at_creation, green_right;
    };
    const Case cases[] = {
        {100, 100, 150},
        {50, 100, 125},
        {1, 3, 117},                  // 100.7 + 16.67, truncated
        {2, 0, 100100},               // no hit points at creation: scaled by 0.001, no division by zero
        {2000000000, 0, 2147483647},  // and beyond the int range it stops at its end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hit_points);
        reset_world();
        Enemy& e = place_enemy(0, ENEMY_IKARUKENSHI, 100.7, 200.2, c.hit_points);
        e.count2 = c.at_creation;
        KitLog log;
        enemy_frame();
        const auto bars = log.of("draw_rect");
        ASSERT_EQ(bars.size(), 3u);
        // Bars per record: a red bar from x 100 to 150, a green bar from x 100 to green_right, and
        // a black outline. Start x is 100.7 truncated, and y is 200.2 + 25 truncated to 225. The
        // green end is x + 50 * hit_points / at_creation: for 50 of 100 that is 125. With 0 at
        // creation the divisor becomes 0.001: 100.7 + 50 * 2 / 0.001 truncates to 100100.
        const double want[3][6] = {
            {100, 225, 150, 220, double(make_colour(255, 0, 0)), 1},
            {100, 225, double(c.green_right), 220, double(make_colour(0, 255, 0)), 1},
            {100, 225, 150, 220, double(make_colour(0, 0, 0)), 0},
        };
        const char* names[6] = {"x1", "y1", "x2", "y2", "colour", "filled"};
        for (int i = 0; i < 3; i++) {
            for (int f = 0; f < 6; f++) EXPECT_EQ(field(bars[i], names[f]), want[i][f]) << i << names[f];
        }
    }
}

TEST_F(Enemies, EachTypeDrawsItsPictureWhereAndHowItShould) {
    struct Case {
        const char* name;
        int32_t type, param1, param2, timer;
        double heroine_x;
        int cx, cy, slot;
        double angle;
        int mirror;
    };
    const double offset_aim = std::atan2(308.0, 8.0);  // heroine at (100, 400) seen from (100, 100), offset
    const double aim = std::atan2(300.0, 0.0);
    const Case cases[] = {
        {"ショットン", ENEMY_SHOTTON, 0, 0, 0, 100, 100, 100, 0, offset_aim + 7.9, 1},
        {"ランチャード left", ENEMY_LAUNCHARD, 0, 0, 0, 100, 100, 100, 0, 0, -1},
        {"ランチャード right", ENEMY_LAUNCHARD, 2, 0, 0, 100, 100, 100, 0, 0, 1},
        {"かりゅう", ENEMY_KARYUU, 2, 0, 0, 100, 100, 100, 0, 0, 1},
        {"くもぱち facing right", ENEMY_KUMOPACHI, 0, 0, 20, 100, 100, 100, 3, 0, 1},
        {"くもぱち facing left", ENEMY_KUMOPACHI, 0, 0, 27, 99, 100, 100, 0, 0, 0},
        {"コルフィ", ENEMY_KORUFI, 1, 0, 0, 100, 100, 100, 0, aim, 1},
        {"ハグルマン", ENEMY_HAGURUMAN, 0, 0, 4, 100, 100, 100, 0, 5, 1},
        {"イカルケンシ", ENEMY_IKARUKENSHI, 1, 0, 14, 100, 95, 95, 2, 0, 1},
        {"ウチアイ firing", ENEMY_UCHIAI, 0, 0, 0, 100, 95, 95, 3, 0, 0},
        {"ウチアイ firing late", ENEMY_UCHIAI, 0, 12, 0, 100, 95, 95, 4, 0, 0},
        {"ウチアイ resting", ENEMY_UCHIAI, 2, 13, 8, 100, 95, 95, 1, 0, 2},
        {"ハコマスター", ENEMY_HAKOMASTER, 1, 0, 20, 100, 95, 95, 0, 0, 1},
    };
    // The parameters and timer choose the picture slot, the angle and the mirror flag. Types with
    // a centre of (95, 95) are drawn 5 pixels up and left of their (100, 100) record.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_world();
        world.player_x = c.heroine_x;
        world.player_y = 400;
        Enemy& e = place_enemy(0, c.type, 100, 100);
        e.param1 = c.param1;
        e.param2 = c.param2;
        e.timer = c.timer;
        KitLog log;
        enemy_frame();
        const auto pictures = log.of("draw_image_rotated");
        ASSERT_EQ(pictures.size(), 1u);
        expect_picture(pictures[0], c.cx, c.cy, enemy_picture(c.type, c.slot), 1, c.angle, c.mirror);
    }
}

TEST_F(Enemies, RecordsOfNoKnownTypeOnlyStep) {
    // Types 50, -3 and 5000 have no behaviour: the record only steps by dx (100 to 102) and, even
    // on the heroine's spot, writes no outcome.
    Enemy& e = place_enemy(0, 50, 100, 100);
    e.dx = 2;
    world.player_x = 100;
    world.player_y = 100;
    enemy_frame();
    EXPECT_DOUBLE_EQ(e.x, 102);
    EXPECT_EQ(world.outcome, OUTCOME_NONE);
    place_enemy(1, -3, 100, 100);
    place_enemy(2, 5000, 100, 100);
    enemy_frame();
    EXPECT_EQ(world.outcome, OUTCOME_NONE);
}

}  // namespace

namespace {

class GhostDamage : public EnemyRoom {
   protected:
    // The nuika step and the enemy step, in the order of the play frame.
    static void ghost_frame(int frames) {
        for (int i = 0; i < frames; i++) {
            update_nuika();
            update_enemies();
        }
    }
};

TEST_F(GhostDamage, EachGhostInRangeTakesOneHitPointPerFrame) {
    struct Case {
        std::vector<double> ghost_distances;  // of each ghost's centre from the enemy's
        int32_t lost;                         // in 10 frames
    };
    // In the {0, 30} case the ghost at 30 misses only the first frame, which adds 10 + 9 = 19
    // lost. In {0, 0, 0, 60} the ghost at 60 never reaches, so three ghosts over ten frames take
    // 30.
    const Case cases[] = {
        {{0}, 10},     {{0, 0}, 20},  // two ghosts on one enemy: two hit points a frame
        {{0, 30}, 19},                // the first frame sees radius 0: reach 25
        {{49.9}, 9},                  // reach 25 + 25, strictly, from the second frame
        {{50}, 0},     {{0, 0, 0, 60}, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ghost_distances.size());
        reset_world();
        world.player_x = 600;
        world.player_y = 20;
        Enemy& e = place_enemy(0, ENEMY_IKARUKENSHI, 200, 200, 100);
        for (size_t i = 0; i < c.ghost_distances.size(); i++) {
            // Placed at 175 + d so that its centre lies d from the enemy's centre at (200, 200).
            place_nuika(static_cast<int>(i), static_cast<int32_t>(175 + c.ghost_distances[i]), 175,
                        NUIKA_GHOSTTAN);
        }
        ghost_frame(10);
        EXPECT_EQ(e.count1, 100 - c.lost);
    }
}

TEST_F(GhostDamage, GhostsWearABossDownToTheClear) {
    world.player_x = 600;
    world.player_y = 20;
    Enemy& boss = place_enemy(3, BOSS_GUROU, 200, 200, 30);
    place_nuika(0, 175, 175, NUIKA_GHOSTTAN);
    place_nuika(1, 175, 175, NUIKA_GHOSTTAN);
    place_nuika(2, 175, 175, NUIKA_GHOSTTAN);
    // Three ghosts take 3 hit points a frame: after 9 frames 30 - 27 = 3 remain. The 10th frame
    // empties the boss record and, unlike an ordinary defeat, writes the boss-defeated outcome.
    ghost_frame(9);
    EXPECT_EQ(boss.count1, 3);
    EXPECT_EQ(world.outcome, OUTCOME_NONE);
    ghost_frame(1);
    EXPECT_EQ(boss.x, EMPTY_X);
    EXPECT_EQ(world.outcome, OUTCOME_BOSS_DEFEATED);
}

}  // namespace
