// The bosses of the early chapters: ペジョン, グロウ, ヴェール, ガーゴイル and ハガネイヌ.
#include "core/portable_math.h"
#include "platform/kit.h"
#include "play/aim.h"
#include "play/bosses.h"
#include "play/enemies_types.h"
#include "play/shots.h"

namespace {

// ペジョン stands on the plain block under it. The fall is added after this, so
// a standing ペジョン sinks 8 pixels into its block and is lifted out next frame.
void land_on_blocks(Enemy& e) {
    for (const StageObject& o : world.stage_objects) {
        if (o.x == EMPTY_X || o.type != OBJ_BLOCK) continue;
        if (o.y + o.height > e.y + e.radius / 2 && e.y + e.radius > o.y && o.x + o.width > e.x - e.radius &&
            e.x + e.radius > o.x) {
            e.y = o.y - e.radius;
        }
    }
}

}  // namespace

void update_pejon(Enemy& e) {
    if (e.x > SCREEN_W || e.x < 0) e.param1 = -e.param1;
    wrap_timer(e, 28);
    draw_enemy(e, e.timer / 7, 0, e.param1 == 1 ? 1 : 0);
    e.radius = 80;
    e.dx = 5 * e.param1;
    e.dy = 8;
    land_on_blocks(e);
    if (e.y > 400 - e.radius) e.y = 400 - e.radius;
}

// A larger param5 shortens the period of 201 frames.
void update_grou(Enemy& e) {
    draw_enemy(e, 0, 0, e.param1 - 1);
    stand(e, 80);
    if (Projectile* shot = shot_when_timer_passes(e, 200 - e.param5)) {
        launch_shot(*shot, SHOT_SPREADER, e.x + 40 * e.param1 - 40, e.y, (3 * e.param1 - 3) * e.aux1, 0);
    }
}

// Drifts right and bobs; now and then rushes left at 10, bounces off the left
// edge and races back. The corrections move it at once and turn its step from
// the next frame on.
void update_veil(Enemy& e) {
    draw_enemy(e, 0, 0, e.param1 - 1);
    e.dx = e.param3;
    e.dy = 3 * e.param2;
    e.radius = 80;
    if (e.y < 30) {
        e.y = 40;
        e.param2 = -e.param2;
    }
    if (e.y > 370) {
        e.y = 360;
        e.param2 = -e.param2;
    }
    if (e.x < 50) {
        e.x = 60;
        e.param3 = -e.param3;
    }
    if (e.timer < 400 - e.param5 && e.param3 != -10 && e.x > 590) {
        if (e.param3 == 10) e.param2 = random_int(1) != 0 ? 1 : -1;
        e.param3 = 1;
        e.x = 580;
    }
    if (e.timer > 450 - e.param5) {
        e.timer = random_int(200);
        e.param3 = -10;
        e.param2 = 0;
    }
}

void update_gargoyle(Enemy& e) {
    draw_enemy(e, 0, 0, e.param1 - 1);
    stand(e, 80);
    if (Projectile* shot = shot_when_timer_passes(e, 398)) {
        launch_shot(*shot, SHOT_KNIFE, e.x - 50, e.y - 195, (e.param1 - 1) * 0.3, 0);
    }
}

// Stands, then charges along the angle taken at the end of its stand. The stored
// step outlives the field limits, so a dog that reaches one stays pressed to it.
void update_haganeinu(Enemy& e) {
    draw_enemy(e, 0, 0, 1);
    const double b = charge_angle(e);
    e.dx = e.aux1;
    e.dy = e.aux2;
    e.radius = 50;
    if (e.y < 50) {
        e.y = 50;
    } else if (e.y > 350) {
        e.y = 350;
    }
    if (e.x < 50) {
        e.x = 50;
    } else if (e.x > 590) {
        e.x = 590;
    }
    if (e.timer > 200 - e.param1) halt(e);
    if (e.timer == 230 - e.param1) {
        e.timer = 0;
        e.aux1 = 6 * portable_cos(b);
        e.aux2 = 6 * portable_sin(b);
    }
}
