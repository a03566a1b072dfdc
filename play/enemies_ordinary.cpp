// The ordinary enemies: turrets, cannons, the spider, the dasher, the gear and
// the standing types.
#include "core/portable_math.h"
#include "platform/kit.h"
#include "play/aim.h"
#include "play/enemies_types.h"
#include "play/shots.h"

namespace {

constexpr double FIELD_RIGHT_OF_DASHER = 400;  // the dasher stays in the left part of the room

// Fires a level shot from the centre whenever the timer has passed `period`;
// param1 0 faces left, 2 right.
void fire_level_shot(Enemy& e, int32_t period, ShotKind kind, double speed) {
    if (Projectile* shot = shot_when_timer_passes(e, period)) {
        launch_shot(*shot, kind, e.x, e.y, speed * e.param1 - speed, 0);
    }
}

// Holds the dasher in its field, one correction per frame.
void keep_in_dasher_field(Enemy& e) {
    if (e.x < 0) {
        e.x = 0;
    } else if (e.x > FIELD_RIGHT_OF_DASHER) {
        e.x = FIELD_RIGHT_OF_DASHER;
    } else if (e.y < 0) {
        e.y = 0;
    } else if (e.y > SCREEN_H) {
        e.y = SCREEN_H;
    }
}

// The three standing types draw a little up and left of their centre.
void draw_standing(const Enemy& e, int32_t frame) {
    draw_enemy_at(e, e.x - 5, e.y - 5, frame, 0, e.param1);
}

}  // namespace

void update_shotton(Enemy& e) {
    draw_enemy(e, 0, offset_aim_angle(e) + 7.9, 1);
    stand(e, 25);
    if (e.timer > 200) e.timer = 0;
    Projectile* shot = first_free_projectile();
    if (shot && e.timer == 200) {
        const double a = aim_angle(e);
        launch_shot(*shot, SHOT_GUN, e.x + 25 * portable_cos(a), e.y + 25 * portable_sin(a), portable_cos(a),
                    portable_sin(a));
    }
}

void update_launchard(Enemy& e) {
    draw_enemy(e, 0, 0, e.param1 - 1);
    stand(e, 25);
    fire_level_shot(e, 15, SHOT_CANNON_BALL, 3);
}

void update_karyuu(Enemy& e) {
    draw_enemy(e, 0, 0, e.param1 - 1);
    stand(e, 20);
    fire_level_shot(e, 10, SHOT_FLAME, 4);
}

void update_kumopachi(Enemy& e) {
    wrap_timer(e, 28);
    draw_enemy(e, e.timer / 7, 0, mirror_towards_heroine(e));
    stand(e, 25);
}

void update_korufi(Enemy& e) {
    const double a = aim_angle(e);
    draw_enemy(e, 0, a, 1);
    e.radius = 25;
    if (e.param1 == 0 && distance_to_heroine_squared(e) < 113 * 113) {
        e.param1 = 1;
        e.dx = 5 * portable_cos(a);
        e.dy = 5 * portable_sin(a);
    }
    e.dx /= 1.1;
    e.dy /= 1.1;
    if (e.timer > 50) {
        e.timer = 0;
        e.param1 = 0;
        e.dx = random_int(10) - 5;
        e.dy = random_int(10) - 5;
    }
    keep_in_dasher_field(e);
}

void update_haguruman(Enemy& e) {
    draw_enemy(e, 0, e.timer, 1);
    e.radius = 25;
    aim_step(e, 1);
}

void update_ikarukenshi(Enemy& e) {
    wrap_timer(e, 21);
    draw_standing(e, e.timer / 7);
    stand(e, 25);
}

void update_uchiai(Enemy& e) {
    wrap_timer(e, 21);
    stand(e, 25);
    e.param2 += 1;
    draw_standing(e, e.param2 < 14 ? 3 + e.param2 / 7 : e.timer / 7);
    if (e.param2 > 280) e.param2 = 0;
    Projectile* shot = first_free_projectile();
    if (shot && e.param2 == 280) launch_shot(*shot, SHOT_UCHI, e.x, e.y, 0, -1);
}

void update_hakomaster(Enemy& e) {
    wrap_timer(e, 21);
    stand(e, 25);
    draw_standing(e, e.timer / 7);
    e.param2 += 1;
    if (e.param2 > 300) e.param2 = 0;
    Projectile* shot = first_free_projectile();
    if (shot && (e.param2 == 270 || e.param2 == 285 || e.param2 == 300)) {
        launch_shot(*shot, SHOT_ICE, e.x, e.y, 0, -20);
    }
}
