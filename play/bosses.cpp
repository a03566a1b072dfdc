// Helpers shared by the boss updates.
#include "play/bosses.h"

#include "core/assets.h"
#include "core/portable_math.h"
#include "platform/kit.h"
#include "play/aim.h"
#include "play/shots.h"

double charge_angle(const Enemy& e) {
    return portable_atan2(world.player_y + 8 - e.y - e.radius, world.player_x + 8 - e.x - e.radius);
}

void hold_in_height(Enemy& e) {
    if (e.y > 400) {
        // Values past either bound are set to it; a boss inside is left alone.
        e.y = 400;
    } else if (e.y < 50) {
        e.y = 50;
    }
}

void set_ring_orb(Projectile& shot, int32_t t) {
    // Placed on a 200-pixel circle around the heroine's position at launch, with zero velocity.
    const double r = ring_angle(t);
    launch_shot(shot, SHOT_KORU1, world.player_x + 200 * portable_cos(r),
                world.player_y + 200 * portable_sin(r), 0, 0);
}

void drop_bolt(Projectile& shot, double x, double dx, int32_t harmless_frames) {
    // Starts at height 10 with no vertical speed; dx drifts it sideways.
    launch_shot(shot, SHOT_LIGHTNING, x, 10, dx, 0);
    // param5 holds the harmless frame count.
    shot.param5 = harmless_frames;
}

void play_thunder() {
    play_sound(sound_table.sounds[SOUND_THUNDER], PLAY_ONCE, 1);
}
