// The rooms of May (5月, chapter 5): stages 13 to 16 and their further rooms.
#include "core/assets.h"
#include "play/room_table.h"

namespace {

// clang-format off

// 13: three cannons fire unbroken rows of shells to the right; vu plugs the two rows that cross the
// whole room with shields at their muzzles and slips past the middle row behind its cannon on a lift,
// for an orb by the floor, one on a lift between the rows and one high on the right, then the gate.
// The ファイアール is a red herring: no flame burns here.
constexpr ObjectPlacement OBJECTS_13[] = {
    block(10, 0, 60, 100, 25), block(11, 150, 205, 70, 25), block(12, 260, 205, 100, 25),
    block(13, 400, 205, 80, 25), block(14, 520, 205, 120, 25), block(15, 290, 60, 60, 20),
    block(16, 545, 95, 95, 20),
    swing(17, 112, 355, 36, 20, -2), swing(18, 480, 190, 40, 20, -2), swing(19, 300, 300, 60, 20, 1),
    orb(20, 30, 390), orb(21, 330, 290), orb(22, 600, 65),
    gate(90, 600, 175),
};
constexpr EnemyPlacement ENEMIES_13[] = {
    {0, ENEMY_LAUNCHARD, 5000, 40, 350, {.param1 = 2}}, {1, ENEMY_LAUNCHARD, 5000, 240, 250, {.param1 = 2}},
    {2, ENEMY_UCHIAI, 500, 600, 380}, {3, ENEMY_LAUNCHARD, 5000, 40, 130, {.param1 = 2}},
};
constexpr RoomDefinition ROOM_13 = {
    13, {25, 40}, {25, 40}, 3, {3, 0, 2, 0, 0, 1, 0, 0}, SOUND_STAGE_MUSIC, OBJECTS_13, ENEMIES_13};

// 14: the water drops are a stair over the flames: wearing water, vu swims from drop to drop, but
// the way back up from the floor and the way under the hanging bolt to the gate are footing she
// sets. The ファイアール and the ビリガー are red herrings: any other element drowns her.
constexpr ObjectPlacement OBJECTS_14[] = {
    block(10, 0, 240, 120, 25), block(11, 540, 100, 100, 25),
    fire(12, 120, 383, 100, 25), fire(13, 220, 383, 100, 25),
    water(14, 180, 300, 60), water(15, 300, 200, 60), water(16, 420, 120, 60),
    thunder(17, 330, 308, 25, 100), thunder(18, 500, -10, 25, 90),
    orb(20, 180, 285), orb(21, 300, 185), orb(22, 420, 105), orb(23, 420, 25), orb(24, 600, 392),
    gate(90, 590, 70),
};
constexpr RoomDefinition ROOM_14 = {
    14, {25, 225}, {400, 265}, 5, {3, 0, 0, 0, 0, 1, 1, 1}, SOUND_STAGE_MUSIC, OBJECTS_14, {}};

// 15: ハコマスター in the corner sends three homing ice up every 301 frames, and vu keeps ahead
// of it. Two ロック on her shelf are the steps to the high orb and the leap through the orb between
// the shelves; the third orb lies on the floor, and the way out is over a wall, up a stair of four
// ロック that stack where they fall.
constexpr ObjectPlacement OBJECTS_15[] = {
    gate(0, 600, 370), orb(1, 85, 55), orb(2, 165, 60), orb(3, 230, 385),
    block(10, 0, 230, 120, 25), block(11, 430, 170, 30, 238), block(12, 220, 110, 110, 25),
};
constexpr EnemyPlacement ENEMIES_15[] = {{0, ENEMY_HAKOMASTER, 2000, 150, 375, {.param1 = 1}}};
constexpr RoomDefinition ROOM_15 = {
    15, {50, 50}, {50, 50}, 3, {0, 0, 0, 6, 0, 0, 0, 0}, SOUND_STAGE_MUSIC, OBJECTS_15, ENEMIES_15};

// 16: ガーゴイル's knife sweeps the upper room every 399 frames; only the floor and the low
// steps lie under it. vu climbs to the three orbs on the high shelves and over the wall, with
// アシバ where a step is missing, between sweeps, and is back down before each knife passes. The
// ロック and the グラビール are red herrings.
constexpr ObjectPlacement OBJECTS_16[] = {
    gate(0, 595, 375), orb(1, 230, 50), orb(2, 320, 170), orb(3, 470, 60),
    block(10, 0, 140, 100, 25), block(11, 300, 240, 40, 168), block(12, 420, 140, 100, 25),
    block(13, 130, 320, 70, 25), block(14, 440, 320, 70, 25),
};
constexpr EnemyPlacement ENEMIES_16[] = {{0, BOSS_GARGOYLE, 2000, 610, 160}};
constexpr RoomDefinition ROOM_16 = {
    16, {25, 25}, {100, 100}, 3, {7, 0, 0, 4, 1, 0, 0, 0}, SOUND_BOSS_MUSIC, OBJECTS_16, ENEMIES_16};

// 114: a gear that crawls after vu wherever she goes: she drops rocks into steps beside the middle
// shelf, fetches the orb under the start, lures the gear in under the shelf, leaps over it through
// the shelf's orb, then onto the wall and off it through the high orb, down to the gate.
constexpr ObjectPlacement OBJECTS_114[] = {
    block(10, 0, 80, 110, 25), block(11, 230, 260, 140, 20), block(12, 410, 230, 30, 178),
    orb(20, 30, 390), orb(21, 284, 222), orb(22, 470, 140),
    gate(90, 590, 370),
};
constexpr EnemyPlacement ENEMIES_114[] = {{0, ENEMY_HAGURUMAN, 1000, 600, 380}};
constexpr RoomDefinition ROOM_114 = {
    114, {50, 50}, {50, 50}, 3, {0, 0, 0, 9, 0, 0, 0, 0}, NO_MUSIC, OBJECTS_114, ENEMIES_114};

// 116: ガーゴイル sits on the floor, so its knife sweeps everything but the strip under the
// ceiling; two ウチアイ on the high ledges fire at vu. She sets her four ゴーストタン on the boss,
// drops onto a グラビール to stand on the ceiling while the knife passes, and dodges the volleys
// along it until the boss is worn out.
constexpr ObjectPlacement OBJECTS_116[] = {
    block(10, 40, 165, 120, 25), block(11, 280, 165, 120, 25), block(12, 430, 280, 25, 128),
    arrow(13, 0, 358, 100, 25, 1),
};
constexpr EnemyPlacement ENEMIES_116[] = {
    {0, ENEMY_UCHIAI, 500, 100, 140}, {1, ENEMY_UCHIAI, 500, 340, 140}, {2, BOSS_GARGOYLE, 2000, 560, 320},
};
constexpr RoomDefinition ROOM_116 = {
    116, {50, 350}, {100, 100}, 0, {0, 4, 0, 0, 2, 0, 0, 0}, NO_MUSIC, OBJECTS_116, ENEMIES_116};

// clang-format on

constexpr RoomDefinition ROOMS[] = {ROOM_13, ROOM_14, ROOM_15, ROOM_16, ROOM_114, ROOM_116};

}  // namespace

std::span<const RoomDefinition> may_rooms() {
    return ROOMS;
}
