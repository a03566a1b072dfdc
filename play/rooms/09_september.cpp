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

// 31: an orb among eight waters, twelve fires and seven thunders; tools アマモリ.
constexpr ObjectPlacement OBJECTS_31[] = {
    gate(0, 60, 140), orb(1, 510, 30),
    thunder(10, 420, 318, 30, 90), thunder(11, 330, 308, 25, 100), thunder(12, 410, 0, 30, 90),
    thunder(13, 150, 170, 30, 90), thunder(14, 240, 0, 25, 100), thunder(15, 240, 318, 25, 90),
    thunder(16, 230, 180, 30, 90),
    fire(17, 540, 378, 100, 30), fire(18, 100, 378, 100, 30), fire(19, 450, 260, 100, 25),
    fire(20, 470, 150, 100, 25), fire(21, 270, 120, 100, 30), fire(22, 510, 80, 100, 30),
    fire(23, 110, 130, 100, 30), fire(24, 330, 260, 100, 30), fire(25, 0, 200, 100, 30),
    fire(26, 10, 290, 100, 30), fire(27, 50, 70, 100, 25), fire(28, 410, 200, 100, 25),
    water(29, 610, 300, 30), water(30, 330, 40, 30), water(31, 190, 50, 30), water(32, 615, 225, 25),
    water(33, 345, 205, 25), water(34, 525, 335, 25), water(35, 170, 310, 30), water(36, 415, 125, 25),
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

// 33: リタルジオ roars from its perch while vu crosses the room upside down: an アシバ step for
// the orb over the pit, a グラビール to fall up to the ceiling, an アシバ hung there to pass
// under the hanging wall, the high orbs and the gate on the ceiling, dodging each volley.
constexpr ObjectPlacement OBJECTS_33[] = {
    gate(0, 605, 30), orb(1, 85, 262), orb(2, 420, 4), orb(3, 442, 90),
    block(10, 180, 150, 30, 258), block(11, 330, 0, 30, 120),     // the wall from the floor, the one from the ceiling
    block(12, 490, 250, 150, 25),                                 // リタルジオ's perch
    block(13, 0, 100, 70, 20), block(14, 540, 0, 25, 70),         // the start ledge, the wall before the gate
};
constexpr EnemyPlacement ENEMIES_33[] = {{0, BOSS_RITARUJIO, 7000, 560, 170}};
constexpr RoomDefinition ROOM_33 = {
    33, {25, 25}, {100, 100}, 3, {7, 0, 0, 0, 7, 0, 0, 0}, SOUND_BOSS_MUSIC, OBJECTS_33, ENEMIES_33};

// 133: an open room under リタルジオ: the low orb by its feet first, then a stair of アシバ (or a
// pile of ロック) up past the two orbs in the air to the gate, climbed across the next volley.
constexpr ObjectPlacement OBJECTS_133[] = {
    gate(0, 250, 70), orb(1, 350, 245), orb(2, 289, 190), orb(3, 568, 396),
};
constexpr EnemyPlacement ENEMIES_133[] = {{0, BOSS_RITARUJIO, 7000, 520, 220}};
constexpr RoomDefinition ROOM_133 = {
    133, {25, 25}, {100, 100}, 3, {5, 0, 0, 5, 0, 0, 0, 0}, NO_MUSIC, OBJECTS_133, ENEMIES_133};

// 233: リタルジオ itself, worn down by eight ゴーストタン set on one spot over it; vu keeps
// crossing under it as each volley is fired, so that the shells fall behind her.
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
