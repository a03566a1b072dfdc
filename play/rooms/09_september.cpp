// The rooms of September (9月, chapter 9): stages 30 to 33 and their further rooms.
#include "play/room_table.h"

#include "app/assets.h"

namespace {

// clang-format off

// 30: complete encirclement. vu starts shut in a cell with monsters on every side: one アシバ up
// through the gap in its roof, the one ゴーストタン on the イカルケンシ that guards it; ビリガー for
// the thunder and the くもぱち of the corridor above, then ファイアール for the flames and the
// かりゅう's fire in the top corridor, back to the gate above the cell.
constexpr ObjectPlacement OBJECTS_30[] = {
    gate(0, 30, 120), orb(1, 350, 290), orb(2, 180, 170),
    block(10, 60, 300, 150, 20), block(11, 185, 320, 25, 88),     // the cell: roof and wall
    block(12, 210, 300, 260, 20),                                 // the middle corridor
    block(13, 60, 180, 350, 20),                                  // its ceiling, the top corridor
    block(14, 0, 60, 440, 20),                                    // the top corridor's ceiling
    block(15, 470, 230, 25, 178), block(16, 410, 165, 30, 20),    // the outer ring's wall, a step
    block(17, 440, 60, 25, 100),                                  // the end of the top corridor
    block(18, 0, 180, 40, 20), block(19, 540, 150, 100, 20), block(20, 540, 300, 100, 20),
    thunder(21, 260, 200, 30, 100), thunder(22, 580, 308, 30, 100),
    fire(23, 250, 155, 100, 25), fire(24, 500, 383, 100, 25), fire(25, 540, 125, 100, 25),
};
constexpr EnemyPlacement ENEMIES_30[] = {
    {0, ENEMY_IKARUKENSHI, 100, 30, 240}, {1, ENEMY_IKARUKENSHI, 100, 520, 200},
    {2, ENEMY_IKARUKENSHI, 100, 600, 100}, {3, ENEMY_IKARUKENSHI, 100, 520, 360},
    {4, ENEMY_KUMOPACHI, 100, 320, 275}, {5, ENEMY_KUMOPACHI, 100, 400, 275},
    {6, ENEMY_KUMOPACHI, 100, 600, 250}, {7, ENEMY_KARYUU, 100, 400, 120}, {8, ENEMY_KARYUU, 100, 620, 40},
    {9, ENEMY_KARYUU, 100, 80, 100, {.param1 = 2}},
};
constexpr RoomDefinition ROOM_30 = {
    30, {100, 400}, {100, 400}, 2, {8, 1, 0, 0, 0, 1, 1, 0}, SOUND_STAGE_MUSIC, OBJECTS_30, ENEMIES_30};

// 31: the road of chaos. The floor burns; vu takes the water from an アマモリ, swims up a column
// of waters and strokes from bubble to bubble under hanging thunder and over fire, neither too
// high nor too low, to the orb in the last water, then drops past the thunder to the gate.
constexpr ObjectPlacement OBJECTS_31[] = {
    gate(0, 600, 368), orb(1, 480, 135),
    water(29, 85, 345, 50), water(30, 85, 224, 55), water(31, 95, 106, 50),   // the climb
    water(32, 205, 135, 40), water(33, 297, 135, 40), water(34, 389, 135, 40), // the bubble road
    water(35, 480, 135, 40), water(36, 330, 320, 30),                          // the orb's; a lure
    fire(17, 130, 383, 100, 25), fire(18, 230, 383, 100, 25), fire(19, 330, 383, 100, 25),
    fire(20, 430, 383, 100, 25),                                                // the burning floor
    fire(21, 170, 190, 100, 25), fire(22, 290, 195, 100, 30), fire(23, 390, 195, 100, 25),
    fire(24, 0, 0, 100, 25), fire(25, 200, 280, 100, 30), fire(26, 390, 270, 100, 30),
    fire(27, 440, 330, 100, 25), fire(28, 145, 0, 100, 25),
    thunder(10, 193, 0, 25, 90), thunder(11, 285, 0, 25, 90), thunder(12, 540, 0, 30, 90),
    thunder(13, 500, 250, 30, 90), thunder(14, 155, 230, 25, 100), thunder(15, 310, 220, 25, 100),
    thunder(16, 520, 318, 25, 90),
};
constexpr RoomDefinition ROOM_31 = {
    31, {25, 380}, {25, 380}, 1, {0, 0, 0, 0, 0, 0, 0, 9}, SOUND_STAGE_MUSIC, OBJECTS_31, {}};

// 32: five orbs among nine glasses, watched by ランチャード ×2; tools ファイアール, ビリガー, アマモリ.
constexpr ObjectPlacement OBJECTS_32[] = {
    gate(0, 30, 370), orb(1, 330, 150), orb(2, 578, 380), orb(3, 60, 240), orb(4, 600, 50),
    orb(5, 148, 380),
    glass(10, 100, 250, 100, 25, 50), glass(11, 240, 230, 150, 25, 150), glass(12, 160, 150, 100, 25, 100),
    glass(13, 420, 190, 100, 25, 100), glass(14, 190, 330, 150, 25, 50), glass(15, 400, 290, 150, 25, 100),
    glass(16, 400, 100, 150, 25, 20), glass(17, 10, 130, 120, 25, 20), glass(18, 250, 80, 120, 25, 150),
};
constexpr EnemyPlacement ENEMIES_32[] = {
    {0, ENEMY_LAUNCHARD, 5000, 100, 310, {.param1 = 2}}, {1, ENEMY_LAUNCHARD, 5000, 510, 375},
};
constexpr RoomDefinition ROOM_32 = {
    32, {100, 50}, {100, 50}, 5, {0, 0, 0, 0, 0, 9, 9, 9}, SOUND_STAGE_MUSIC, OBJECTS_32, ENEMIES_32};

// 33: three orbs among five blocks, watched by リタルジオ; tools アシバ, グラビール.
constexpr ObjectPlacement OBJECTS_33[] = {
    gate(0, 300, 370), orb(1, 470, 160), orb(2, 518, 380), orb(3, 390, 370),
    block(10, 170, 150, 100, 25), block(11, 340, 280, 200, 30), block(12, 30, 260, 150, 30),
    block(13, 370, 90, 50, 150), block(14, 100, 70, 200, 30),
};
constexpr EnemyPlacement ENEMIES_33[] = {{0, BOSS_RITARUJIO, 7000, 520, 220}};
constexpr RoomDefinition ROOM_33 = {
    33, {25, 25}, {100, 100}, 3, {7, 0, 0, 0, 7, 0, 0, 0}, SOUND_BOSS_MUSIC, OBJECTS_33, ENEMIES_33};

// 133: three orbs in an open room, watched by リタルジオ; tools アシバ, ロック.
constexpr ObjectPlacement OBJECTS_133[] = {
    gate(0, 320, 370), orb(1, 98, 380), orb(2, 140, 320), orb(3, 568, 380),
};
constexpr EnemyPlacement ENEMIES_133[] = {{0, BOSS_RITARUJIO, 7000, 520, 220}};
constexpr RoomDefinition ROOM_133 = {
    133, {25, 25}, {100, 100}, 3, {5, 0, 0, 5, 0, 0, 0, 0}, NO_MUSIC, OBJECTS_133, ENEMIES_133};

// 233: the boss リタルジオ by a block; tools アシバ, ゴーストタン.
constexpr ObjectPlacement OBJECTS_233[] = {
    block(10, 270, 240, 100, 25),
};
constexpr EnemyPlacement ENEMIES_233[] = {{0, BOSS_RITARUJIO, 7000, 520, 220}};
constexpr RoomDefinition ROOM_233 = {
    233, {25, 355}, {100, 100}, 0, {7, 8, 0, 0, 0, 0, 0, 0}, NO_MUSIC, OBJECTS_233, ENEMIES_233};

// clang-format on

constexpr RoomDefinition ROOMS[] = {ROOM_30, ROOM_31, ROOM_32, ROOM_33, ROOM_133, ROOM_233};

}  // namespace

std::span<const RoomDefinition> september_rooms() { return ROOMS; }
