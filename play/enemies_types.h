// The per-type updates that the enemy step runs for each record, and the drawing
// helpers they share. Each update sets radius, dx and dy, draws and may fire.
#pragma once

#include "core/world.h"

// Ordinary enemies.
void update_shotton(Enemy& e);
void update_launchard(Enemy& e);
void update_karyuu(Enemy& e);
void update_kumopachi(Enemy& e);
void update_korufi(Enemy& e);
void update_haguruman(Enemy& e);
void update_ikarukenshi(Enemy& e);
void update_uchiai(Enemy& e);
void update_hakomaster(Enemy& e);

// Bosses.
void update_uravu(Enemy& e);
void update_pejon(Enemy& e);
void update_grou(Enemy& e);
void update_veil(Enemy& e);
void update_gargoyle(Enemy& e);
void update_haganeinu(Enemy& e);
void update_ousenka(Enemy& e);
void update_shinigami_god(Enemy& e);
void update_ritarujio(Enemy& e);
void update_watabachibachi(Enemy& e);
void update_korufi_zeta(Enemy& e);
void update_yota(Enemy& e);
void update_aganasaku(Enemy& e);

// Picture `frame` of the row of enemy type `row`, or 0 (drawn as nothing) when
// either lies outside the picture table.
int32_t enemy_image(int32_t row, int32_t frame);

// Draws frame `frame` of the enemy's own row centred on (cx, cy), truncated.
void draw_enemy_at(const Enemy& e, double cx, double cy, int32_t frame, double angle, int32_t mirror);
// The same, centred on the enemy itself.
void draw_enemy(const Enemy& e, int32_t frame, double angle, int32_t mirror);

// 1 while the heroine is not to the enemy's left, so a picture drawn with this
// mirror flag faces her.
int32_t mirror_towards_heroine(const Enemy& e);

// Wraps a timer that counts frames of a looping animation.
void wrap_timer(Enemy& e, int32_t length);

// Stands still.
void halt(Enemy& e);
// Stands still with hit radius `radius`.
void stand(Enemy& e, int32_t radius);

// The first free shot record when the timer has passed `period`, which then
// restarts; nullptr otherwise. With no free record the timer waits as it is.
Projectile* shot_when_timer_passes(Enemy& e, int32_t period);

// Advances the attack timer in param2; true when it passed `length` and the
// next cycle begins from 0.
bool next_attack_cycle(Enemy& e, int32_t length);
