#include "play/nuika.h"

#include <algorithm>

#include "core/assets.h"
#include "core/input.h"
#include "platform/kit.h"
#include "play/collision.h"
#include "core/picture_slots.h"
#include "play/player.h"
#include "core/world.h"

namespace {

constexpr int32_t HALF = NUIKA_SIZE / 2;
constexpr int32_t ANIM_CYCLE = 24;
constexpr int32_t ANIM_FRAME_LENGTH = 6;
constexpr int32_t ROCK_FALL_STEP = 8;
constexpr int32_t FLOOR_LINE = 408;
constexpr int32_t CURSOR_MIN_X = 0;
constexpr int32_t CURSOR_MAX_X = SCREEN_W - NUIKA_SIZE;
constexpr int32_t CURSOR_MIN_Y = -8;
constexpr int32_t CURSOR_MAX_Y = FLOOR_LINE - NUIKA_SIZE;

bool in_range(int32_t radius, double x, double y, int32_t slot) {
    const double reach = static_cast<double>(static_cast<int64_t>(radius + HALF) * (radius + HALF));
    const double dx = x - (world.nuika.x[slot] + HALF);
    const double dy = y - (world.nuika.y[slot] + HALF);
    return reach > dx * dx + dy * dy;
}

// An enemy within reach loses a hit point per frame per ghost.
void haunt(int32_t slot) {
    for (Enemy& enemy : world.enemies) {
        if (!in_range(enemy.radius, enemy.x, enemy.y, slot)) continue;
        enemy.count1 -= 1;
        world.hit_spark[slot] = 1;
    }
}

// Round shots within reach are swallowed and leave a small burst; box-shaped ones
// (radius 0) pass.
void swallow(int32_t slot) {
    for (int k = 0; k < PROJECTILE_COUNT; k++) {
        Projectile& shot = world.projectiles[k];
        if (!in_range(shot.radius, shot.x, shot.y, slot) || shot.radius == 0) continue;
        ShotBurst& burst = world.shot_bursts[k];
        const double offset_x = 0.1 * random_int(20);
        const double offset_y = 0.1 * random_int(20);
        burst.x = shot.x - 1 + offset_x;
        burst.y = shot.y - 1 + offset_y;
        burst.size = shot.radius;
        burst.counter = 0;
        shot.x = EMPTY_X;
    }
}

bool squares_overlap(int32_t a, int32_t b) {
    const NuikaSlots& n = world.nuika;
    return n.x[a] < n.x[b] + NUIKA_SIZE && n.x[b] < n.x[a] + NUIKA_SIZE && n.y[a] < n.y[b] + NUIKA_SIZE &&
           n.y[b] < n.y[a] + NUIKA_SIZE;
}

bool holds_rock(int32_t slot, int32_t other) {
    const NuikaSlots& n = world.nuika;
    if (other == slot || n.x[other] == EMPTY_SLOT) return false;
    if (n.kind[other] != NUIKA_ASHIBA && n.kind[other] != NUIKA_ROCK) return false;
    return squares_overlap(slot, other);
}

bool block_holds_rock(int32_t slot, const StageObject& o) {
    if (o.type != OBJ_BLOCK) return false;
    const int32_t x = world.nuika.x[slot];
    const int32_t y = world.nuika.y[slot];
    return x < o.x + o.width && x + NUIKA_SIZE > o.x && y < o.y + o.height && y + NUIKA_SIZE > o.y;
}

// A rock drops with gravity until its square overlaps a footing, another rock or
// a plain block, so it rests sunk a little into its support. The floor and
// ceiling checks run once for every index that holds nothing, and the drop after
// the last one, which leaves an unsupported rock 8 pixels past the floor line.
void fall(int32_t slot) {
    int32_t& y = world.nuika.y[slot];
    for (int j = 0; j < NUIKA_SLOT_COUNT; j++) {
        if (holds_rock(slot, j) || block_holds_rock(slot, world.stage_objects[j])) return;
        if (y + NUIKA_SIZE > FLOOR_LINE) {
            y = FLOOR_LINE - NUIKA_SIZE;
        } else if (y < CURSOR_MIN_Y) {
            y = CURSOR_MIN_Y;
        } else if (j == NUIKA_SLOT_COUNT - 1) {
            y += ROCK_FALL_STEP * world.gravity_dir;
        }
    }
}

void no_action(int32_t) {}

void solid(int32_t slot) {
    resolve_nuika_collision(slot);
}
void cut(int32_t) {
    world.outcome = OUTCOME_GHOST;
}
void shock(int32_t) {
    world.outcome = OUTCOME_SUUJI;
}
void flip_gravity(int32_t) {
    world.gravity_dir = -world.gravity_dir;
}
void give_fire(int32_t) {
    world.player_element = ELEMENT_FIRE;
}
void give_thunder(int32_t) {
    world.player_element = ELEMENT_THUNDER;
}
void give_water(int32_t) {
    world.player_element = ELEMENT_WATER;
}

struct NuikaBehaviour {
    void (*act)(int32_t slot);    // every frame, before the contact test
    void (*touch)(int32_t slot);  // when the heroine touches the square
    bool animated;                // four field pictures, else one
};

constexpr NuikaBehaviour BEHAVIOURS[NUIKA_KIND_COUNT] = {
    {no_action, solid, false},        // アシバ: footing
    {haunt, cut, true},               // ゴーストタン: drains enemies, cuts her
    {swallow, shock, true},           // スウジ: swallows round shots, shocks her
    {fall, solid, false},             // ロック: a falling footing
    {no_action, flip_gravity, true},  // グラビール: flips gravity at every touch
    {no_action, give_fire, true},     // ファイアール
    {no_action, give_thunder, true},  // ビリガー
    {no_action, give_water, true},    // アマモリ
};

bool touches_heroine(int32_t slot) {
    const int32_t x = world.nuika.x[slot];
    const int32_t y = world.nuika.y[slot];
    const double px = world.player_x;
    const double py = world.player_y;
    return x < px + HEROINE_HALF && x + NUIKA_SIZE > px - HEROINE_HALF && py + HEROINE_HALF > y &&
           y + NUIKA_SIZE > py - HEROINE_HALF;
}

void draw_nuika(int32_t slot, const NuikaBehaviour& behaviour) {
    NuikaSlots& n = world.nuika;
    const int32_t frame = behaviour.animated ? n.anim[slot] / ANIM_FRAME_LENGTH : 0;
    draw_image(n.x[slot], n.y[slot], picture_or_none(images.nuika_images[n.kind[slot]], frame), 1);
}

bool valid_kind(int32_t kind) {
    return kind >= 0 && kind < NUIKA_KIND_COUNT;
}

}  // namespace

void placement_input() {
    const int32_t* hold = world.hold;
    if (hold[BUTTON_SWITCH] == 1) world.play_state = PLAY_HEROINE;
    world.menu_cursor = world.sel_kind;

    // A slot number from outside the table starts over at slot 0.
    if (world.next_slot < 0 || world.next_slot >= NUIKA_SLOT_COUNT) world.next_slot = 0;
    if (hold[BUTTON_JUMP] == 1 && world.place_blocked == 0) {
        // The kind was written into this slot in an earlier frame.
        world.nuika.x[world.next_slot] = world.cursor_x;
        world.nuika.y[world.next_slot] = world.cursor_y;
        world.next_slot += 1;
    }
    if (world.next_slot >= NUIKA_SLOT_COUNT) world.next_slot = 0;

    if (hold[BUTTON_CHANGE] > 0) {
        int32_t kind = world.sel_kind;
        if (pressed_or_repeating(hold[BUTTON_RIGHT])) kind += 1;
        if (pressed_or_repeating(hold[BUTTON_LEFT])) kind -= 1;
        kind = std::clamp(kind, static_cast<int32_t>(NUIKA_ASHIBA), static_cast<int32_t>(NUIKA_AMAMORI));
        world.sel_kind = kind;
        world.menu_cursor = kind;
    } else {
        const int32_t step = hold[BUTTON_SLOW] > 0 ? 2 : 4;
        if (hold[BUTTON_RIGHT] > 0) world.cursor_x += step;
        if (hold[BUTTON_LEFT] > 0) world.cursor_x -= step;
        if (hold[BUTTON_UP] > 0) world.cursor_y -= step;
        if (hold[BUTTON_DOWN] > 0) world.cursor_y += step;
    }
    // Prepares the next placement.
    world.nuika.kind[world.next_slot] = world.sel_kind;
}

void clamp_cursor() {
    world.cursor_y = std::clamp(world.cursor_y, CURSOR_MIN_Y, CURSOR_MAX_Y);
    world.cursor_x = std::clamp(world.cursor_x, CURSOR_MIN_X, CURSOR_MAX_X);
}

void update_nuika() {
    for (int32_t& count : world.placed_count) count = 0;
    NuikaSlots& n = world.nuika;
    for (int32_t slot = 0; slot < NUIKA_SLOT_COUNT; slot++) {
        if (n.x[slot] == EMPTY_SLOT) continue;
        n.anim[slot] += 1;
        if (n.anim[slot] == ANIM_CYCLE) n.anim[slot] = 0;
        if (!valid_kind(n.kind[slot])) continue;
        const NuikaBehaviour& behaviour = BEHAVIOURS[n.kind[slot]];
        world.placed_count[n.kind[slot]] += 1;
        behaviour.act(slot);
        if (touches_heroine(slot)) behaviour.touch(slot);
        draw_nuika(slot, behaviour);
    }
    const int32_t kind = world.sel_kind;
    world.place_blocked = valid_kind(kind) && world.placed_count[kind] < world.nuika_stock[kind] ? 0 : 1;
}
