// The rooms of February (2月, chapter 2): stages 0 to 3 and their further rooms.
#include "play/room_table.h"

#include "app/assets.h"

namespace {

// clang-format off

// 0: the first room: footing lifts vu onto the ledges for three orbs.
constexpr ObjectPlacement OBJECTS_0[] = {
    gate(0, 500, 300), orb(1, 80, 380), orb(2, 180, 50), orb(3, 480, 80),
    block(10, 0, 100, 200, 30), block(11, 300, 0, 50, 100), block(12, 180, 80, 30, 30),
};
constexpr RoomDefinition ROOM_0 = {
    0, {50, 50}, {100, 100}, 3, {9, 0, 0, 0, 0, 0, 0, 0}, SOUND_SAFE_MUSIC, OBJECTS_0, {}};

// 1: three orbs among three blocks, watched by イカルケンシ; tools ゴーストタン, ロック.
constexpr ObjectPlacement OBJECTS_1[] = {
    gate(0, 590, 370), orb(1, 210, 180), orb(2, 200, 70), orb(3, 400, 100),
    block(10, 170, 250, 200, 30), block(11, 490, 80, 40, 120), block(12, 390, 340, 80, 25),
};
constexpr EnemyPlacement ENEMIES_1[] = {{0, ENEMY_IKARUKENSHI, 100, 260, 375, {.param1 = 1}}};
constexpr RoomDefinition ROOM_1 = {
    1, {50, 50}, {50, 50}, 3, {0, 5, 0, 2, 0, 0, 0, 0}, SOUND_STAGE_MUSIC, OBJECTS_1, ENEMIES_1};

// 2: the three element givers: fire to cross the flame, thunder for the bolt, water for the
// orb in the pool.
constexpr ObjectPlacement OBJECTS_2[] = {
    gate(90, 600, 300), orb(91, 500, 380), orb(92, 80, 380), orb(93, 250, 150),
    block(10, 100, 320, 700, 30),
    fire(11, 0, 320, 100, 30),
    thunder(12, 300, 330, 30, 100),
    water(13, 250, 150, 100),
};
constexpr RoomDefinition ROOM_2 = {
    2, {150, 400}, {50, 400}, 3, {0, 0, 0, 0, 0, 5, 5, 5}, SOUND_STAGE_MUSIC, OBJECTS_2, {}};

// 3: four orbs among six blocks, watched by ペジョン; no nuika.
constexpr ObjectPlacement OBJECTS_3[] = {
    gate(0, 150, 370), orb(1, 350, 220), orb(2, 20, 300), orb(3, 430, 180), orb(4, 618, 380),
    block(10, 300, 260, 160, 25), block(11, 260, 70, 30, 100), block(12, 20, 230, 200, 30),
    block(13, 520, 70, 50, 150), block(14, 530, 250, 40, 120), block(15, 300, 340, 200, 30),
};
constexpr EnemyPlacement ENEMIES_3[] = {{0, BOSS_PEJON, 1000, 450, 100, {.param1 = 1}}};
constexpr RoomDefinition ROOM_3 = {
    3, {50, 80}, {50, 10}, 4, {0, 0, 0, 0, 0, 0, 0, 0}, SOUND_BOSS_MUSIC, OBJECTS_3, ENEMIES_3};

// 101: three orbs among six glasses, watched by イカルケンシ ×2; tools アシバ, ゴーストタン, ロック.
constexpr ObjectPlacement OBJECTS_101[] = {
    gate(0, 540, 370), orb(1, 318, 380), orb(2, 388, 380), orb(3, 150, 50),
    glass(10, 320, 290, 150, 25, 200), glass(11, 470, 130, 150, 25, 300), glass(12, 100, 250, 150, 25, 150),
    glass(13, 280, 110, 100, 25, 150), glass(14, 180, 180, 150, 25, 150), glass(15, 430, 190, 100, 25, 200),
};
constexpr EnemyPlacement ENEMIES_101[] = {
    {0, ENEMY_IKARUKENSHI, 100, 240, 375, {.param1 = 1}},
    {1, ENEMY_IKARUKENSHI, 100, 450, 375, {.param1 = 1}},
};
constexpr RoomDefinition ROOM_101 = {
    101, {50, 350}, {50, 50}, 3, {8, 5, 0, 8, 0, 0, 0, 0}, NO_MUSIC, OBJECTS_101, ENEMIES_101};

// 103: the boss ペジョン among three glasses; tools ゴーストタン, ロック.
constexpr ObjectPlacement OBJECTS_103[] = {
    glass(10, 490, 180, 120, 25, 200), glass(11, 140, 210, 150, 25, 300), glass(12, 440, 320, 100, 25, 150),
};
constexpr EnemyPlacement ENEMIES_103[] = {{0, BOSS_PEJON, 1000, 450, 100, {.param1 = 1}}};
constexpr RoomDefinition ROOM_103 = {
    103, {125, 50}, {100, 100}, 0, {0, 9, 0, 2, 0, 0, 0, 0}, NO_MUSIC, OBJECTS_103, ENEMIES_103};

// clang-format on

constexpr RoomDefinition ROOMS[] = {ROOM_0, ROOM_1, ROOM_2, ROOM_3, ROOM_101, ROOM_103};

}  // namespace

std::span<const RoomDefinition> february_rooms() { return ROOMS; }
