// Shot kinds that fly as fired, speed up, burn out or stand: bullets, shells,
// flames, the knife blade, the lightning bolt and the bursting shell.
#include "play/shots_kinds.h"

#include "core/portable_math.h"
#include "platform/kit.h"
#include "play/aim.h"
#include "play/shots.h"

namespace {

constexpr int32_t GRAINS_PER_BURST = 30;

void fly_plain(Projectile& p, int32_t radius) {
    set_circle(p, radius);
    draw_shot(p, 0, 1.0, 0, 1);
}

// Three pictures, four frames each.
int32_t animation_slot(Projectile& p) {
    if (p.timer >= 12) p.timer = 0;
    return p.timer / 4;
}

int32_t mirror_when_moving_right(const Projectile& p) {
    return p.dx > 0 ? 1 : 0;
}

// Grains fly off at random; a grain too slow on both axes is sent away from the heroine.
void scatter_grains(const Projectile& shell) {
    const double a = aim_angle(shell);
    int32_t made = 0;
    for (Projectile& grain : world.projectiles) {
        if (made >= GRAINS_PER_BURST) break;
        if (grain.x != EMPTY_X) continue;
        const int d1 = random_int(360);
        const int d2 = random_int(360);
        const int s1 = random_int(30);
        const int s2 = random_int(30);
        double dx = portable_cos(d1 * DEGREE) * s1 * 0.1;
        double dy = portable_sin(d2 * DEGREE) * s2 * 0.1;
        if (dx < 0.5 && dy < 0.5) {
            dx = -portable_cos(a);
            dy = -portable_sin(a);
        }
        launch_shot(grain, SHOT_GRAIN, shell.x, shell.y, dx, dy);
        made += 1;
    }
}

}  // namespace

void update_gun_shot(Projectile& p) {
    fly_plain(p, 5);
}

void update_straight_shell(Projectile& p) {
    fly_plain(p, 30);
}

void update_grain(Projectile& p) {
    fly_plain(p, 5);
}

void update_gear_shot(Projectile& p) {
    fly_plain(p, 25);
}

void update_speeding_shell(Projectile& p) {
    fly_plain(p, 30);
    if (p.timer < 50 && p.timer % 10 == 0) {
        p.dx *= 1.4;
        p.dy *= 1.4;
    }
}

void update_cannon_ball(Projectile& p) {
    set_circle(p, 20);
    draw_shot(p, animation_slot(p), 1.0, 0, 1);
}

void update_big_shell(Projectile& p) {
    set_circle(p, 100);
    draw_shot(p, animation_slot(p), 5.0, 0, 1);
}

void update_large_flame(Projectile& p) {
    set_box(p, 40, 40);
    draw_box_shot(p, 0, 1.5, mirror_when_moving_right(p));
}

// Drawn on its 31st frame but gone before that frame's hit test.
void update_flame(Projectile& p) {
    set_circle(p, 25);
    draw_shot(p, 0, 1.0, 0, mirror_when_moving_right(p));
    if (p.timer > 30) end_shot(p);
}

void update_spreader(Projectile& p) {
    fly_plain(p, 35);
    if (p.timer > 100) {
        p.timer = 0;
        scatter_grains(p);
        end_shot(p);
    }
}

void update_knife(Projectile& p) {
    set_box(p, 60, 280);
    draw_box_shot(p, 0, 1.0, 0);
    if (p.timer < 100 && p.timer % 10 == 0) p.dx *= 1.5;
}

// param1 counts the bolt's age; the cycle keeps it harmless until it passes param5.
void update_lightning(Projectile& p) {
    set_box(p, 50, 400);
    draw_box_shot(p, animation_slot(p), 1.1, 1);
    p.param1 += 1;
    if (p.param1 == 80) end_shot(p);
}

void update_small_box_shot(Projectile& p) {
    set_box(p, 10, 10);
    draw_box_shot(p, 0, 1.0, 1);
}
