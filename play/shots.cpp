// The projectile cycle: timer, kind update, hit test, step and the field limits,
// with the table of the 22 shot kinds.
#include "play/shots.h"

#include <array>

#include "core/assets.h"
#include "platform/kit.h"
#include "play/aim.h"
#include "core/counters.h"
#include "play/enemies_harm.h"
#include "play/shots_kinds.h"
#include "play/stage_reset.h"

namespace {

using ShotUpdate = void (*)(Projectile&);

struct ShotKindRow {
    ShotUpdate update;
    Harm hit;
    bool armed_after_param5;  // harmless until param1 passes param5
};

constexpr Harm SHOT_HITS = {OUTCOME_SHOT, ELEMENT_NONE};
constexpr Harm BURNS = {OUTCOME_BURNED, ELEMENT_FIRE};
constexpr Harm DROWNS = {OUTCOME_DROWNED, ELEMENT_WATER};
constexpr Harm SHOCKS = {OUTCOME_SHOCKED, ELEMENT_THUNDER};

// Rows not listed belong to no emitter: such a record only flies.
constexpr std::array<ShotKindRow, SHOT_IMAGE_ROWS> make_shot_kinds() {
    std::array<ShotKindRow, SHOT_IMAGE_ROWS> rows{};
    rows[0] = {update_gun_shot, STRIKES, false};          // ガン: ショットン's aimed shot
    rows[2] = {update_speeding_shell, SHOT_HITS, false};  // リタルホウ: リタルジオ's volley
    rows[4] = {update_cannon_ball, STRIKES, false};       // ホウ: ランチャード's ball
    rows[5] = {update_straight_shell, STRIKES, false};    // リタルホウ: アガナサク's crossing shell
    rows[7] = {update_big_shell, STRIKES, false};         // ホウ five times enlarged
    rows[11] = {update_large_flame, BURNS, false};        // カエン: a box of fire
    rows[15] = {update_flame, BURNS, false};              // カエン: かりゅう's short flame
    rows[19] = {update_uchi, STRIKES, false};             // ウチ: spins, then launches
    rows[20] = {update_ice, STRIKES, false};              // アイス: slows, launches, homes
    rows[23] = {update_grain, STRIKES, false};            // ツブ: a grain of a burst shell
    rows[25] = {update_spreader, STRIKES, false};         // カクサン: bursts into grains
    rows[37] = {update_knife, STRIKES, false};            // ナイフ: a tall sliding blade
    rows[38] = {update_koru1, STRIKES, false};            // コル1: slows, then launches
    rows[39] = {update_koru2, DROWNS, false};             // コル2: random headings
    rows[40] = {update_koru3, STRIKES, false};            // コル3: crawls and dashes
    rows[41] = {update_koru4, SHOCKS, false};             // コル4: one fast random heading
    rows[42] = {update_koru5, BURNS, false};              // コル5: a mine with a growing blast
    rows[43] = {update_koru6, STRIKES, false};            // コル6: zigzags
    rows[44] = {update_koru7, STRIKES, false};            // コル7: homes when near
    rows[45] = {update_lightning, SHOCKS, true};          // ライゲキ: a standing bolt
    rows[46] = {update_gear_shot, STRIKES, false};        // ハグルマン: オウセンカ's gear
    rows[47] = {update_small_box_shot, STRIKES, false};   // ガン2: 裏vu's small box
    return rows;
}
constexpr std::array<ShotKindRow, SHOT_IMAGE_ROWS> SHOT_KINDS = make_shot_kinds();

bool hits_heroine(const Projectile& p) {
    const double px = world.player_x;
    const double py = world.player_y;
    const double ex = p.x - px;
    const double ey = p.y - py;
    const double reach = p.radius + 8;
    if (reach * reach > ex * ex + ey * ey) return true;
    return px + 8 > p.x && p.x + p.width > px - 8 && py + 8 > p.y && p.y + p.height > py - 8;
}

// Shots live up to 50 pixels beyond every edge of the screen.
bool outside_field(const Projectile& p) {
    return p.y > SCREEN_H + 50 || p.y < -50 || p.x > SCREEN_W + 50 || p.x < -50;
}

void update_projectile(Projectile& p) {
    count_up(p.timer);
    const ShotKindRow* row = p.type >= 0 && p.type < SHOT_IMAGE_ROWS ? &SHOT_KINDS[p.type] : nullptr;
    if (row && row->update) row->update(p);
    if (row && hits_heroine(p) && (!row->armed_after_param5 || p.param1 > p.param5)) inflict(row->hit);
    p.x += p.dx;
    p.y += p.dy;
    if (outside_field(p)) p.x = EMPTY_X;
}

}  // namespace

void update_projectiles() {
    for (Projectile& p : world.projectiles) {
        if (p.x != EMPTY_X) update_projectile(p);
    }
}

void sweep_projectiles() {
    for (Projectile& shot : world.projectiles) {
        if (shot.x != EMPTY_X) continue;
        shot.timer = 0;
        shot.count1 = 0;
        shot.burst_timer = 0;
        fill_params(shot, 0);
    }
}

Projectile* first_free_projectile() {
    for (Projectile& shot : world.projectiles) {
        if (shot.x == EMPTY_X) return &shot;
    }
    return nullptr;
}

void launch_shot(Projectile& shot, int32_t kind, double x, double y, double dx, double dy) {
    shot.type = kind;
    shot.x = x;
    shot.y = y;
    shot.dx = dx;
    shot.dy = dy;
}

namespace {

void draw_shot_centred(const Projectile& p, double cx, double cy, int32_t slot, double scale, double angle,
                       int32_t mirror) {
    const bool known = p.type >= 0 && p.type < SHOT_IMAGE_ROWS && slot >= 0 && slot < IMAGE_ROW_SLOTS;
    const int32_t image = known ? images.shot_images[p.type][slot] : 0;
    draw_image_rotated(to_pixel(cx), to_pixel(cy), scale, angle, image, 1, mirror);
}

}  // namespace

void draw_shot(const Projectile& p, int32_t slot, double scale, double angle, int32_t mirror) {
    draw_shot_centred(p, p.x, p.y, slot, scale, angle, mirror);
}

void draw_box_shot(const Projectile& p, int32_t slot, double scale, int32_t mirror) {
    draw_shot_centred(p, p.x + p.width / 2, p.y + p.height / 2, slot, scale, 0, mirror);
}

void set_circle(Projectile& p, int32_t radius) {
    p.radius = radius;
    p.width = 0;
    p.height = 0;
}

void set_box(Projectile& p, int32_t width, int32_t height) {
    p.radius = 0;
    p.width = width;
    p.height = height;
}

void end_shot(Projectile& p) {
    p.x = EMPTY_X;
}
