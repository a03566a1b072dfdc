// The rooms of May (5月, chapter 5): stages 13 to 16 and their further rooms.
#include "play/room_table.h"

#include "app/assets.h"

namespace {

// clang-format off

// 13: three orbs among seven blocks and three swinging blocks, watched by ランチャード ×3 and
// ウチアイ; tools アシバ, スウジ, ファイアール.
constexpr ObjectPlacement OBJECTS_13[] = {
    gate(0, 200, 370), orb(1, 330, 290), orb(2, 350, 210), orb(3, 500, 40),
    block(10, 140, 240, 120, 30), block(11, 390, 80, 150, 30), block(12, 20, 210, 50, 150),
    block(13, 270, 340, 200, 30), block(14, 400, 200, 120, 30), block(15, 570, 100, 40, 120),
    block(16, 160, 100, 150, 30),
    swing(17, 490, 310, 120, 25, 1), swing(18, 160, 140, 150, 25, 1), swing(19, 0, 90, 150, 25, 1),
};
constexpr EnemyPlacement ENEMIES_13[] = {
    {0, ENEMY_LAUNCHARD, 5000, 120, 375, {.param1 = 2}},
    {1, ENEMY_LAUNCHARD, 5000, 130, 310, {.param1 = 2}}, {2, ENEMY_UCHIAI, 500, 320, 50},
    {3, ENEMY_LAUNCHARD, 5000, 250, 40, {.param1 = 2}},
};
constexpr RoomDefinition ROOM_13 = {
    13, {25, 40}, {25, 40}, 3, {3, 0, 2, 0, 0, 1, 0, 0}, SOUND_STAGE_MUSIC, OBJECTS_13, ENEMIES_13};

// 14: five orbs among two blocks, three waters, two fires and two thunders; tools アシバ,
// ファイアール, ビリガー, アマモリ.
constexpr ObjectPlacement OBJECTS_14[] = {
    gate(0, 260, 370), orb(1, 360, 100), orb(2, 280, 70), orb(3, 370, 50), orb(4, 450, 30),
    orb(5, 590, 200),
    block(10, 350, 220, 80, 25), block(11, 450, 290, 160, 25),
    thunder(12, 330, 308, 25, 100), thunder(13, 70, 0, 25, 90),
    fire(14, 500, 378, 100, 30), fire(15, 100, 378, 100, 30),
    water(16, 200, 250, 40), water(17, 510, 170, 40), water(18, 580, 50, 40),
};
constexpr RoomDefinition ROOM_14 = {
    14, {25, 225}, {400, 265}, 5, {3, 0, 0, 0, 0, 1, 1, 1}, SOUND_STAGE_MUSIC, OBJECTS_14, {}};

// 15: ハコマスター in the corner sends three homing ice up every 301 frames, and vu keeps ahead
// of it. A ロック on her shelf is the step to the high orb and the middle shelf; the third orb lies
// on the floor below, and the way out to the gate is over a wall, on two stacked ロック.
constexpr ObjectPlacement OBJECTS_15[] = {
    gate(0, 600, 370), orb(1, 85, 100), orb(2, 275, 60), orb(3, 345, 385),
    block(10, 0, 230, 120, 25), block(11, 430, 240, 30, 168), block(12, 220, 110, 110, 25),
};
constexpr EnemyPlacement ENEMIES_15[] = {{0, ENEMY_HAKOMASTER, 2000, 150, 375, {.param1 = 1}}};
constexpr RoomDefinition ROOM_15 = {
    15, {50, 50}, {50, 50}, 3, {0, 0, 0, 6, 0, 0, 0, 0}, SOUND_STAGE_MUSIC, OBJECTS_15, ENEMIES_15};

// 16: ガーゴイル's knife sweeps the upper room every 399 frames; only the floor and the low
// steps lie under it. vu climbs to the three orbs on the high shelves and over the wall, with
// アシバ where a step is missing, between sweeps, and is back down before each knife passes.
constexpr ObjectPlacement OBJECTS_16[] = {
    gate(0, 595, 375), orb(1, 230, 50), orb(2, 320, 170), orb(3, 470, 60),
    block(10, 0, 140, 100, 25), block(11, 300, 240, 40, 168), block(12, 420, 140, 100, 25),
    block(13, 130, 320, 70, 25), block(14, 440, 320, 70, 25),
};
constexpr EnemyPlacement ENEMIES_16[] = {{0, BOSS_GARGOYLE, 2000, 610, 160}};
constexpr RoomDefinition ROOM_16 = {
    16, {25, 25}, {100, 100}, 3, {7, 0, 0, 4, 1, 0, 0, 0}, SOUND_BOSS_MUSIC, OBJECTS_16, ENEMIES_16};

// 114: three orbs among three blocks, watched by ハグルマン; tools ロック.
constexpr ObjectPlacement OBJECTS_114[] = {
    gate(0, 390, 370), orb(1, 228, 380), orb(2, 120, 230), orb(3, 400, 230),
    block(10, 450, 260, 150, 30), block(11, 160, 110, 120, 30), block(12, 480, 110, 40, 120),
};
constexpr EnemyPlacement ENEMIES_114[] = {{0, ENEMY_HAGURUMAN, 1000, 530, 40}};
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

std::span<const RoomDefinition> may_rooms() { return ROOMS; }
