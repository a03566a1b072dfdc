// The game's rooms as data: one definition per room, read by define_room.
#pragma once

#include <cstdint>
#include <span>

#include "core/world.h"

// One StageObject as place_object fills it.
struct ObjectPlacement {
    int32_t index;
    int32_t radius;
    int32_t width;
    int32_t x;
    int32_t y;
    int32_t height;
    int32_t type;
    int32_t param1;
    int32_t param2;
};

// The values most enemies are placed with; a row names only those that differ.
struct EnemyValues {
    int32_t param1 = 0;
    int32_t param2 = 0;
    int32_t param3 = 0;
    double aux1 = 0;
    double aux2 = 0;
    // Above 0: the start timer is random_int(random_timer); else it is 0.
    int32_t random_timer = 0;
};

// One Enemy as place_enemy fills it.
struct EnemyPlacement {
    int32_t index;
    int32_t type;
    int32_t hit_points;
    int32_t x;
    int32_t y;
    EnemyValues values = {};
};

constexpr int32_t NO_MUSIC = -1;

struct Point {
    int32_t x;
    int32_t y;
};

struct RoomDefinition {
    int32_t room;
    Point heroine;
    Point cursor;
    int32_t orbs_required;
    int32_t stock[NUIKA_KIND_COUNT];
    int32_t music;  // a sound table slot, started for a stage's first room only
    std::span<const ObjectPlacement> objects;
    std::span<const EnemyPlacement> enemies;
};

constexpr int ROOM_COUNT = 81;

// Every room, in order of room number.
std::span<const RoomDefinition> room_table();

// The room numbered room, or nullptr.
const RoomDefinition* find_room(int32_t room);

// The rooms of each chapter, in the files under play/rooms/.
std::span<const RoomDefinition> january_rooms();
std::span<const RoomDefinition> february_rooms();
std::span<const RoomDefinition> march_rooms();
std::span<const RoomDefinition> april_rooms();
std::span<const RoomDefinition> may_rooms();
std::span<const RoomDefinition> june_rooms();
std::span<const RoomDefinition> july_rooms();
std::span<const RoomDefinition> august_rooms();
std::span<const RoomDefinition> september_rooms();
std::span<const RoomDefinition> october_rooms();
std::span<const RoomDefinition> november_rooms();
std::span<const RoomDefinition> december_rooms();

// ---- Shorthands the table is written in ----

constexpr ObjectPlacement block(int32_t index, int32_t x, int32_t y, int32_t width, int32_t height) {
    return {index, 0, width, x, y, height, OBJ_BLOCK, 0, 0};
}
constexpr ObjectPlacement water(int32_t index, int32_t x, int32_t y, int32_t radius) {
    return {index, radius, 0, x, y, 0, OBJ_WATER, 0, 0};
}
constexpr ObjectPlacement orb(int32_t index, int32_t x, int32_t y) {
    return {index, 5, 0, x, y, 0, OBJ_ORB, 0, 0};
}
constexpr ObjectPlacement gate(int32_t index, int32_t x, int32_t y) {
    return {index, 30, 0, x, y, 0, OBJ_GATE, 0, 0};
}
// Survives `frames` frames of touching.
constexpr ObjectPlacement glass(int32_t index, int32_t x, int32_t y, int32_t width, int32_t height,
                                int32_t frames) {
    return {index, 0, width, x, y, height, OBJ_GLASS, frames, 0};
}
// Swings down about 57 pixels per unit of `reach` (up when negative) and back.
constexpr ObjectPlacement swing(int32_t index, int32_t x, int32_t y, int32_t width, int32_t height,
                                int32_t reach) {
    return {index, 0, width, x, y, height, OBJ_SWING, 0, reach};
}
// Moves `step` pixels down (up when negative) in every frame she touches it.
constexpr ObjectPlacement arrow(int32_t index, int32_t x, int32_t y, int32_t width, int32_t height,
                                int32_t step) {
    return {index, 0, width, x, y, height, OBJ_ARROW, step, 0};
}
constexpr ObjectPlacement fire(int32_t index, int32_t x, int32_t y, int32_t width, int32_t height) {
    return {index, 0, width, x, y, height, OBJ_FIRE, 0, 0};
}
constexpr ObjectPlacement thunder(int32_t index, int32_t x, int32_t y, int32_t width, int32_t height) {
    return {index, 0, width, x, y, height, OBJ_THUNDER, 0, 0};
}
constexpr ObjectPlacement lake(int32_t index, int32_t y) {
    return {index, 0, 640, 0, y, 480, OBJ_LAKE, 0, 0};
}
