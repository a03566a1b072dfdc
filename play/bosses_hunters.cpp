// The bosses that hunt the heroine down: オウセンカ, 死神ゴッド, リタルジオ and
// ワタバチバチ.
#include "core/counters.h"
#include "core/portable_math.h"
#include "platform/kit.h"
#include "play/aim.h"
#include "play/bosses.h"
#include "play/enemies_types.h"
#include "play/shots.h"

namespace {

constexpr int32_t OUSENKA_BURST = 6;

}  // namespace

// Shows up on the heroine's spot, then sprays gear shots one per frame. Every
// record the scan passes without firing may end the burst, so the first shot,
// lying ahead of the next free record, stops it after six.
void update_ousenka(Enemy& e) {
    wrap_timer(e, 28);
    const double b = charge_angle(e);
    draw_enemy(e, e.timer / 7, 0, mirror_towards_heroine(e));
    count_up(e.param3);  // without a free shot record the burst never ends
    stand(e, 80);
    if (e.param3 == 150 - e.param5) {
        e.x = world.player_x;
        e.y = world.player_y;
    }
    for (Projectile& shot : world.projectiles) {
        if (shot.x == EMPTY_X && e.param3 > 200 - e.param5) {
            e.param1 += 1;
            e.param2 = random_int(360);
            // The random turn is added in radians: the heading is simply random.
            const double heading = b + e.param2;
            launch_shot(shot, SHOT_GEAR, e.x, e.y, 2 * portable_cos(heading), 2 * portable_sin(heading));
            return;
        }
        if (e.param1 >= OUSENKA_BURST) {
            e.param1 = 0;
            e.param2 = 0;
            e.param3 = 0;
        }
    }
}

// Jitters for 40 frames, then glides at the heroine for 50.
void update_shinigami_god(Enemy& e) {
    wrap_timer(e, 28);
    draw_enemy(e, e.timer / 7, 0, mirror_towards_heroine(e));
    e.radius = 80;
    e.dx = random_int(10) - 5;
    e.dy = random_int(10) - 5;
    e.param1 += 1;
    if (e.param1 > 40) {
        const double c = offset_aim_angle(e);
        e.dx = 2 * portable_cos(c);
        e.dy = 2 * portable_sin(c);
    }
    if (e.param1 > 90) e.param1 = 0;
}

// Every 201 frames a volley of shells, one each fifth frame while param2 is set.
void update_ritarujio(Enemy& e) {
    wrap_timer(e, 24);
    draw_enemy(e, e.timer / 8, 0, 0);
    stand(e, 80);
    e.param1 += 1;
    if (e.param1 > 200) {
        e.param1 = 0;
        e.param2 = 1;
    }
    if (e.param1 > 20) e.param2 = 0;
    Projectile* shot = first_free_projectile();
    if (shot && e.timer % 5 == 0 && e.param2 == 1) {
        const double a = aim_angle(e);
        const double dx = 2 * portable_cos(a) + random_int(10) * 0.1 - 0.5;
        const double dy = 2 * portable_sin(a) + random_int(10) * 0.1 - 0.5;
        launch_shot(*shot, SHOT_SPEEDING_SHELL, e.x - 80, e.y, dx, dy);
    }
}

// A bolt somewhere along the top every 31 frames, harmless for param5 frames.
void update_watabachibachi(Enemy& e) {
    draw_enemy(e, 0, 0, e.param1 - 1);
    stand(e, 120);
    if (Projectile* shot = shot_when_timer_passes(e, 30)) drop_bolt(*shot, random_int(640), 0, e.param5);
}
