// The bosses of the last chapters: コルフィゼータ, ヨタ, アガナサク and 裏vu.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "play/aim.h"
#include "play/enemies.h"
#include "tests/test_enemies_fixture.h"

namespace {

// One attack mode's expected volley: the type every shot must have, how many shots appear and how
// many thunder sounds play.
struct VolleyCase {
    int32_t mode;
    int32_t kind;  // -1: no shot
    size_t shots;
    int thunder_sounds;
};

// Adds run_volley to the enemy room; the tables of modes for BOSS_AGANASAKU and BOSS_URAVU both
// use it.
class LateBosses : public EnemyRoom {
   protected:
    // Places the boss at (x, 200), the heroine at (100, 300), and runs the twenty
    // frames of one volley (param2 141 to 160) in the case's mode. Returns the shots
    // after checking their kind, their count and the sounds.
    static std::vector<FiredShot> run_volley(int32_t type, double x, int32_t hit_points,
                                             const VolleyCase& c) {
        reset_world();
        world.player_x = 100;
        world.player_y = 300;
        Enemy& e = place_enemy(0, type, x, 200, hit_points);
        e.param1 = 0;
        e.param2 = 140;
        e.param3 = c.mode;
        // param4 1 is the value BOSS_AGANASAKU takes on waking, so its volley runs without the
        // sleeping phase.
        e.param4 = 1;
        KitLog log;
        const auto fired = collect_shots(20);
        EXPECT_EQ(fired.size(), c.shots);
        for (const FiredShot& f : fired) EXPECT_EQ(f.shot.type, c.kind);
        const auto sounds = log.of("play_sound");
        EXPECT_EQ(static_cast<int>(sounds.size()), c.thunder_sounds);
        // Every sound played during the volley must be the thunder slot.
        for (const std::string& sound : sounds) EXPECT_EQ(field(sound, "snd"), sound_slot(SOUND_THUNDER));
        return fired;
    }
};

TEST_F(LateBosses, KorufiZetaFiresTenFastShotsOfTheCyclesKind) {
    // Choices 0 and 1 both give kind 38; each other choice has a kind of its own, 39 to 44.
    const int32_t kinds[8] = {38, 38, 39, 40, 41, 42, 43, 44};
    for (int32_t choice = 0; choice < 8; choice++) {
        SCOPED_TRACE(choice);
        reset_world();
        world.player_x = 100;
        world.player_y = 300;
        Enemy& e = place_enemy(0, BOSS_KORUFI_ZETA, 500, 300, 10000);
        e.param1 = 0;
        e.param2 = 180;
        e.param3 = choice;
        const auto fired = collect_shots(20);
        ASSERT_EQ(fired.size(), 10u);
        for (const FiredShot& f : fired) {
            EXPECT_EQ(f.shot.type, kinds[choice]);
            EXPECT_EQ(f.frame % 2, 0);  // param2 182 to 200
        }
        // The first shot starts 20 right of the boss and flies left at 20, with the heroine at the
        // boss's height, so dy is about 0.
        EXPECT_DOUBLE_EQ(fired[0].shot.x, 520);
        EXPECT_DOUBLE_EQ(fired[0].shot.dx, -20);
        EXPECT_NEAR(fired[0].shot.dy, 0, 1e-12);
    }
}

TEST_F(LateBosses, KorufiZetaDrawsANewKindEachCycle) {
    Enemy& e = place_enemy(0, BOSS_KORUFI_ZETA, 500, 300, 10000);
    e.param2 = 200;
    seed_random(21);
    // Predicts the draw from seed 21 as in the Veil test; at param2 200 the cycle restarts at 0
    // with a new kind in param3.
    const int choice = random_int(7);
    seed_random(21);
    enemy_frame();
    EXPECT_EQ(e.param2, 0);
    EXPECT_EQ(e.param3, choice);
    EXPECT_EQ(collect_shots(180).size(), 0u);  // silent until param2 passes 180
    EXPECT_EQ(collect_shots(20).size(), 10u);
}

TEST_F(LateBosses, YotaSetsARingOfTenOrbsAroundTheHeroine) {
    world.player_x = 300;
    world.player_y = 250;
    Enemy& e = place_enemy(0, BOSS_YOTA, 500, 200, 6000);
    e.param2 = 180;
    const auto fired = collect_shots(22);
    ASSERT_EQ(fired.size(), 10u);
    std::set<int> bearings;
    for (const FiredShot& f : fired) {
        EXPECT_EQ(f.shot.type, SHOT_KORU1);
        // Every orb lies 200 from the heroine and stands still.
        EXPECT_NEAR(std::hypot(f.shot.x - 300, f.shot.y - 250), 200, 1e-9);
        EXPECT_EQ(f.shot.dx, 0);
        EXPECT_EQ(f.shot.dy, 0);
        const double degrees = std::atan2(f.shot.y - 250, f.shot.x - 300) / DEGREE;
        // Adding 360 and taking the remainder maps negative atan2 results into 0 to 359, e.g. -36
        // becomes 324.
        bearings.insert(static_cast<int>(std::lround(degrees + 360)) % 360);
    }
    EXPECT_EQ(bearings.size(), 10u);  // 36 degrees apart
    EXPECT_EQ(*bearings.begin(), 0);
    EXPECT_EQ(*bearings.rbegin(), 324);
}

TEST_F(LateBosses, AganasakuSleepsSixtyFramesAndWakesAfter120) {
    Enemy& e = place_enemy(0, BOSS_AGANASAKU, 500, 200, 15000);
    e.param1 = 0;
    e.param2 = 0;
    e.param4 = 0;
    KitLog log;
    enemy_frame(60);
    // One picture per frame; the sixtieth is slot 4.
    EXPECT_EQ(log.of("draw_image_rotated").size(), 60u);
    EXPECT_EQ(field(log.of("draw_image_rotated").back(), "img"), enemy_picture(BOSS_AGANASAKU, 4));
    enemy_frame(59);
    auto pictures = log.of("draw_image_rotated");
    EXPECT_EQ(field(pictures.back(), "img"), enemy_picture(BOSS_AGANASAKU, 9));  // the last waking picture
    EXPECT_EQ(e.param4, 0);
    enemy_frame();
    EXPECT_EQ(e.param4, 1);
    enemy_frame();
    // Once awake, the picture follows the timer, one slot per seven frames, e.g. timer 20 gives
    // slot 2.
    EXPECT_EQ(field(log.of("draw_image_rotated").back(), "img"), enemy_picture(BOSS_AGANASAKU, e.timer / 7));
    EXPECT_EQ(e.radius, 130);
}

TEST_F(LateBosses, AganasakuAttacksTenTimesPerCycleInItsMode) {
    const VolleyCase cases[] = {
        {0, 38, 10, 0}, {1, 38, 10, 0}, {2, 45, 10, 10}, {3, 5, 10, 0},
        {4, 11, 10, 0}, {5, -1, 0, 0},  {6, 7, 1, 0},    {7, 19, 10, 0},
    };
    for (const VolleyCase& c : cases) {
        SCOPED_TRACE(c.mode);
        const auto fired = run_volley(BOSS_AGANASAKU, 500, 15000, c);
        // Detail checks run only when the count was right and shots exist, so fired[0] is read
        // only when present.
        if (fired.size() != c.shots || c.shots == 0) continue;
        const Projectile& shot = fired[0].shot;
        switch (c.mode) {
            case 2:
                EXPECT_EQ(shot.param5, 50);
                EXPECT_DOUBLE_EQ(shot.y, 10);
                break;
            case 3: EXPECT_DOUBLE_EQ(shot.x, -20); break;
            case 4:
                EXPECT_DOUBLE_EQ(shot.x, 450);
                EXPECT_DOUBLE_EQ(shot.dx, -3);
                break;
            case 6:
                EXPECT_EQ(fired[0].frame, 20);  // only at param2 160
                EXPECT_DOUBLE_EQ(shot.dx, -0.3);
                break;
            case 7:
                EXPECT_EQ(shot.param5, 5);
                EXPECT_DOUBLE_EQ(shot.dy, 2);
                break;
        }
    }
}

TEST_F(LateBosses, AganasakuQuakeMovesTheFirstThirteenObjects) {
    Enemy& e = place_enemy(0, BOSS_AGANASAKU, 500, 200, 15000);
    e.param2 = 141;
    e.param3 = 5;
    e.param4 = 1;
    place_block(0, 0, 490, 50, 50);
    place_block(12, 100, 100, 50, 50);
    place_block(13, 200, 100, 50, 50);
    enemy_frame();  // 142
    // Each quake frame moves the first thirteen objects down 20: 490 to 510 and 100 to 120, while
    // object 13 is never moved.
    EXPECT_DOUBLE_EQ(world.stage_objects[0].y, 510);
    EXPECT_DOUBLE_EQ(world.stage_objects[12].y, 120);
    EXPECT_DOUBLE_EQ(world.stage_objects[13].y, 100);
    enemy_frame(2);  // 144
    // By frame 144, object 0, pushed down past 490, is set at -50.
    EXPECT_DOUBLE_EQ(world.stage_objects[0].y, -50);
    EXPECT_DOUBLE_EQ(world.stage_objects[12].y, 140);
}

TEST_F(LateBosses, AganasakuHoldsItsHeightOnlyWhenNotAttacking) {
    Enemy& e = place_enemy(0, BOSS_AGANASAKU, 500, 450, 15000);
    e.param2 = 10;
    e.param4 = 1;
    // param2 10 is outside the attack frames, so the height is held and 450 becomes 400.
    enemy_frame();
    EXPECT_DOUBLE_EQ(e.y, 400);

    e.y = 450;  // an attack at record 0 ends the update before any hold
    e.param2 = 141;
    e.param3 = 0;
    enemy_frame();
    EXPECT_DOUBLE_EQ(e.y, 450);

    fill_projectiles();  // with no free record nothing happens, not even the quake
    place_block(0, 0, 300, 50, 50);
    e.param2 = 141;
    e.param3 = 5;
    enemy_frame();
    EXPECT_DOUBLE_EQ(world.stage_objects[0].y, 300);
    EXPECT_DOUBLE_EQ(e.y, 400);
}

// The modes 裏vu draws over `cycles` cycles at the given hit points.
std::set<int32_t> uravu_modes(int32_t hit_points, int cycles) {
    std::set<int32_t> modes;
    Enemy& e = world.enemies[0];
    // Record 0 is rebuilt by hand, with count1 and count2 both set to the hit points, which the
    // mode choice reads.
    e = Enemy{};
    e.type = BOSS_URAVU;
    e.x = 320;
    e.y = 200;
    e.count1 = e.count2 = hit_points;
    for (int i = 0; i < cycles; i++) {
        // Each pass restarts at param2 160 and records param3 after one update, the mode chosen
        // for the next cycle.
        e.param2 = 160;
        update_enemies();
        modes.insert(e.param3);
        // Clearing all projectiles keeps the shot table from filling over 200 cycles, which would
        // stop the boss from acting.
        for (Projectile& p : world.projectiles) p.x = EMPTY_X;
    }
    return modes;
}

TEST_F(LateBosses, UravuTakesOddModesAboveThirtyThousandAndEvenBelow) {
    for (const int32_t mode : uravu_modes(40000, 200)) EXPECT_EQ(mode % 2, 1) << mode;
    for (const int32_t mode : uravu_modes(20000, 200)) EXPECT_EQ(mode % 2, 0) << mode;
    for (const int32_t mode : uravu_modes(10000, 200)) EXPECT_EQ(mode % 2, 0) << mode;
    // Eight distinct odd modes above 30000; at exactly 30000, 300 cycles show all sixteen.
    EXPECT_EQ(uravu_modes(40000, 200).size(), 8u);
    EXPECT_EQ(uravu_modes(30000, 300).size(), 16u);  // exactly 30000: as drawn
}

TEST_F(LateBosses, UravuAttacksTwiceAsOftenBelowFifteenThousand) {
    struct Case {
        int32_t hit_points;
        size_t attacks;
    };
    // Over 323 frames from param2 0: attacks at the even values 142 to 160 of each cycle.
    const Case cases[] = {{20000, 20}, {10000, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hit_points);
        reset_world();
        Enemy& e = place_enemy(0, BOSS_URAVU, 320, 200, c.hit_points);
        e.param2 = 0;
        e.param3 = 10;
        size_t attacks = 0;
        for (int frame = 0; frame < 323; frame++) {
            // param3 is set back each frame, since a cycle's end would choose a new mode with a
            // different volley.
            e.param3 = 10;  // keep one shooting mode
            attacks += collect_shots(1).size();
        }
        // Mode 10 fires one shot per attack frame, so shots count attacks: two cycles of ten at
        // 20000, and twice that at 10000.
        EXPECT_EQ(attacks, c.attacks);
    }
}

TEST_F(LateBosses, UravuShowsTheApparitionOfItsMode) {
    struct Case {
        int32_t mode, row;
        double scale;
    };
    const Case cases[] = {
        {0, ENEMY_SHOTTON, 1.5},    {3, ENEMY_LAUNCHARD, 1.4},  {5, ENEMY_IKARUKENSHI, 1.4},
        {6, ENEMY_UCHIAI, 1.4},     {9, ENEMY_HAKOMASTER, 1.4}, {10, ENEMY_KARYUU, 1.5},
        {13, ENEMY_KUMOPACHI, 1.5}, {15, ENEMY_KORUFI, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        reset_world();
        Enemy& e = place_enemy(0, BOSS_URAVU, 320.5, 200.5, 40000);
        e.param3 = c.mode;
        KitLog log;
        enemy_frame();
        const auto pictures = log.of("draw_image_rotated");
        ASSERT_EQ(pictures.size(), 2u);
        EXPECT_EQ(field(pictures[0], "img"), enemy_picture(BOSS_URAVU, 0));
        // The apparition is drawn 60 below the drawn boss position of 320, 200 and rotated by
        // (mode + 1) times 180 degrees, e.g. 180 for mode 0 and 720 for mode 3.
        expect_picture(pictures[1], 320, 260, enemy_picture(c.row, 0), c.scale, (c.mode + 1) * 180 * DEGREE,
                       0);
    }
}

TEST_F(LateBosses, UravuAttacksInEachMode) {
    const VolleyCase cases[] = {
        {0, 47, 10, 0},   {1, 47, 10, 0},   {2, 7, 10, 0},   {3, 7, 1, 0},
        {4, -1, 0, 0},    {5, -1, 0, 0},    {6, 19, 10, 0},  {7, 19, 10, 0},
        {8, -1, 0, 0},    {9, 20, 10, 0},   {10, 11, 10, 0}, {11, 11, 10, 0},
        {12, 45, 10, 10}, {13, 45, 10, 10}, {14, 44, 10, 0}, {15, 38, 10, 0},
    };
    for (const VolleyCase& c : cases) {
        SCOPED_TRACE(c.mode);
        // Odd modes run at 40000 and even ones at 20000, the hit points at which the parity test
        // shows each mode being chosen.
        const auto fired = run_volley(BOSS_URAVU, 320, c.mode % 2 ? 40000 : 20000, c);
        if (fired.size() != c.shots || c.shots == 0) continue;
        const Projectile& shot = fired[0].shot;
        // a is the angle from the boss to the heroine with no offsets, and r the ring angle at
        // param2 142, the first attack frame.
        const double a = std::atan2(300 - 200, 100 - 320.0);
        const double r = ring_angle(142);
        switch (c.mode) {
            case 0:
                EXPECT_DOUBLE_EQ(shot.x, 320 + 20 * std::cos(r));
                EXPECT_DOUBLE_EQ(shot.dx, 0.5 * std::cos(a));
                break;
            case 1:
                EXPECT_DOUBLE_EQ(shot.y, 200 + 200 * std::sin(r));
                EXPECT_DOUBLE_EQ(shot.dy, 2 * std::sin(a));
                break;
            case 3: EXPECT_DOUBLE_EQ(shot.dy, 1); break;
            case 6: EXPECT_EQ(shot.param5, 15); break;
            case 7: EXPECT_EQ(shot.param5, 0); break;
            case 11:
                EXPECT_DOUBLE_EQ(shot.x, 640);
                EXPECT_DOUBLE_EQ(shot.y, 300);
                break;
            case 12: EXPECT_EQ(shot.param5, 40); break;
            case 13:
                EXPECT_EQ(shot.param5, 50);
                EXPECT_DOUBLE_EQ(shot.x, 75);
                break;
            case 14:
                EXPECT_DOUBLE_EQ(shot.x, 320 + 200 * std::cos(3 * (142 - 180) * RING_STEP));
                EXPECT_DOUBLE_EQ(shot.y, 200 + 200 * std::sin(r));
                break;
        }
    }
}

TEST_F(LateBosses, UravuRaisesTheFirstObjectAndDrawsInSuuji) {
    Enemy& e = place_enemy(0, BOSS_URAVU, 320, 200, 20000);
    place_block(0, 0, 100, 50, 50);
    place_block(1, 0, 100, 50, 50);
    e.param2 = 140;
    e.param3 = 4;
    enemy_frame(20);
    EXPECT_DOUBLE_EQ(world.stage_objects[0].y, 10);  // 9 raises of 10; none once at 10
    EXPECT_DOUBLE_EQ(world.stage_objects[1].y, 100);

    // count1 holds the hit points the mode rules read; 40000 puts the boss above the threshold
    // between odd and even modes.
    e.count1 = 40000;
    e.param2 = 140;
    e.param3 = 5;
    world.stage_objects[0].y = 100;
    enemy_frame(20);
    EXPECT_DOUBLE_EQ(world.stage_objects[0].y, 70);

    world.nuika.x[3] = 495;  // a スウジ right of the boss
    world.nuika.y[3] = 175;
    world.nuika.kind[3] = NUIKA_SUUJI;
    world.nuika.x[4] = 100;  // and a ghost, which stays
    world.nuika.y[4] = 100;
    world.nuika.kind[4] = NUIKA_GHOSTTAN;
    e.count1 = 20000;
    e.param2 = 141;
    e.param3 = 8;
    enemy_frame();
    EXPECT_EQ(world.nuika.x[3], 480);  // 15 pixels along the line to the boss
    EXPECT_EQ(world.nuika.y[3], 175);
    EXPECT_EQ(world.nuika.x[4], 100);
}

TEST_F(LateBosses, UravuDoesNothingWithAFullShotTableButHoldsItsHeight) {
    Enemy& e = place_enemy(0, BOSS_URAVU, 320, 450, 20000);
    place_block(0, 0, 100, 50, 50);
    // With no free projectile record, mode 4 leaves object 0 where it is, yet y 450 is still
    // pulled back to 400.
    fill_projectiles();
    e.param2 = 141;
    e.param3 = 4;
    enemy_frame();
    EXPECT_DOUBLE_EQ(world.stage_objects[0].y, 100);
    EXPECT_DOUBLE_EQ(e.y, 400);
}

}  // namespace
