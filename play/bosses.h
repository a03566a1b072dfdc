// Helpers shared by the boss updates.
#pragma once

#include "core/world.h"

// Angle from the corner `radius` up and left of the boss's centre to a point 8
// pixels right of and below the heroine's, with the radius kept from the
// previous frame.
double charge_angle(const Enemy& e);

// Keeps a boss between heights 50 and 400.
void hold_in_height(Enemy& e);

// An orb of kind 38 set 200 pixels from the heroine at the ring angle of `t`; it
// stands until it launches at her.
void set_ring_orb(Projectile& shot, int32_t t);

// A lightning bolt dropped from the top of the room, harmless for its first
// `harmless_frames`.
void drop_bolt(Projectile& shot, double x, double dx, int32_t harmless_frames);

void play_thunder();
