// A room with nothing in it but what a test places: enemies, shots, blocks and a
// heroine, and the steps of the world that move them.
#pragma once

#include <string>
#include <vector>

#include "core/assets.h"
#include "tests/fresh_game.h"

struct FiredShot {
    int frame;
    Projectile shot;
};

// An enemy that fires on a fixed rhythm, placed at (400, 250) with the heroine at
// (100, 250), and the first shot it makes. A NAN position is random, not checked.
struct ShooterCase {
    const char* name;
    int32_t type, param1, param5;
    double aux1;
    std::vector<int> frames;  // of its first shots
    int32_t kind;
    double x, y, dx, dy;
    int32_t shot_param5;
};

class EnemyRoom : public FreshGame {
   protected:
    void SetUp() override;
    void TearDown() override;

    // Every enemy and shot picture gets a handle of its own: 1000 × row + slot + 1.
    static int32_t enemy_picture(int32_t row, int32_t slot) { return 1000 * row + slot + 1; }
    static int32_t shot_picture(int32_t kind, int32_t slot) { return 100000 + 1000 * kind + slot + 1; }

    static Enemy& place_enemy(int index, int32_t type, double x, double y, int32_t hit_points = 100);
    static Projectile& place_shot(int index, int32_t kind, double x, double y, double dx = 0, double dy = 0);
    static StageObject& place_block(int index, double x, double y, int32_t width, int32_t height);
    // Occupies every Projectile record with a shot of no kind, far from the heroine.
    static void fill_projectiles();
    static int count_shots(int32_t kind);
    // Frees every shot record as the sweep leaves it.
    static void clear_projectiles();

    // The steps of the world that concern enemies and shots, in their order.
    static void sweep_projectiles();
    static void enemy_frame(int frames = 1);
    static void shot_frame(int frames = 1);
    static void world_frame(int frames = 1);
    // Runs the enemy step alone, taking every shot out of the table as it appears.
    static std::vector<FiredShot> collect_shots(int frames);
    static void expect_shooter(const ShooterCase& c);
    // A recorded draw_image_rotated call.
    static void expect_picture(const std::string& call, int cx, int cy, int32_t img, double scale,
                               double angle, int mirror);
};

// The value of an integer field in a recorded kit call, e.g. field(call, "cx").
double field(const std::string& call, const std::string& name);
