// The rooms of February (2月, chapter 2): stages 0 to 3 and their further rooms.
#include "core/assets.h"
#include "play/room_table.h"

namespace {

// clang-format off

// 0: the first room: footing lifts vu onto the ledges for three orbs.
constexpr ObjectPlacement OBJECTS_0[] = {
    gate(0, 500, 300), orb(1, 80, 380), orb(2, 180, 50), orb(3, 480, 80),
    block(10, 0, 100, 200, 30), block(11, 300, 0, 50, 100), block(12, 180, 80, 30, 30),
};
constexpr RoomDefinition ROOM_0 = {
    0, {50, 50}, {100, 100}, 3, {9, 0, 0, 0, 0, 0, 0, 0}, SOUND_SAFE_MUSIC, OBJECTS_0, {}};

// 1: the first enemy. A swordsman guards the low passage to the gate, too low to jump it; a ghost
// set beside it wears it down while vu fetches the orb on the bump. The rocks are a red herring:
// only ghosts hurt enemies, and a rock in the passage is easily climbed.
constexpr ObjectPlacement OBJECTS_1[] = {
    gate(0, 600, 378), orb(1, 300, 110), orb(2, 180, 360), orb(3, 565, 392),
    block(10, 0, 120, 380, 30), block(11, 150, 370, 60, 38), block(12, 420, 325, 220, 20),
};
constexpr EnemyPlacement ENEMIES_1[] = {{0, ENEMY_IKARUKENSHI, 100, 520, 385, {.param1 = 1}}};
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

// 3: ペジョン paces the floor below; vu keeps to the high ledges and drops down for the floor orbs
// behind its back, climbing out by the low steps before it comes round again.
constexpr ObjectPlacement OBJECTS_3[] = {
    gate(0, 320, 370), orb(1, 60, 392), orb(2, 630, 392), orb(3, 320, 60), orb(4, 385, 300),
    block(10, 0, 140, 150, 25), block(11, 170, 230, 120, 20), block(12, 260, 140, 120, 20),
    block(13, 420, 230, 120, 20), block(14, 90, 320, 70, 20), block(15, 560, 320, 60, 20),
};
constexpr EnemyPlacement ENEMIES_3[] = {{0, BOSS_PEJON, 1000, 560, 320, {.param1 = 1}}};
constexpr RoomDefinition ROOM_3 = {
    3, {50, 80}, {50, 10}, 4, {0, 0, 0, 0, 0, 0, 0, 0}, SOUND_BOSS_MUSIC, OBJECTS_3, ENEMIES_3};

// 101: two swordsmen hold the low passage under a glass roof; a ghost set in the roof above each
// wears it down while vu climbs a rock and three footings, a stair in the room before the passage,
// to the orb under the ceiling, then leans on the thin glass wall at the passage's mouth until it
// gives way.
constexpr ObjectPlacement OBJECTS_101[] = {
    gate(90, 615, 378), orb(1, 220, 66), orb(2, 480, 392), orb(3, 565, 392),
    glass(10, 280, 0, 25, 350, 300), glass(11, 305, 330, 110, 20, 300), glass(12, 415, 330, 110, 20, 300),
    glass(13, 525, 330, 115, 20, 300), glass(14, 345, 350, 25, 58, 20), glass(15, 0, 150, 80, 20, 150),
};
constexpr EnemyPlacement ENEMIES_101[] = {
    {0, ENEMY_IKARUKENSHI, 100, 430, 385, {.param1 = 1}},
    {1, ENEMY_IKARUKENSHI, 100, 530, 385, {.param1 = 1}},
};
constexpr RoomDefinition ROOM_101 = {
    101, {50, 350}, {50, 50}, 3, {8, 5, 0, 8, 0, 0, 0, 0}, NO_MUSIC, OBJECTS_101, ENEMIES_101};

// 103: ペジョン walks the floor beneath three glass ledges: ghosts set in its path wear it down,
// while vu hops from ledge to ledge before the glass under her gives way. The rocks are a red
// herring: glass does not hold them, and ペジョン walks through them.
constexpr ObjectPlacement OBJECTS_103[] = {
    glass(10, 60, 200, 150, 25, 300), glass(11, 250, 160, 140, 25, 200), glass(12, 440, 200, 150, 25, 300),
};
constexpr EnemyPlacement ENEMIES_103[] = {{0, BOSS_PEJON, 1000, 520, -100, {.param1 = 1}}};
constexpr RoomDefinition ROOM_103 = {
    103, {125, 50}, {100, 100}, 0, {0, 9, 0, 2, 0, 0, 0, 0}, NO_MUSIC, OBJECTS_103, ENEMIES_103};

// clang-format on

constexpr RoomDefinition ROOMS[] = {ROOM_0, ROOM_1, ROOM_2, ROOM_3, ROOM_101, ROOM_103};

}  // namespace

std::span<const RoomDefinition> february_rooms() {
    return ROOMS;
}
