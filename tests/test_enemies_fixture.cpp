// The fixture shared by the enemy, shot and boss tests.
#include "tests/test_enemies_fixture.h"

#include <cmath>

#include "play/enemies.h"
#include "play/shots.h"

// Builds on FreshGame's setup and then places the heroine at (320, 400), the default position for
// every test in this fixture; expect_shooter moves her elsewhere.
void EnemyRoom::SetUp() {
    FreshGame::SetUp();
    name_catalogue();
    world.player_x = 320;
    world.player_y = 400;
}

// The record is reset to a default Enemy before any field is set, so nothing from an earlier
// placement at the same index survives. count1 and count2 both start at hit_points.
Enemy& EnemyRoom::place_enemy(int index, int32_t type, double x, double y, int32_t hit_points) {
    Enemy& e = world.enemies[index];
    e = Enemy{};
    e.type = type;
    e.x = x;
    e.y = y;
    e.count1 = hit_points;
    e.count2 = hit_points;
    return e;
}

// Like place_enemy, this resets the whole record first, so unset fields such as timer start from
// their defaults.
Projectile& EnemyRoom::place_shot(int index, ShotKind kind, double x, double y, double dx, double dy) {
    Projectile& p = world.projectiles[index];
    p = Projectile{};
    p.type = kind;
    p.x = x;
    p.y = y;
    p.dx = dx;
    p.dy = dy;
    return p;
}

// Resets the record and then marks it as a block with the given box.
StageObject& EnemyRoom::place_block(int index, double x, double y, int32_t width, int32_t height) {
    StageObject& o = world.stage_objects[index];
    o = StageObject{};
    o.type = OBJ_BLOCK;
    o.x = x;
    o.y = y;
    o.width = width;
    o.height = height;
    return o;
}

// Every slot gets a motionless SHOT_GUN_SPARE at (320, -40), which is 440 above the heroine's
// default position. This leaves no free record for a new shot.
void EnemyRoom::fill_projectiles() {
    for (int i = 0; i < PROJECTILE_COUNT; i++) place_shot(i, SHOT_GUN_SPARE, 320, -40);
}

// A record counts only while its x is not EMPTY_X, so a freed record that still holds the kind is
// not counted.
int EnemyRoom::count_shots(ShotKind kind) {
    int count = 0;
    for (const Projectile& p : world.projectiles) {
        if (p.x != EMPTY_X && p.type == kind) count++;
    }
    return count;
}

// Setting x to EMPTY_X marks each record free. The sweep then runs so that the table is left as
// the game's own sweep would leave it.
void EnemyRoom::clear_projectiles() {
    for (Projectile& p : world.projectiles) p.x = EMPTY_X;
    sweep_projectiles();
}

// Only the enemy step runs, so any shots that already exist stay where they are.
void EnemyRoom::enemy_frame(int frames) {
    for (int i = 0; i < frames; i++) update_enemies();
}

void EnemyRoom::shot_frame(int frames) {
    for (int i = 0; i < frames; i++) update_projectiles();
}

// Within a frame, shots move and are swept before the enemies act. A shot fired in frame n is
// therefore first moved in frame n + 1.
void EnemyRoom::world_frame(int frames) {
    for (int i = 0; i < frames; i++) {
        update_projectiles();
        sweep_projectiles();
        update_enemies();
    }
}

// Frames are numbered from 1. After each enemy step, every occupied record is copied with that
// frame's number and the table is cleared. Each shot is therefore seen only in the frame it
// appeared. For example, shots fired in frames 30 and 60 give {30, …} and {60, …}, and two shots
// fired in one frame share its number.
std::vector<FiredShot> EnemyRoom::collect_shots(int frames) {
    std::vector<FiredShot> fired;
    for (int frame = 1; frame <= frames; frame++) {
        update_enemies();
        for (Projectile& p : world.projectiles) {
            if (p.x != EMPTY_X) fired.push_back({frame, p});
        }
        clear_projectiles();
    }
    return fired;
}

void EnemyRoom::expect_shooter(const ShooterCase& c) {
    SCOPED_TRACE(c.name);
    reset_world();
    world.player_x = 100;
    world.player_y = 250;
    Enemy& e = place_enemy(0, c.type, 400, 250);
    e.param1 = c.param1;
    e.param5 = c.param5;
    e.aux1 = c.aux1;
    // The run lasts exactly until the last listed frame, so shots fired later are never seen. The
    // ASSERT stops the test before fired[0] is read when the counts differ.
    const std::vector<FiredShot> fired = collect_shots(c.frames.back());
    ASSERT_EQ(fired.size(), c.frames.size());
    for (size_t i = 0; i < fired.size(); i++) EXPECT_EQ(fired[i].frame, c.frames[i]);
    // Of all the shots fired, only the first has its fields checked.
    const Projectile& shot = fired[0].shot;
    EXPECT_EQ(shot.type, c.kind);
    if (!std::isnan(c.x)) {
        EXPECT_NEAR(shot.x, c.x, 1e-9);
    }
    EXPECT_NEAR(shot.y, c.y, 1e-9);
    EXPECT_NEAR(shot.dx, c.dx, 1e-9);
    EXPECT_NEAR(shot.dy, c.dy, 1e-9);
    EXPECT_EQ(shot.param5, c.shot_param5);
    // The shot is copied straight after the enemy step, before any projectile update could advance
    // its timer.
    EXPECT_EQ(shot.timer, 0);
}

// Each field is read from the recorded call text through field(). Scale must match exactly, while
// angle is allowed a 1e-9 tolerance.
void EnemyRoom::expect_picture(const std::string& call, int cx, int cy, int32_t img, double scale,
                               double angle, int mirror) {
    EXPECT_EQ(field(call, "cx"), cx);
    EXPECT_EQ(field(call, "cy"), cy);
    EXPECT_EQ(field(call, "img"), img);
    EXPECT_DOUBLE_EQ(field(call, "scale"), scale);
    EXPECT_NEAR(field(call, "angle"), angle, 1e-9);
    EXPECT_EQ(field(call, "mirror"), mirror);
}
