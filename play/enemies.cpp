// The enemy cycle common to every enemy and boss: timer, type update, boss
// defeat, contact, step, defeat burst and health bar.
#include "play/enemies.h"

#include <array>

#include "core/assets.h"
#include "platform/kit.h"
#include "play/aim.h"
#include "play/shots.h"
#include "core/counters.h"
#include "play/enemies_harm.h"
#include "play/enemies_types.h"

namespace {

using EnemyUpdate = void (*)(Enemy&);

struct EnemyTypeRow {
    EnemyUpdate update;
    Harm contact;
};

// Rows not listed belong to no enemy the rooms place: such a record only steps.
constexpr std::array<EnemyTypeRow, ENEMY_IMAGE_ROWS> make_enemy_types() {
    std::array<EnemyTypeRow, ENEMY_IMAGE_ROWS> rows{};
    rows[ENEMY_SHOTTON] = {update_shotton, HARMLESS};                                // aimed turret
    rows[ENEMY_LAUNCHARD] = {update_launchard, HARMLESS};                            // level cannon
    rows[ENEMY_KARYUU] = {update_karyuu, HARMLESS};                                  // flame spitter
    rows[ENEMY_KUMOPACHI] = {update_kumopachi, {OUTCOME_SHOCKED, ELEMENT_THUNDER}};  // charged spider
    rows[ENEMY_KORUFI] = {update_korufi, STRIKES};                                   // dasher
    rows[ENEMY_HAGURUMAN] = {update_haguruman, STRIKES};                             // crawling gear
    rows[ENEMY_IKARUKENSHI] = {update_ikarukenshi, STRIKES};                         // standing swordsman
    rows[ENEMY_UCHIAI] = {update_uchiai, HARMLESS};                                  // rising shot
    rows[ENEMY_HAKOMASTER] = {update_hakomaster, HARMLESS};                          // three fast shots
    rows[BOSS_URAVU] = {update_uravu, HARMLESS};                                     // the last boss
    rows[BOSS_PEJON] = {update_pejon, {OUTCOME_PEJON, ELEMENT_NONE}};                // heavy walker
    rows[BOSS_GUROU] = {update_grou, HARMLESS};                                      // shell thrower
    rows[BOSS_VEIL] = {update_veil, STRIKES};                                        // swooper
    rows[BOSS_GARGOYLE] = {update_gargoyle, HARMLESS};                               // knife dropper
    rows[BOSS_HAGANEINU] = {update_haganeinu, STRIKES};                              // charging dog
    rows[BOSS_OUSENKA] = {update_ousenka, HARMLESS};                                 // teleporter
    rows[BOSS_SHINIGAMI_GOD] = {update_shinigami_god, STRIKES};                      // drifting chaser
    rows[BOSS_RITARUJIO] = {update_ritarujio, HARMLESS};                             // shell volleys
    rows[BOSS_WATABACHIBACHI] = {update_watabachibachi, HARMLESS};                   // lightning
    rows[BOSS_KORUFI_ZETA] = {update_korufi_zeta, HARMLESS};                         // seven shot kinds
    rows[BOSS_YOTA] = {update_yota, HARMLESS};                                       // orb rings
    rows[BOSS_AGANASAKU] = {update_aganasaku, HARMLESS};                             // seven attack modes
    return rows;
}
constexpr std::array<EnemyTypeRow, ENEMY_IMAGE_ROWS> ENEMY_TYPES = make_enemy_types();

const EnemyTypeRow* type_row(int32_t type) {
    if (type < 0 || type >= ENEMY_IMAGE_ROWS) return nullptr;
    return &ENEMY_TYPES[type];
}

bool touches_heroine(const Enemy& e) {
    const double ex = e.x - world.player_x;
    const double ey = e.y - world.player_y;
    const double reach = e.radius + 8;
    return reach * reach > ex * ex + ey * ey;
}

// Red under green, in a black frame, 20 to 25 pixels below the centre.
void draw_health_bar(const Enemy& e) {
    const double f = e.count2 < 1 ? 0.001 : e.count2;
    const int left = to_pixel(e.x);
    const int top = to_pixel(e.y + 25);
    const int right = to_pixel(e.x + 50);
    const int bottom = to_pixel(e.y + 20);
    const int green_right = to_pixel(e.x + e.count1 / f * 50);
    draw_rect(left, top, right, bottom, make_colour(255, 0, 0), 1);
    draw_rect(left, top, green_right, bottom, make_colour(0, 255, 0), 1);
    draw_rect(left, top, right, bottom, make_colour(0, 0, 0), 0);
}

void update_enemy(int index) {
    Enemy& e = world.enemies[index];
    const EnemyTypeRow* row = type_row(e.type);
    count_up(e.timer);
    if (row && row->update) row->update(e);
    if (e.type >= FIRST_BOSS_TYPE && e.count1 < 1) world.outcome = OUTCOME_BOSS_DEFEATED;
    // Tested before the step; a boss dying while touching her keeps the touch's value.
    if (row && touches_heroine(e)) inflict(row->contact);
    e.x += e.dx;
    e.y += e.dy;
    if (e.count1 < 1) {
        DefeatBurst& burst = world.defeat_bursts[index];
        burst.x = e.x;
        burst.y = e.y;
        burst.size = e.radius;
        e.x = EMPTY_X;
    }
    draw_health_bar(e);
}

}  // namespace

void update_enemies() {
    for (int i = 0; i < ENEMY_COUNT; i++) {
        if (world.enemies[i].x != EMPTY_X) update_enemy(i);
    }
}

int32_t enemy_image(int32_t row, int32_t frame) {
    if (row < 0 || row >= ENEMY_IMAGE_ROWS || frame < 0 || frame >= IMAGE_ROW_SLOTS) return 0;
    return images.enemy_images[row][frame];
}

void draw_enemy_at(const Enemy& e, double cx, double cy, int32_t frame, double angle, int32_t mirror) {
    draw_image_rotated(to_pixel(cx), to_pixel(cy), 1.0, angle, enemy_image(e.type, frame), 1, mirror);
}

void draw_enemy(const Enemy& e, int32_t frame, double angle, int32_t mirror) {
    draw_enemy_at(e, e.x, e.y, frame, angle, mirror);
}

int32_t mirror_towards_heroine(const Enemy& e) {
    return e.x > world.player_x ? 0 : 1;
}

void wrap_timer(Enemy& e, int32_t length) {
    if (e.timer >= length) e.timer = 0;
}

void halt(Enemy& e) {
    e.dx = 0;
    e.dy = 0;
}

void stand(Enemy& e, int32_t radius) {
    halt(e);
    e.radius = radius;
}

Projectile* shot_when_timer_passes(Enemy& e, int32_t period) {
    Projectile* shot = first_free_projectile();
    if (!shot || e.timer <= period) return nullptr;
    e.timer = 0;
    return shot;
}

bool next_attack_cycle(Enemy& e, int32_t length) {
    e.param2 += 1;
    if (e.param2 <= length) return false;
    e.param2 = 0;
    return true;
}
