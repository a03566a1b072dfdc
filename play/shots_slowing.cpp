// Shot kinds that spin or slow down first and then launch at the heroine: ウチ,
// アイス and the seven コル kinds.
#include "core/counters.h"
#include "core/portable_math.h"
#include "platform/kit.h"
#include "play/aim.h"
#include "play/shots_kinds.h"

namespace {

constexpr int32_t LAUNCH_AGE = 50;

// A heading whose x and y follow two separately drawn angles, in degrees.
void set_split_heading(Projectile& p, double angle_x, double angle_y, double speed_x, double speed_y) {
    p.dx = portable_cos(angle_x * DEGREE) * speed_x;
    p.dy = portable_sin(angle_y * DEGREE) * speed_y;
}

// Re-aims at `speed` while the heroine is within `reach`, at most `limit` times.
void home_when_near(Projectile& p, double speed, double reach, int32_t limit) {
    if (p.param1 > LAUNCH_AGE && p.count1 < limit && distance_to_heroine_squared(p) < reach * reach) {
        p.count1 += 1;
        aim_step(p, speed);
    }
}

// Ages in param1 and slows down for the first 49 frames.
void slow_down(Projectile& p, int32_t radius, double slowing_x, double slowing_y) {
    count_up(p.param1);
    set_circle(p, radius);
    draw_shot(p, 0, 1.0, 0, 1);
    if (p.param1 < LAUNCH_AGE) {
        p.dx /= slowing_x;
        p.dy /= slowing_y;
    }
}

// The start shared by the seven コル kinds.
void start_koru(Projectile& p) {
    slow_down(p, 15, 1.15, 1.15);
}

void launch_at_heroine(Projectile& p, double speed) {
    if (p.param1 == LAUNCH_AGE) aim_step(p, speed);
}

void end_at_age(Projectile& p, int32_t age) {
    if (p.param1 == age) end_shot(p);
}

}  // namespace

void update_uchi(Projectile& p) {
    draw_shot(p, 0, 1.0, p.count1 < LAUNCH_AGE ? p.count1 * 0.5 : p.aux1, 1);
    p.count1 += 1;
    set_circle(p, 10);
    if (p.count1 == LAUNCH_AGE) {
        p.aux1 = aim_angle(p);
        aim_step(p, p.param5 + 5);
    }
}

void update_ice(Projectile& p) {
    slow_down(p, 10, 1.01, 1.15);
    launch_at_heroine(p, 2);
    home_when_near(p, 2, 98, 30);
}

void update_koru1(Projectile& p) {
    start_koru(p);
    launch_at_heroine(p, 5);
}

void update_koru2(Projectile& p) {
    start_koru(p);
    if (p.param1 == 50 || p.param1 == 100 || p.param1 == 150 || p.param1 == 200) {
        const int d1 = random_int(360);
        const int d2 = random_int(360);
        const int s1 = random_int(3);
        const int s2 = random_int(3);
        set_split_heading(p, d1, d2, s1, s2);
    }
    end_at_age(p, 250);
}

// Crawls after the heroine, with two dashes along the heading drawn last while slowing.
void update_koru3(Projectile& p) {
    start_koru(p);
    if (p.param1 < LAUNCH_AGE) {
        p.param2 = random_int(360);
        p.param3 = random_int(360);
    }
    if (p.param1 > LAUNCH_AGE) {
        const bool dashing = (p.param1 > 100 && p.param1 < 150) || (p.param1 > 200 && p.param1 < 250);
        if (dashing) {
            set_split_heading(p, p.param2, p.param3, 3, 3);
        } else {
            aim_step(p, 1);
        }
    }
    end_at_age(p, 300);
}

void update_koru4(Projectile& p) {
    start_koru(p);
    if (p.param1 == LAUNCH_AGE) {
        const int d1 = random_int(360);
        const int d2 = random_int(360);
        set_split_heading(p, d1, d2, 10, 10);
    }
    end_at_age(p, 250);
}

// A mine: once the heroine comes within 43 pixels it stops and its blast grows
// for 50 frames, even before its launch.
void update_koru5(Projectile& p) {
    start_koru(p);
    launch_at_heroine(p, 5);
    if (distance_to_heroine_squared(p) < 43 * 43 || p.param2 == 1) {
        p.count1 += 1;
        p.param2 = 1;
        draw_shot(p, 0, p.count1 / 6 + 1, 0, 1);
        p.dx = 0;
        p.dy = 0;
        p.radius = p.count1 + 15;
        if (p.count1 > 50) end_shot(p);
    }
}

// Alternates between its launch step, kept in whole pixels, and fresh aims.
void update_koru6(Projectile& p) {
    start_koru(p);
    if (p.param1 == LAUNCH_AGE) {
        aim_step(p, 5);
        p.param2 = static_cast<int32_t>(p.dx);
        p.param3 = static_cast<int32_t>(p.dy);
    }
    if (p.param1 > LAUNCH_AGE) {
        if (p.param1 % 3 == 0 || p.param1 % 4 == 0) {
            aim_step(p, 5);
        } else {
            p.dx = p.param2;
            p.dy = p.param3;
        }
    }
    end_at_age(p, 250);
}

void update_koru7(Projectile& p) {
    start_koru(p);
    launch_at_heroine(p, 5);
    home_when_near(p, 5, 93, 10);
}
