// The rooms of November (11月, chapter 11): stages 39 to 42 and their further rooms.
#include "core/assets.h"
#include "play/room_table.h"

namespace {

// clang-format off

// 39: another dimension. コルフィ sleeps in the corner under the start, where the way down
// passes: ゴーストタン round it before it stirs, or it finds her on the step. Water for the
// pool's orb, thunder for the lift through the bars, fire among the flame strips, and the one
// グラビール up to the last orb on the ceiling. Upside down the ledge she started on is a
// footing, with the gate and flames under it: the water hanging from the ceiling on the way back
// washes off her fire, so a second アマモリ before it and a second ファイアール after it, set
// where the way turns down. The アシバ are a red herring.
constexpr ObjectPlacement OBJECTS_39[] = {
    gate(0, 40, 120),                                             // under the ledge she starts on
    block(10, 0, 75, 120, 20),                                    // where she starts
    block(11, 140, 190, 150, 20), block(12, 330, 120, 25, 200),   // a shelf, the wall
    block(13, 480, 170, 160, 20),                                 // under the flames
    block(14, 350, 120, 60, 20), block(15, 60, 215, 80, 20), block(16, 560, 330, 80, 20),
    block(17, 200, 280, 60, 20),
    arrow(18, 400, 383, 80, 25, -3),                              // the lift
    arrow(19, 560, 270, 80, 20, 3), arrow(20, 150, 330, 50, 20, 1), arrow(21, 420, 60, 60, 20, -1),
    thunder(22, 425, 160, 30, 100), thunder(23, 500, 310, 25, 90),
    fire(24, 480, 145, 100, 25), fire(25, 540, 80, 100, 25), fire(26, 20, 95, 100, 30),
    water(27, 60, 345, 50), water(28, 140, 395, 25), water(29, 290, 0, 30),
    water(30, 600, 390, 25), water(31, 230, 150, 25),
    orb(32, 60, 392), orb(33, 440, 240), orb(34, 600, 125), orb(35, 530, 20),  // drawn over the rest
};
constexpr EnemyPlacement ENEMIES_39[] = {{0, ENEMY_KORUFI, 100, 25, 190}};
constexpr RoomDefinition ROOM_39 = {
    39, {25, 25}, {25, 25}, 4, {2, 3, 0, 0, 1, 2, 1, 2}, SOUND_STAGE_MUSIC, OBJECTS_39, ENEMIES_39};

// 40: the monsters' road. Three コルフィ nest under the ledge she starts on: a column of
// ゴーストタン there before they stir. Then two flues side by side, down one and, after the
// one グラビール, up the other: the fire crosses both and the thunder stands in each, so the
// fire and thunder givers hang across the wall between them, worn falling and again rising;
// thunder, worn last, lets her by the bar that hangs before the gate.
constexpr ObjectPlacement OBJECTS_40[] = {
    gate(0, 40, 40),
    block(10, 130, 60, 295, 20), block(13, 425, 60, 25, 348),   // where she starts, the shaft's wall
    block(11, 485, 30, 25, 290), block(12, 535, 40, 25, 368),   // between the flues, beyond them
    block(14, 450, 350, 65, 20),                                // the sill at the bottom of the way down
    block(15, 0, 220, 120, 20), block(16, 180, 300, 100, 20),   // ledges among the monsters
    thunder(17, 452, 118, 30, 100), thunder(18, 510, 0, 25, 100), fire(20, 450, 250, 100, 25),
    water(24, 467, 345, 25),
    thunder(19, 95, 0, 30, 100),                                // hung before the gate
    fire(21, 300, 383, 100, 25), fire(22, 100, 383, 100, 25), fire(23, 200, 383, 100, 25),
    water(25, 380, 340, 25), water(26, 150, 150, 25), water(27, 300, 200, 30),
    orb(28, 472, 170), orb(29, 472, 300), orb(30, 526, 350), orb(31, 524, 180), orb(32, 300, 15),
    orb(33, 80, 15),
};
constexpr EnemyPlacement ENEMIES_40[] = {
    {0, ENEMY_KORUFI, 100, 160, 165}, {1, ENEMY_KORUFI, 100, 175, 175}, {2, ENEMY_KORUFI, 100, 190, 165},
};
constexpr RoomDefinition ROOM_40 = {
    40, {175, 25}, {175, 25}, 6, {0, 9, 0, 0, 1, 1, 1, 1}, SOUND_STAGE_MUSIC, OBJECTS_40, ENEMIES_40};

// 41: after the water is gone the floor burns from wall to wall, thunder stands in it and hangs
// over it, and the last bubbles float in the way; no element to wear, only アシバ and ロック to
// build a way across to three orbs and an island, and a second stair from the island up under
// the hanging thunder to the gate in the top corner.
constexpr ObjectPlacement OBJECTS_41[] = {
    gate(0, 620, 60),
    block(10, 0, 90, 90, 20), block(11, 230, 125, 60, 20), block(12, 525, 330, 115, 20),
    fire(13, 0, 383, 100, 25), fire(14, 100, 383, 100, 25), fire(15, 200, 383, 100, 25),  // the floor
    fire(16, 300, 383, 100, 25), fire(17, 400, 383, 100, 25), fire(18, 500, 383, 100, 25),
    fire(19, 540, 378, 100, 30), fire(20, 210, 100, 100, 25), fire(21, 120, 20, 100, 25),
    thunder(22, 160, 308, 30, 100), thunder(23, 330, 308, 30, 100), thunder(24, 480, 318, 30, 90),
    thunder(25, 280, 0, 25, 100), thunder(26, 420, 0, 25, 100), thunder(27, 560, 0, 25, 90),
    water(28, 100, 270, 25), water(29, 250, 200, 30), water(30, 300, 260, 25), water(31, 625, 190, 25),
    water(32, 40, 330, 25), water(33, 320, 130, 25), water(34, 470, 120, 25), water(35, 25, 200, 25),
    orb(36, 225, 356), orb(37, 380, 110), orb(38, 505, 270),
};
constexpr RoomDefinition ROOM_41 = {
    41, {25, 25}, {25, 380}, 3, {9, 0, 0, 9, 0, 0, 0, 0}, SOUND_STAGE_MUSIC, OBJECTS_41, {}};

// 42: the greatest enemy. A スウジ set over コルフィゼータ's muzzle swallows every volley as it
// leaves; the two コルフィ roam the left, where the floor only passes, and can never cross x 400.
// On the right a pool: a tower of ロック stands out of it, and a stair of アシバ climbs past the
// hanging waters to the orbs and the gate. ファイアール and ビリガー are red herrings: nothing
// here burns or strikes once the gun is capped.
constexpr ObjectPlacement OBJECTS_42[] = {
    gate(0, 612, 40), orb(1, 372, 398), orb(2, 632, 175), orb(3, 545, 95), orb(4, 590, 48),
    water(10, 600, 400, 60),                                      // the pool
    water(11, 470, 150, 25), water(12, 620, 330, 25),             // hanging over the climb
};
constexpr EnemyPlacement ENEMIES_42[] = {
    {0, ENEMY_KORUFI, 100, 25, 30}, {1, ENEMY_KORUFI, 100, 90, 30},
    {2, BOSS_KORUFI_ZETA, 10000, 250, 230},
};
constexpr RoomDefinition ROOM_42 = {
    42, {25, 350}, {100, 100}, 4, {9, 0, 9, 9, 0, 9, 9, 0}, SOUND_BOSS_MUSIC, OBJECTS_42, ENEMIES_42};

// 142: floor and ceiling each blocked by water in turn; with only グラビール vu falls up and down
// past them, an orb on each stretch, while コルフィゼータ's volleys sweep the middle.
constexpr ObjectPlacement OBJECTS_142[] = {
    gate(0, 605, 370), orb(1, 150, 16), orb(2, 235, 16), orb(3, 380, 392), orb(4, 575, 16),
    water(10, 180, 400, 60),                                      // on the floor
    water(11, 370, 10, 60),                                       // hanging from the ceiling
    water(12, 530, 400, 40),                                      // on the floor again
};
constexpr EnemyPlacement ENEMIES_142[] = {{0, BOSS_KORUFI_ZETA, 10000, 400, 250}};
constexpr RoomDefinition ROOM_142 = {
    142, {25, 350}, {100, 100}, 4, {0, 0, 0, 0, 9, 0, 0, 0}, NO_MUSIC, OBJECTS_142, ENEMIES_142};

// 242: the fight. Three コルフィ nest beside コルフィゼータ: nine ゴーストタン set in the nest kill
// them before they stir and wear the boss down from there. Three waters heaped into one pool
// lift her like a spring (with an アマモリ on her, or they drown her): she waits by it while a
// volley takes aim, and rises out of its way when it flies.
constexpr ObjectPlacement OBJECTS_242[] = {
    water(10, 600, 300, 100), water(11, 610, 300, 100), water(12, 620, 300, 100),  // one pool
};
constexpr EnemyPlacement ENEMIES_242[] = {
    {0, ENEMY_KORUFI, 100, 111, 250}, {1, ENEMY_KORUFI, 100, 119, 250}, {2, ENEMY_KORUFI, 100, 115, 258},
    {3, BOSS_KORUFI_ZETA, 12000, 50, 120},
};
constexpr RoomDefinition ROOM_242 = {
    242, {25, 350}, {100, 100}, 0, {0, 9, 0, 0, 0, 0, 0, 9}, NO_MUSIC, OBJECTS_242, ENEMIES_242};

// clang-format on

constexpr RoomDefinition ROOMS[] = {ROOM_39, ROOM_40, ROOM_41, ROOM_42, ROOM_142, ROOM_242};

}  // namespace

std::span<const RoomDefinition> november_rooms() {
    return ROOMS;
}
