// The rooms of March (3月, chapter 3): stages 4 to 7 and their further rooms.
#include "core/assets.h"
#include "play/room_table.h"

namespace {

// clang-format off

// 4: an open room: jump onto a グラビール to fall up through the orbs of one column to the ceiling,
// walk it to the ceiling orb, flip back down through another column; a rock lifts vu to the last.
constexpr ObjectPlacement OBJECTS_4[] = {
    gate(0, 600, 370), orb(1, 80, 255), orb(2, 260, 230), orb(3, 260, 120), orb(4, 420, 15),
    orb(5, 560, 220),
};
constexpr RoomDefinition ROOM_4 = {
    4, {50, 50}, {100, 100}, 5, {0, 0, 0, 3, 4, 0, 0, 0}, SOUND_SAFE_MUSIC, OBJECTS_4, {}};

// 5: a ランチャード fires a solid stream across the middle of the room: a スウジ set in it swallows
// the stream, and two footings lift vu through where it flowed to the ledges above.
constexpr ObjectPlacement OBJECTS_5[] = {
    gate(90, 455, 80), orb(1, 50, 150), orb(2, 460, 300), orb(3, 250, 85),
    block(10, 580, 255, 60, 25), block(11, 0, 180, 280, 25), block(12, 380, 120, 150, 25),
};
constexpr EnemyPlacement ENEMIES_5[] = {{0, ENEMY_LAUNCHARD, 5000, 610, 230}};
constexpr RoomDefinition ROOM_5 = {
    5, {50, 350}, {50, 350}, 3, {5, 0, 3, 0, 0, 0, 0, 0}, SOUND_STAGE_MUSIC, OBJECTS_5, ENEMIES_5};

// 6: the flames lie against the bolt, so no single element crosses both: fire for the orb in the
// flames, a footing in them to jump the bolt, and the pool, reached from a second footing, as a
// lift up to the gate. ビリガー,
// ghosts, shields, rocks and グラビール are red herrings; the ショットン are too slow for a moving vu.
constexpr ObjectPlacement OBJECTS_6[] = {
    block(10, 430, 120, 110, 25), block(11, 0, 250, 120, 25),
    thunder(12, 400, 308, 30, 100),
    fire(13, 300, 383, 100, 25),
    water(14, 560, 200, 90),
    orb(20, 350, 392), orb(21, 415, 235), orb(22, 560, 200),
    gate(90, 500, 80),
};
constexpr EnemyPlacement ENEMIES_6[] = {
    {0, ENEMY_SHOTTON, 100, 40, 225}, {1, ENEMY_SHOTTON, 100, 95, 225},
};
constexpr RoomDefinition ROOM_6 = {
    6, {25, 375}, {25, 375}, 3, {2, 2, 2, 2, 2, 2, 2, 2}, SOUND_STAGE_MUSIC, OBJECTS_6, ENEMIES_6};

// 7: グロウ shells the room from the right, its shells bursting into grains at the left wall: vu
// builds footing up to three high orbs, above the band of the shells, and comes down to the gate.
// The rocks are a red herring: they drop back into the band, where footing stays put.
constexpr ObjectPlacement OBJECTS_7[] = {
    orb(1, 80, 60), orb(2, 320, 40), orb(3, 600, 90),
    gate(90, 330, 370),
};
constexpr EnemyPlacement ENEMIES_7[] = {{0, BOSS_GUROU, 2000, 560, 220, {.aux1 = 1.75, .aux2 = -80}}};
constexpr RoomDefinition ROOM_7 = {
    7, {50, 350}, {100, 100}, 3, {8, 0, 0, 8, 0, 0, 0, 0}, SOUND_BOSS_MUSIC, OBJECTS_7, ENEMIES_7};

// 105: blocks that move while stood on: the lift rises through two orbs to a row of blocks that
// sink under vu, each an orb's hop below the last; from the lowest a zigzag of three アシバ climbs
// to the orb under the ceiling. スウジ and アマモリ are red herrings: nothing here shoots or drowns.
constexpr ObjectPlacement OBJECTS_105[] = {
    arrow(10, 40, 340, 60, 20, -3), arrow(11, 130, 170, 60, 20, 1), arrow(12, 230, 200, 60, 20, 1),
    arrow(13, 330, 230, 60, 20, 1), arrow(14, 430, 260, 60, 20, 1), arrow(15, 150, 320, 60, 20, 1),
    arrow(16, 270, 345, 60, 20, 1), arrow(17, 390, 370, 60, 20, 1),
    swing(18, 150, 60, 60, 20, 2),
    orb(20, 70, 250), orb(21, 70, 140), orb(22, 260, 170), orb(23, 460, 220), orb(24, 578, 18),
    gate(90, 615, 375),
};
constexpr RoomDefinition ROOM_105 = {
    105, {25, 380}, {25, 380}, 5, {4, 0, 2, 0, 0, 0, 0, 3}, NO_MUSIC, OBJECTS_105, {}};

// 107: グロウ sweeps the floor with shells that leave the room before they burst, and swordsmen
// hold the floor behind it: while four ghosts wear it down, vu climbs two footings to a perch above
// the sweep instead of jumping shell after shell.
constexpr EnemyPlacement ENEMIES_107[] = {
    {0, ENEMY_IKARUKENSHI, 100, 520, 385}, {1, ENEMY_IKARUKENSHI, 100, 585, 385},
    {2, ENEMY_IKARUKENSHI, 100, 630, 320}, {3, ENEMY_IKARUKENSHI, 100, 90, 190},
    {4, ENEMY_IKARUKENSHI, 100, 300, 215}, {10, BOSS_GUROU, 2000, 470, 360, {.aux1 = 1.75}},
};
constexpr RoomDefinition ROOM_107 = {
    107, {50, 350}, {100, 100}, 0, {7, 4, 0, 0, 0, 0, 0, 0}, NO_MUSIC, {}, ENEMIES_107};

// clang-format on

constexpr RoomDefinition ROOMS[] = {ROOM_4, ROOM_5, ROOM_6, ROOM_7, ROOM_105, ROOM_107};

}  // namespace

std::span<const RoomDefinition> march_rooms() {
    return ROOMS;
}
