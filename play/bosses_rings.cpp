// コルフィゼータ, ヨタ and アガナサク: bosses whose attack timer runs a cycle that
// ends in a volley, with the attack drawn anew for each cycle.
#include "core/assets.h"
#include "core/portable_math.h"
#include "platform/kit.h"
#include "play/aim.h"
#include "play/bosses.h"
#include "play/enemies_types.h"
#include "play/shots.h"

namespace {

constexpr int32_t MOVED_OBJECTS = 13;  // アガナサク's quake moves only the first objects

// One shot of コルフィゼータ's cycle: コル1 for choices 0 and 1, else コル2 to コル7.
ShotKind korufi_zeta_kind(int32_t choice) {
    return choice >= 2 && choice <= 7 ? static_cast<ShotKind>(SHOT_KORU1 + choice - 1) : SHOT_KORU1;
}

bool volley_frame(const Enemy& e, int32_t after) {
    return e.param2 > after && e.param2 % 2 == 0;
}

// The attacks of アガナサク by mode; a null shot means the mode makes none.
using AganasakuAttack = void (*)(Enemy& e, Projectile& shot);

void aganasaku_ring(Enemy& e, Projectile& shot) {
    set_ring_orb(shot, e.param2);
}

void aganasaku_bolt(Enemy&, Projectile& shot) {
    const double x = random_int(640);
    const double dx = random_int(2) - 1;
    drop_bolt(shot, x, dx, 50);
    play_thunder();
}

void aganasaku_crossing_shell(Enemy&, Projectile& shot) {
    const double y = random_int(450) - 50;
    const double dx = random_int(10) * 0.2 + 2;
    const double dy = random_int(100) * 0.01;
    launch_shot(shot, SHOT_STRAIGHT_SHELL, -20, y, dx, dy);
}

void aganasaku_flame(Enemy& e, Projectile& shot) {
    const double dy = (random_int(100) - 50) * 0.02 + 2;
    launch_shot(shot, SHOT_LARGE_FLAME, e.x - 50, e.y, -3, dy);
}

// Free records move too; an object that sank below 500 comes back from the top.
void aganasaku_quake(Enemy&, Projectile&) {
    for (int i = 0; i < MOVED_OBJECTS; i++) {
        StageObject& o = world.stage_objects[i];
        if (o.y < 500) {
            o.y += 20;
        } else {
            o.y = -50;
        }
    }
}

void aganasaku_big_shell(Enemy& e, Projectile& shot) {
    if (e.param2 == 160) launch_shot(shot, SHOT_BIG_SHELL, e.x - 50, e.y, -0.3, 0);
}

void aganasaku_uchi(Enemy& e, Projectile& shot) {
    const double x = e.x + random_int(100) - 50;
    const double y = e.y + random_int(100) - 50;
    launch_shot(shot, SHOT_UCHI, x, y, 0, 2);
    shot.param5 = 5;
}

constexpr AganasakuAttack AGANASAKU_ATTACKS[] = {
    aganasaku_ring,            // 0: a ring of orbs around the heroine
    aganasaku_ring,            // 1: the same
    aganasaku_bolt,            // 2: lightning with thunder
    aganasaku_crossing_shell,  // 3: shells crossing from the left edge
    aganasaku_flame,           // 4: falling flames
    aganasaku_quake,           // 5: the first objects sink
    aganasaku_big_shell,       // 6: one huge slow shell per cycle
    aganasaku_uchi,            // 7: spinning ウチ around itself
};
constexpr int32_t AGANASAKU_MODES = sizeof AGANASAKU_ATTACKS / sizeof AGANASAKU_ATTACKS[0];

// Sleeps 60 frames, then plays the six waking pictures over 60 more.
void aganasaku_asleep(Enemy& e) {
    draw_enemy(e, AGANASAKU_ASLEEP_SLOT, 0, e.param1 - 1);
    if (e.timer > 60) {
        draw_enemy(e, AGANASAKU_ASLEEP_SLOT + e.param2 / 10, 0, e.param1 - 1);
        e.param2 += 1;
    }
    if (e.param2 >= 60) e.param4 = 1;
}

// Up to ten attacks of one mode at the even timer values 142 to 160 of each
// 161-frame cycle, each at the first free record.
void aganasaku_awake(Enemy& e) {
    wrap_timer(e, 28);
    draw_enemy(e, e.timer / 7, 0, e.param1 - 1);
    if (next_attack_cycle(e, 160)) e.param3 = random_int(7);
    for (Projectile& shot : world.projectiles) {
        if (shot.x == EMPTY_X && volley_frame(e, 140)) {
            if (e.param3 >= 0 && e.param3 < AGANASAKU_MODES) AGANASAKU_ATTACKS[e.param3](e, shot);
            return;
        }
        hold_in_height(e);
    }
}

}  // namespace

// Ten fast shots of one kind per 201-frame cycle, the kind drawn anew each cycle.
void update_korufi_zeta(Enemy& e) {
    wrap_timer(e, 28);
    draw_enemy(e, e.timer / 7, 0, e.param1 - 1);
    stand(e, 130);
    if (next_attack_cycle(e, 200)) e.param3 = random_int(7);
    Projectile* shot = first_free_projectile();
    if (shot && volley_frame(e, 180)) {
        const double a = aim_angle(e);
        launch_shot(*shot, korufi_zeta_kind(e.param3), e.x - (20 * e.param1 - 20), e.y, 20 * portable_cos(a),
                    20 * portable_sin(a));
    }
}

// Each cycle sets a ring of ten orbs around where the heroine stands.
void update_yota(Enemy& e) {
    wrap_timer(e, 30);
    draw_enemy(e, e.timer / 10, 0, e.param1 - 1);
    stand(e, 130);
    next_attack_cycle(e, 200);
    Projectile* shot = first_free_projectile();
    if (shot && volley_frame(e, 180)) set_ring_orb(*shot, e.param2);
}

void update_aganasaku(Enemy& e) {
    stand(e, 130);
    if (e.param4 == 1) {
        aganasaku_awake(e);
    } else {
        aganasaku_asleep(e);
    }
}
