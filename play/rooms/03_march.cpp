// The rooms of March (3月, chapter 3): stages 4 to 7 and their further rooms.
#include "play/room_table.h"

#include "app/assets.h"

namespace {

// clang-format off

// 4: five orbs in an open room; tools ロック, グラビール.
constexpr ObjectPlacement OBJECTS_4[] = {
    gate(0, 350, 370), orb(1, 420, 330), orb(2, 280, 340), orb(3, 180, 280), orb(4, 548, 380),
    orb(5, 210, 370),
};
constexpr RoomDefinition ROOM_4 = {
    4, {50, 50}, {100, 100}, 5, {0, 0, 0, 3, 4, 0, 0, 0}, SOUND_SAFE_MUSIC, OBJECTS_4, {}};

// 5: three orbs among three blocks, watched by ランチャード; tools アシバ, スウジ.
constexpr ObjectPlacement OBJECTS_5[] = {
    gate(0, 450, 370), orb(1, 600, 30), orb(2, 200, 180), orb(3, 560, 340),
    block(10, 180, 270, 30, 100), block(11, 270, 330, 80, 25), block(12, 320, 190, 100, 25),
};
constexpr EnemyPlacement ENEMIES_5[] = {{0, ENEMY_LAUNCHARD, 5000, 540, 60}};
constexpr RoomDefinition ROOM_5 = {
    5, {50, 350}, {50, 350}, 3, {5, 0, 3, 0, 0, 0, 0, 0}, SOUND_STAGE_MUSIC, OBJECTS_5, ENEMIES_5};

// 6: three orbs among two blocks, a water, a fire and a thunder, watched by ショットン ×2; all
// eight nuika.
constexpr ObjectPlacement OBJECTS_6[] = {
    gate(0, 340, 370), orb(1, 158, 380), orb(2, 70, 260), orb(3, 140, 100),
    block(10, 150, 300, 120, 30), block(11, 40, 160, 100, 25),
    thunder(12, 520, 0, 30, 100),
    fire(13, 430, 383, 100, 25),
    water(14, 380, 190, 60),
};
constexpr EnemyPlacement ENEMIES_6[] = {
    {0, ENEMY_SHOTTON, 100, 590, 375}, {1, ENEMY_SHOTTON, 100, 240, 375},
};
constexpr RoomDefinition ROOM_6 = {
    6, {25, 375}, {25, 375}, 3, {2, 2, 2, 2, 2, 2, 2, 2}, SOUND_STAGE_MUSIC, OBJECTS_6, ENEMIES_6};

// 7: three orbs in an open room, watched by グロウ; tools アシバ, ロック.
constexpr ObjectPlacement OBJECTS_7[] = {
    gate(0, 410, 370), orb(1, 258, 380), orb(2, 130, 70), orb(3, 130, 250),
};
constexpr EnemyPlacement ENEMIES_7[] = {{0, BOSS_GUROU, 2000, 540, 300, {.aux1 = 1.75, .aux2 = -80}}};
constexpr RoomDefinition ROOM_7 = {
    7, {50, 350}, {100, 100}, 3, {8, 0, 0, 8, 0, 0, 0, 0}, SOUND_BOSS_MUSIC, OBJECTS_7, ENEMIES_7};

// 105: five orbs among a swinging block and eight arrow blocks; tools アシバ, スウジ, アマモリ.
constexpr ObjectPlacement OBJECTS_105[] = {
    gate(0, 400, 60), orb(1, 600, 30), orb(2, 370, 270), orb(3, 618, 380), orb(4, 320, 60),
    orb(5, 408, 380),
    swing(10, 250, 120, 150, 25, 1),
    arrow(11, 250, 310, 120, 25, -3), arrow(12, 460, 310, 120, 25, 3), arrow(13, 480, 100, 100, 25, -1),
    arrow(14, 150, 240, 120, 25, -3), arrow(15, 440, 200, 100, 25, 1), arrow(16, 0, 110, 150, 25, 3),
    arrow(17, 100, 340, 120, 25, 1), arrow(18, 90, 180, 120, 25, 3),
};
constexpr RoomDefinition ROOM_105 = {
    105, {25, 380}, {25, 380}, 5, {4, 0, 2, 0, 0, 0, 0, 3}, NO_MUSIC, OBJECTS_105, {}};

// 107: the boss グロウ with イカルケンシ ×5; tools アシバ, ゴーストタン.
constexpr EnemyPlacement ENEMIES_107[] = {
    {0, ENEMY_IKARUKENSHI, 100, 470, 375}, {1, ENEMY_IKARUKENSHI, 100, 350, 375},
    {2, ENEMY_IKARUKENSHI, 100, 270, 375}, {3, ENEMY_IKARUKENSHI, 100, 560, 375},
    {4, ENEMY_IKARUKENSHI, 100, 190, 375}, {10, BOSS_GUROU, 2000, 540, 300, {.aux1 = 1.75}},
};
constexpr RoomDefinition ROOM_107 = {
    107, {50, 350}, {100, 100}, 0, {7, 4, 0, 0, 0, 0, 0, 0}, NO_MUSIC, {}, ENEMIES_107};

// clang-format on

constexpr RoomDefinition ROOMS[] = {ROOM_4, ROOM_5, ROOM_6, ROOM_7, ROOM_105, ROOM_107};

}  // namespace

std::span<const RoomDefinition> march_rooms() { return ROOMS; }
