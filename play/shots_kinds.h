// The per-kind updates of the projectile step and the drawing helpers they share.
// Each update writes radius, width and height, draws the shot, and may change its
// step or end it.
#pragma once

#include "core/world.h"

// Straight and simple kinds.
void update_gun_shot(Projectile& p);
void update_speeding_shell(Projectile& p);
void update_straight_shell(Projectile& p);
void update_cannon_ball(Projectile& p);
void update_big_shell(Projectile& p);
void update_large_flame(Projectile& p);
void update_flame(Projectile& p);
void update_grain(Projectile& p);
void update_spreader(Projectile& p);
void update_knife(Projectile& p);
void update_lightning(Projectile& p);
void update_gear_shot(Projectile& p);
void update_small_box_shot(Projectile& p);

// Kinds that drift or slow before they launch at the heroine.
void update_uchi(Projectile& p);
void update_ice(Projectile& p);
void update_koru1(Projectile& p);
void update_koru2(Projectile& p);
void update_koru3(Projectile& p);
void update_koru4(Projectile& p);
void update_koru5(Projectile& p);
void update_koru6(Projectile& p);
void update_koru7(Projectile& p);

// Slot `slot` of kind's picture row centred on the truncated (x, y).
void draw_shot(const Projectile& p, int32_t slot, double scale, double angle, int32_t mirror);
// As draw_shot, centred on the shot's hit box.
void draw_box_shot(const Projectile& p, int32_t slot, double scale, int32_t mirror);

void set_circle(Projectile& p, int32_t radius);
void set_box(Projectile& p, int32_t width, int32_t height);
void end_shot(Projectile& p);
