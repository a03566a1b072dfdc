#include "play/stage_objects.h"

#include <algorithm>

#include "core/assets.h"
#include "core/counters.h"
#include "core/picture_slots.h"
#include "core/portable_math.h"
#include "core/world.h"
#include "platform/kit.h"
#include "play/collision.h"
#include "play/player.h"
#include "play/stage_flow.h"

namespace {

constexpr int32_t ANIM_CYCLE = 24;
constexpr int32_t ANIM_FRAME_LENGTH = 6;
constexpr int32_t GLASS_CRACKS = 5;
constexpr int32_t WEAK_GLASS = 50;  // frames of touching it survives, at most
constexpr int32_t FRAIL_GLASS = 20;
constexpr int WEAK_GLASS_MARK = 150;  // blend amount of its cracks
constexpr int32_t SWING_CYCLE = 360;  // degrees
constexpr int32_t LAKE_COLUMN = 10;
constexpr int32_t LAKE_WAVE_FRAMES = 5;
constexpr double LAKE_WAVE_STEP = GAME_PI / 10;
constexpr double LAKE_WAVE_HEIGHT = 3;
constexpr double WATER_SCALE = 0.02;  // per pixel of radius
constexpr double WATER_LIFT = 1.2;    // gravity's 8 pixels become 1.33
constexpr double SWIM_JUMP = 1.4;     // takes back five sevenths of the rise

int truncate(double value) {
    return static_cast<int>(value);
}

int32_t rock_texture() {
    return picture_or_none(images.gimmick_images[ROCK_TEXTURE_ROW], chapter_of_stage(world.stage_no));
}

// A picture centred on the object's point, mirror flag set.
void draw_centred(const StageObject& o, int32_t picture) {
    draw_image_rotated(truncate(o.x), truncate(o.y), 1.0, 0.0, picture, 1, 1);
}

void stretch(int32_t picture, double left, double top, double right, double bottom) {
    draw_image_quad(truncate(left), truncate(top), truncate(right), truncate(top), truncate(right),
                    truncate(bottom), truncate(left), truncate(bottom), picture, 1);
}

void stretch_over(const StageObject& o, int32_t picture) {
    stretch(picture, o.x, o.y, o.x + o.width, o.y + o.height);
}

// Frame of the 24-frame animation kept in param1, then one step on.
int32_t next_anim_frame(StageObject& o) {
    const int32_t frame = o.param1 / ANIM_FRAME_LENGTH;
    o.param1 += 1;
    if (o.param1 == ANIM_CYCLE) o.param1 = 0;
    return frame;
}

int32_t gimmick(int32_t type, int64_t slot) {
    return picture_or_none(images.gimmick_images[type], slot);
}

// ---- Advancing and drawing, by type ----

void advance_block(StageObject& o) {
    draw_block(o.width, truncate(o.x), truncate(o.y), o.height);
}

void advance_water(StageObject& o) {
    draw_image_rotated(truncate(o.x), truncate(o.y), o.radius * WATER_SCALE, 0.0, gimmick(OBJ_WATER, 0), 1,
                       0);
}

// Orbs are drawn after every other object (draw_orbs), so that one lying in
// fire, thunder or water shows over it.
void advance_orb(StageObject& o) {
    next_anim_frame(o);
}

// The frame next_anim_frame returned last.
int32_t shown_anim_frame(const StageObject& o) {
    return (o.param1 == 0 ? ANIM_CYCLE - 1 : o.param1 - 1) / ANIM_FRAME_LENGTH;
}

void draw_orbs() {
    for (const StageObject& o : world.stage_objects) {
        if (o.x != EMPTY_X && o.type == OBJ_ORB) draw_centred(o, gimmick(OBJ_ORB, shown_anim_frame(o)));
    }
}

bool gate_open() {
    return world.orbs_collected >= world.orbs_required;
}

void advance_gate(StageObject& o) {
    const int32_t frame = next_anim_frame(o);
    draw_centred(o, gimmick(OBJ_GATE, gate_open() ? frame : GATE_CLOSED_SLOT));
}

// Glass that gives way within a second carries the cracks of a later stage,
// faintly, from the start: the thinner the glass, the more of them.
void mark_weak_glass(const StageObject& o) {
    if (o.param1 > WEAK_GLASS) return;
    set_blend_mode(BLEND_ALPHA, WEAK_GLASS_MARK);
    stretch_over(o, gimmick(OBJ_GLASS, o.param1 > FRAIL_GLASS ? GLASS_CRACKS / 2 : GLASS_CRACKS - 1));
    set_blend_mode(BLEND_NONE, 0);
}

void advance_glass(StageObject& o) {
    // Five crack stages over the frames of touching it survives.
    const double crack = (o.count1 - 1) / (o.param1 * 0.2);
    const int32_t frame = crack > -1 && crack < GLASS_CRACKS ? truncate(crack) : -1;
    stretch_over(o, gimmick(OBJ_GLASS, frame));
    mark_weak_glass(o);
}

void advance_swing(StageObject& o) {
    // Two degrees a frame: a 180-frame swing.
    o.timer += 1;
    if (o.timer >= SWING_CYCLE) o.timer = 0;
    const double angle = o.timer * DEGREE;
    o.x += portable_cos(angle) * o.param1;
    o.y += portable_sin(angle) * o.param2;
    stretch_over(o, rock_texture());
}

void advance_arrow(StageObject& o) {
    stretch_over(o, gimmick(OBJ_ARROW, o.param1 > 0 ? 1 : 0));
}

void advance_fire(StageObject& o) {
    draw_image(truncate(o.x), truncate(o.y - 5), gimmick(OBJ_FIRE, next_anim_frame(o)), 1);
}

void advance_thunder(StageObject& o) {
    draw_image(truncate(o.x - 5), truncate(o.y), gimmick(OBJ_THUNDER, next_anim_frame(o)), 1);
}

struct WaveMemo {
    bool known;
    int32_t step;
    double cos;
};

// The lake's 64 columns ask for the same few wave heights frame after frame:
// remembering the recent ones keeps the portable cosine off the frame's hot path.
double lake_wave_cos(int32_t step) {
    static WaveMemo memo[128];
    WaveMemo& m = memo[step & 127];
    if (!m.known || m.step != step) m = {true, step, portable_cos(step * LAKE_WAVE_STEP)};
    return m.cos;
}

// Each 10-pixel column shows its slice of the lake under its own wave height;
// the wave moves one step every 5 frames.
void advance_lake(StageObject& o) {
    for (int32_t left = 0; left < SCREEN_W; left += LAKE_COLUMN) {
        set_clip_rect(left, 0, left + LAKE_COLUMN, SCREEN_H);
        const int32_t step = left / LAKE_COLUMN + o.timer / LAKE_WAVE_FRAMES;
        const int top = truncate(lake_wave_cos(step) * LAKE_WAVE_HEIGHT + o.y);
        stretch(gimmick(OBJ_LAKE, 0), o.x, top, o.x + o.width, o.y + o.height);
    }
    set_clip_rect(0, 0, SCREEN_W, SCREEN_H);
}

void free_object(StageObject& o) {
    o.x = EMPTY_X;
}

void stand_still(StageObject&) {}

// ---- The heroine's touch, by type ----

void no_effect(int32_t) {}

void solid(int32_t index) {
    resolve_object_collision(index);
}

// Breaks on its (param1 + 1)-th frame of touching, counted over the whole room.
void crack_glass(int32_t index) {
    resolve_object_collision(index);
    StageObject& o = world.stage_objects[index];
    o.count1 += 1;
    if (o.count1 > o.param1) o.x = EMPTY_X;
}

// The block moves after she has been pushed out, carrying her along.
void push_arrow(int32_t index) {
    resolve_object_collision(index);
    StageObject& o = world.stage_objects[index];
    o.y += o.param1;
}

void collect_orb(int32_t index) {
    world.orbs_collected += 1;
    world.stage_objects[index].x = EMPTY_X;
}

void enter_gate(int32_t) {
    if (gate_open()) world.outcome = OUTCOME_GATE;
}

void burn(int32_t) {
    if (world.player_element != ELEMENT_FIRE) world.outcome = OUTCOME_BURNED;
}

void shock(int32_t) {
    if (world.player_element != ELEMENT_THUNDER) world.outcome = OUTCOME_SHOCKED;
}

// Drowns her without the water element, yet she swims all the same this frame:
// she sinks slowly, may always rise, and walks and jumps weaker.
void swim(int32_t) {
    const int32_t* hold = world.hold;
    if (world.player_element != ELEMENT_WATER) world.outcome = OUTCOME_DROWNED;
    if (hold[BUTTON_JUMP] == 0) world.jump_timer = JUMP_TIMER_LANDED;
    world.contact_flag = 1;
    world.player_y -= world.gravity_dir * 8 / WATER_LIFT;
    if (world.play_state != PLAY_HEROINE) return;
    if (hold[BUTTON_RIGHT] > 0) world.player_x -= 1;
    if (hold[BUTTON_LEFT] > 0) world.player_x += 1;
    if (hold[BUTTON_JUMP] > 0) {
        world.player_y += world.gravity_dir * (JUMP_NUMERATOR / world.jump_timer) / SWIM_JUMP;
    }
}

struct ObjectBehaviour {
    void (*advance)(StageObject& o);  // step and draw
    void (*touch)(int32_t index);     // the heroine's contact
};

constexpr ObjectBehaviour BEHAVIOURS[] = {
    {advance_block, solid},        // 0 OBJ_BLOCK
    {advance_water, swim},         // 1 OBJ_WATER
    {advance_orb, collect_orb},    // 2 OBJ_ORB
    {advance_gate, enter_gate},    // 3 OBJ_GATE
    {advance_glass, crack_glass},  // 4 OBJ_GLASS
    {advance_swing, solid},        // 5 OBJ_SWING
    {free_object, no_effect},      // 6: no such object
    {free_object, no_effect},      // 7: no such object
    {stand_still, no_effect},      // 8: left alone
    {advance_arrow, push_arrow},   // 9 OBJ_ARROW
    {advance_fire, burn},          // 10 OBJ_FIRE
    {advance_thunder, shock},      // 11 OBJ_THUNDER
    {advance_lake, swim},          // 12 OBJ_LAKE
};
constexpr int32_t TYPE_COUNT = sizeof(BEHAVIOURS) / sizeof(BEHAVIOURS[0]);

const ObjectBehaviour& behaviour_of(int32_t type) {
    static constexpr ObjectBehaviour FREED = {free_object, no_effect};
    static constexpr ObjectBehaviour UNKNOWN = {stand_still, no_effect};
    if (type >= TYPE_COUNT) return FREED;
    if (type < 0) return UNKNOWN;
    return BEHAVIOURS[type];
}

bool touches_heroine(const StageObject& o) {
    const double px = world.player_x;
    const double py = world.player_y;
    const int64_t reach = static_cast<int64_t>(o.radius + HEROINE_HALF) * (o.radius + HEROINE_HALF);
    if (static_cast<double>(reach) > (o.x - px) * (o.x - px) + (o.y - py) * (o.y - py)) return true;
    return px + HEROINE_HALF > o.x && o.x + o.width > px - HEROINE_HALF && py + HEROINE_HALF > o.y &&
           o.y + o.height > py - HEROINE_HALF;
}

}  // namespace

void update_stage_objects() {
    for (int32_t i = 0; i < STAGE_OBJECT_COUNT; i++) {
        StageObject& o = world.stage_objects[i];
        if (o.x == EMPTY_X) continue;
        count_up(o.timer);
        const ObjectBehaviour& behaviour = behaviour_of(o.type);
        behaviour.advance(o);
        if (o.x == EMPTY_X) continue;
        if (touches_heroine(o)) behaviour.touch(i);
    }
    draw_orbs();
}

void draw_block(int32_t width, int32_t x, int32_t y, int32_t height) {
    // A block without area has nothing to tile.
    if (width <= 0 || height <= 0) return;
    int32_t tile_w = width;
    int32_t tile_h = height;
    if (width != height) {
        // Tiles close to square; at least a pixel for blocks a pixel thin.
        tile_w = std::max(1, width / (width / height + 1));
        tile_h = std::max(1, height / (height / width + 1));
    }
    const int32_t columns = width / tile_w;
    const int32_t rows = height / tile_h;
    const int32_t extra_w = width - columns * tile_w;
    const int32_t extra_h = height - rows * tile_h;
    const int32_t texture = rock_texture();
    for (int32_t c = 0; c < columns; c++) {
        for (int32_t r = 0; r < rows; r++) {
            const int32_t left = x + c * tile_w;
            const int32_t top = y + r * tile_h;
            stretch(texture, left, top, left + tile_w + extra_w, top + tile_h + extra_h);
        }
    }
}
