// The rooms of June (6月, chapter 6): stages 17 to 20 and their further rooms.
#include "core/assets.h"
#include "play/room_table.h"

namespace {

// clang-format off

// 17: two ランチャード fire from wall to wall, one line under the top floor and one under the
// middle floor: set the eight ゴーストタン round the lower one first so that they wear it down
// while vu works above, cut the upper line with the スウジ, and drop zone by zone through the
// glass, which cracks while she stands on it; the worn middle floor lets her down to the last
// orb once the lower line has fallen quiet.
constexpr ObjectPlacement OBJECTS_17[] = {
    gate(0, 420, 370), orb(1, 220, 14), orb(2, 470, 85), orb(3, 290, 140), orb(4, 70, 150),
    orb(5, 265, 390),
    glass(10, 0, 110, 440, 25, 300), glass(11, 440, 110, 200, 25, 20), glass(14, 180, 60, 80, 20, 300),
    glass(12, 0, 250, 380, 25, 100), glass(13, 380, 250, 260, 25, 100), glass(15, 30, 180, 80, 20, 200),
    glass(16, 250, 170, 80, 20, 50), glass(17, 330, 275, 25, 133, 20), glass(18, 200, 275, 25, 133, 300),
};
constexpr EnemyPlacement ENEMIES_17[] = {
    {0, ENEMY_LAUNCHARD, 5000, 20, 300, {.param1 = 2}}, {1, ENEMY_LAUNCHARD, 5000, 620, 170},
};
constexpr RoomDefinition ROOM_17 = {
    17, {100, 50}, {100, 50}, 5, {0, 8, 1, 0, 0, 0, 0, 0}, SOUND_STAGE_MUSIC, OBJECTS_17, ENEMIES_17};

// 18: the people stand guard and the rulers shoot from above: take thunder to pass the bolt by
// the start, step up with アシバ, wear down the guard in the narrow ledge with a ゴーストタン for
// the orb behind it, then cross the tower past the second bolt to the gate.
constexpr ObjectPlacement OBJECTS_18[] = {
    gate(0, 600, 190), orb(1, 262, 290), orb(2, 175, 128), orb(3, 545, 165),
    block(10, 110, 300, 170, 25), block(11, 280, 225, 360, 183), block(12, 150, 225, 130, 25),
    thunder(13, 470, 125, 30, 100), thunder(14, 70, 308, 25, 100),
};
constexpr EnemyPlacement ENEMIES_18[] = {
    {0, ENEMY_IKARUKENSHI, 100, 360, 200}, {1, ENEMY_IKARUKENSHI, 100, 215, 275},
    {2, ENEMY_IKARUKENSHI, 100, 560, 200}, {3, ENEMY_SHOTTON, 100, 40, 40},
    {4, ENEMY_SHOTTON, 100, 580, 40},
};
constexpr RoomDefinition ROOM_18 = {
    18, {25, 380}, {25, 380}, 3, {8, 4, 0, 0, 0, 2, 2, 0}, SOUND_STAGE_MUSIC, OBJECTS_18, ENEMIES_18};

// 19: two bolts hang side by side down to just above a pit of flames, too close for vu to pass
// between: she can wear only one element, so she takes thunder and drops the ロック into the
// flames to stand on inside the bolts, then climbs the right side on アシバ kept clear of the
// water. Red herrings: ファイアール and アマモリ (no element alone reaches those orbs),
// ゴーストタン and スウジ (nothing to fight).
constexpr ObjectPlacement OBJECTS_19[] = {
    water(0, 95, 375, 25), water(1, 520, 150, 25),
    gate(2, 600, 12), orb(3, 30, 392), orb(4, 265, 358), orb(5, 265, 262), orb(6, 335, 50),
    orb(7, 470, 150),
    block(10, 0, 60, 140, 25), block(11, 360, 300, 30, 108), block(12, 430, 250, 80, 20),
    block(13, 560, 40, 80, 25), block(14, 590, 65, 50, 318), block(15, 0, 200, 50, 20),
    block(16, 250, 0, 25, 100), block(17, 140, 60, 25, 20), block(18, 390, 0, 25, 60),
    fire(19, 215, 383, 100, 25), fire(20, 390, 383, 100, 25), fire(21, 490, 383, 100, 25),
    thunder(22, 235, 272, 30, 100), thunder(23, 265, 272, 30, 100),
};
constexpr RoomDefinition ROOM_19 = {
    19, {25, 25}, {25, 25}, 5, {5, 1, 3, 1, 0, 2, 1, 1}, SOUND_STAGE_MUSIC, OBJECTS_19, {}};

// 20: the steel dog charges at where vu stands every few seconds; ride the swinging blocks and
// set アシバ for the five orbs up high, stepping aside from each charge.
constexpr ObjectPlacement OBJECTS_20[] = {
    gate(0, 320, 380), orb(1, 200, 140), orb(2, 300, 20), orb(3, 490, 22), orb(4, 605, 45),
    orb(5, 40, 392),
    swing(10, 10, 100, 90, 20, 2), swing(11, 150, 330, 100, 20, -3), swing(12, 300, 250, 100, 20, -2),
    swing(13, 450, 330, 100, 20, -3), swing(14, 540, 250, 90, 20, 2), swing(15, 250, 40, 100, 20, 1),
};
constexpr EnemyPlacement ENEMIES_20[] = {{10, BOSS_HAGANEINU, 3000, 560, 60, {.aux2 = 5}}};
constexpr RoomDefinition ROOM_20 = {
    20, {50, 50}, {100, 100}, 5, {8, 0, 0, 0, 0, 0, 0, 0}, SOUND_BOSS_MUSIC, OBJECTS_20, ENEMIES_20};

// 118: the people's town under the lake: take water to dive under the lid of flames and swim the
// channel over and under the bolts for the three orbs; the way out is a bridge of アシバ from the
// lake's mouth to the gate's ledge, walked, since a jump meets the flames hanging above it.
constexpr ObjectPlacement OBJECTS_118[] = {
    lake(0, 240), gate(1, 300, 125), orb(2, 195, 390), orb(3, 375, 275), orb(4, 465, 390),
    block(10, 0, 75, 90, 25), block(11, 530, 110, 110, 25), block(12, 240, 160, 100, 25),
    fire(13, 130, 210, 100, 25), fire(14, 230, 210, 100, 25), fire(15, 330, 210, 100, 25),
    fire(16, 430, 210, 100, 25), fire(17, 0, 383, 100, 25), fire(18, 290, 383, 100, 25),
    fire(19, 540, 383, 100, 25), fire(20, 140, 160, 100, 25), fire(21, 380, 60, 100, 25),
    thunder(22, 140, 318, 30, 90), thunder(23, 240, 240, 25, 90), thunder(24, 330, 308, 30, 100),
    thunder(25, 420, 240, 25, 90), thunder(26, 505, 318, 30, 90), thunder(27, 230, 60, 25, 100),
};
constexpr RoomDefinition ROOM_118 = {
    118, {25, 25}, {25, 380}, 3, {9, 0, 0, 0, 0, 0, 0, 9}, NO_MUSIC, OBJECTS_118, {}};

// 120: the steel dog itself, charging from corner to corner past vu's ledge while five かりゅう
// guard the walls and floor; set ゴーストタン in the corners it rests in and dodge each charge.
constexpr ObjectPlacement OBJECTS_120[] = {
    block(10, 0, 100, 140, 25), block(11, 245, 200, 150, 25), block(12, 110, 300, 100, 25),
    block(13, 480, 300, 100, 25), block(14, 500, 100, 140, 25), block(15, 290, 330, 60, 78),
};
constexpr EnemyPlacement ENEMIES_120[] = {
    {0, ENEMY_KARYUU, 100, 20, 385, {.param1 = 2}}, {1, ENEMY_KARYUU, 100, 620, 385},
    {2, ENEMY_KARYUU, 100, 620, 200}, {3, ENEMY_KARYUU, 100, 190, 280}, {4, ENEMY_KARYUU, 100, 560, 280},
    {10, BOSS_HAGANEINU, 3000, 50, 220, {.aux2 = 5}},
};
constexpr RoomDefinition ROOM_120 = {
    120, {50, 50}, {100, 100}, 0, {8, 8, 0, 0, 0, 0, 0, 0}, NO_MUSIC, OBJECTS_120, ENEMIES_120};

// clang-format on

constexpr RoomDefinition ROOMS[] = {ROOM_17, ROOM_18, ROOM_19, ROOM_20, ROOM_118, ROOM_120};

}  // namespace

std::span<const RoomDefinition> june_rooms() {
    return ROOMS;
}
