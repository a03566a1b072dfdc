// 裏vu, the last boss: sixteen attack modes in three phases by hit points, each
// mode shown by the apparition of an ordinary enemy.
#include "core/assets.h"
#include "core/portable_math.h"
#include "platform/kit.h"
#include "play/aim.h"
#include "play/bosses.h"
#include "play/enemies_types.h"
#include "play/shots.h"

namespace {

constexpr int32_t ODD_MODES_ABOVE = 30000;  // above: odd modes only; below: even ones
constexpr int32_t DOUBLE_SPEED_BELOW = 15000;
constexpr int32_t MODE_COUNT = 16;

// The apparition of each pair of modes: the enemy whose picture shows it, and its scale.
struct Apparition {
    int32_t row;
    double scale;
};
constexpr Apparition APPARITIONS[MODE_COUNT / 2] = {
    {ENEMY_SHOTTON, 1.5},      // 0, 1: aimed box shots
    {ENEMY_LAUNCHARD, 1.4},    // 2, 3: huge shells from the top
    {ENEMY_IKARUKENSHI, 1.4},  // 4, 5: the first object rises
    {ENEMY_UCHIAI, 1.4},       // 6, 7: spinning ウチ
    {ENEMY_HAKOMASTER, 1.4},   // 8, 9: スウジ drawn in, アイス
    {ENEMY_KARYUU, 1.5},       // 10, 11: flames from the right
    {ENEMY_KUMOPACHI, 1.5},    // 12, 13: lightning over the heroine
    {ENEMY_KORUFI, 1.5},       // 14, 15: orbs tracing a figure
};

using UravuAttack = void (*)(Enemy& e, Projectile& shot);

void aimed_box_shot(Enemy& e, Projectile& shot, double distance, double speed) {
    const double r = ring_angle(e.param2);
    const double a = aim_angle(e);
    launch_shot(shot, SHOT_SMALL_BOX, e.x + distance * portable_cos(r), e.y + distance * portable_sin(r),
                speed * portable_cos(a), speed * portable_sin(a));
}

void near_box_shot(Enemy& e, Projectile& shot) {
    aimed_box_shot(e, shot, 20, 0.5);
}

void far_box_shot(Enemy& e, Projectile& shot) {
    aimed_box_shot(e, shot, 200, 2);
}

void falling_big_shell(Projectile& shot, double speed) {
    const double x = random_int(640);
    launch_shot(shot, SHOT_BIG_SHELL, x, -20, 0, speed);
}

void big_shell_rain(Enemy&, Projectile& shot) {
    falling_big_shell(shot, 1.5);
}

void one_big_shell(Enemy& e, Projectile& shot) {
    if (e.param2 == 160) falling_big_shell(shot, 1);
}

void raise_first_object(double by) {
    StageObject& o = world.stage_objects[0];
    if (o.y > 10) o.y -= by;
}

void raise_first_object_fast(Enemy&, Projectile&) {
    raise_first_object(10);
}

void raise_first_object_slowly(Enemy&, Projectile&) {
    raise_first_object(3);
}

void spinning_uchi(Enemy& e, Projectile& shot, int32_t extra_speed) {
    const double r = ring_angle(e.param2);
    const double x = e.x + random_int(100) - 50;
    const double y = e.y + random_int(100) - 50;
    launch_shot(shot, SHOT_UCHI, x, y, 5 * portable_cos(r), 5 * portable_sin(r));
    shot.param5 = extra_speed;
}

void fast_uchi(Enemy& e, Projectile& shot) {
    spinning_uchi(e, shot, 15);
}

void plain_uchi(Enemy& e, Projectile& shot) {
    spinning_uchi(e, shot, 0);
}

// Each placed スウジ moves 15 pixels along the line to the boss, towards it.
void draw_in_suuji(Enemy& e, Projectile&) {
    NuikaSlots& n = world.nuika;
    for (int i = 0; i < NUIKA_SLOT_COUNT; i++) {
        if (n.x[i] == EMPTY_SLOT || n.kind[i] != NUIKA_SUUJI) continue;
        const double angle = portable_atan2(n.y[i] + 25 - e.y, n.x[i] + 25 - e.x);
        n.x[i] = static_cast<int32_t>(n.x[i] - 15 * portable_cos(angle));
        n.y[i] = static_cast<int32_t>(n.y[i] - 15 * portable_sin(angle));
    }
}

void scattered_ice(Enemy&, Projectile& shot) {
    const double x = random_int(640);
    const double y = random_int(100);
    const double dx = random_int(100) * 0.1 - 5;
    const double dy = random_int(200) * 0.1;
    launch_shot(shot, SHOT_ICE, x, y, dx, dy);
}

void flame_near_heroine(Enemy&, Projectile& shot) {
    const double y = world.player_y + random_int(100) - 50;
    launch_shot(shot, SHOT_LARGE_FLAME, 640, y, -8, 0);
}

void flame_at_heroine(Enemy&, Projectile& shot) {
    launch_shot(shot, SHOT_LARGE_FLAME, 640, world.player_y, -8, 0);
}

void drifting_bolt(Enemy&, Projectile& shot) {
    const double dx = random_int(10) * 0.1 - 0.5;
    drop_bolt(shot, world.player_x - 25, dx, 40);
    play_thunder();
}

void standing_bolt(Enemy&, Projectile& shot) {
    drop_bolt(shot, world.player_x - 25, 0, 50);
    play_thunder();
}

// The x angle turns three times as fast as the y angle, so successive orbs trace
// a figure around the boss rather than a circle.
void figure_orb(Enemy& e, Projectile& shot, ShotKind kind) {
    const double x = e.x + 200 * portable_cos(3 * (e.param2 - 180) * RING_STEP);
    launch_shot(shot, kind, x, e.y + 200 * portable_sin(ring_angle(e.param2)), 0, 0);
}

void homing_figure(Enemy& e, Projectile& shot) {
    figure_orb(e, shot, SHOT_KORU7);
}

void plain_figure(Enemy& e, Projectile& shot) {
    figure_orb(e, shot, SHOT_KORU1);
}

constexpr UravuAttack ATTACKS[MODE_COUNT] = {
    near_box_shot,              // 0
    far_box_shot,               // 1
    big_shell_rain,             // 2
    one_big_shell,              // 3
    raise_first_object_fast,    // 4
    raise_first_object_slowly,  // 5
    fast_uchi,                  // 6
    plain_uchi,                 // 7
    draw_in_suuji,              // 8
    scattered_ice,              // 9
    flame_near_heroine,         // 10
    flame_at_heroine,           // 11
    drifting_bolt,              // 12
    standing_bolt,              // 13
    homing_figure,              // 14
    plain_figure,               // 15
};

bool known_mode(int32_t mode) {
    return mode >= 0 && mode < MODE_COUNT;
}

// Above 30000 hit points only odd modes are taken, below only even ones; at
// exactly 30000 the mode stands as drawn.
void choose_mode(Enemy& e) {
    e.param2 = 0;
    e.param3 = random_int(15);
    if (e.count1 > ODD_MODES_ABOVE && e.param3 % 2 == 0) e.param3 += 1;
    if (e.count1 < ODD_MODES_ABOVE && e.param3 % 2 == 1) e.param3 -= 1;
}

// Upright for odd modes, upside down for even ones.
void draw_apparition(const Enemy& e) {
    if (!known_mode(e.param3)) return;
    const Apparition& shown = APPARITIONS[e.param3 / 2];
    const double angle = (e.param3 + 1) * 180 * DEGREE;
    draw_image_rotated(to_pixel(e.x), to_pixel(e.y + 60), shown.scale, angle, enemy_image(shown.row, 0), 1,
                       0);
}

}  // namespace

void update_uravu(Enemy& e) {
    stand(e, 130);
    wrap_timer(e, 28);
    draw_enemy(e, e.timer / 7, 0, 0);
    e.param2 += 1;
    if (e.count1 < DOUBLE_SPEED_BELOW) e.param2 += 1;
    if (e.param2 > 160) choose_mode(e);
    draw_apparition(e);
    if (e.param2 > 140 && e.param2 % 2 == 0) {
        Projectile* shot = first_free_projectile();
        if (shot && known_mode(e.param3)) ATTACKS[e.param3](e, *shot);
        hold_in_height(e);
    }
}
