// The rooms of January (1月, chapter 1): stages 48 to 51 and their further rooms.
#include "core/assets.h"
#include "play/room_table.h"

namespace {

// clang-format off

// 48: no nuika at all, and 死神ゴッド rising after vu from below. She hops a row of arrow steps
// that sink under her feet, waits on the slow lift in the far corner until it carries her up to
// the orb, and drops to the gate under it while the reaper is still on its way.
constexpr ObjectPlacement OBJECTS_48[] = {
    gate(0, 610, 370), orb(1, 605, 60),
    arrow(10, 0, 110, 110, 25, 1), arrow(11, 150, 150, 90, 25, 1), arrow(12, 280, 150, 90, 25, 1),
    arrow(13, 410, 150, 90, 25, 1), arrow(14, 520, 330, 90, 25, -3), arrow(15, 300, 300, 120, 25, 3),
    arrow(16, 100, 300, 120, 25, -3), arrow(17, 20, 220, 100, 25, 1),
};
constexpr EnemyPlacement ENEMIES_48[] = {{0, BOSS_SHINIGAMI_GOD, 4444, 150, 330}};
constexpr RoomDefinition ROOM_48 = {
    48, {50, 50}, {100, 100}, 1, {0, 0, 0, 0, 0, 0, 0, 0}, SOUND_STAGE_MUSIC, OBJECTS_48, ENEMIES_48};

// 49: out along the floor and back along the ceiling. vu crosses the fire pits with fire from a
// ファイアール, steps from a ロック over the lightning, lands on a グラビール and falls up the
// chimney, takes water from an アマモリ hung in it, and walks home upside down through the
// pools under the ceiling. ゴーストタン and スウジ are red herrings: nothing here fights.
constexpr ObjectPlacement OBJECTS_49[] = {
    // the road out, along the floor
    block(10, 0, 60, 110, 20), block(11, 0, 378, 170, 30), fire(19, 170, 378, 100, 30), orb(1, 220, 395),
    block(12, 270, 378, 90, 30), thunder(22, 335, 278, 25, 100), fire(20, 360, 378, 100, 30),
    orb(2, 410, 395), block(14, 460, 378, 65, 30), fire(21, 525, 378, 100, 30), orb(3, 545, 395),
    block(15, 625, 378, 25, 30), thunder(23, 615, 0, 25, 100),
    // the road home, under the ceiling
    block(13, 520, 0, 30, 20), block(17, 425, 0, 25, 30), water(24, 380, 30, 40), orb(4, 380, 14),
    block(16, 280, 0, 40, 40), water(25, 180, 30, 40), orb(5, 180, 14), block(18, 110, 0, 30, 30),
    gate(0, 40, 30),
};
constexpr RoomDefinition ROOM_49 = {
    49, {25, 25}, {25, 25}, 5, {0, 1, 3, 1, 1, 1, 0, 1}, SOUND_STAGE_MUSIC, OBJECTS_49, {}};

// 50: アガナサク in two shapes, asleep at first, then attacking together and bringing the water
// drops down twice as fast. The one with 15000000 hit points cannot be worn out: vu sets nine
// ゴーストタン on the other, hangs seven スウジ over her corner against the shells and rings, and
// lays a ファイアール and an アマモリ on the floor to take fire against the flames or water against
// the drops as the attacks change. アシバ, ロック and グラビール are red herrings (footing only lifts
// her into the shells), and so is ビリガー: the bolts fall where she can see them and step aside.
constexpr ObjectPlacement OBJECTS_50[] = {
    water(0, 320, -50, 30), water(1, 120, -50, 30), water(2, 520, -50, 30), water(3, 260, -150, 30),
    water(4, 60, -150, 30), water(5, 460, -150, 30), water(6, 400, -250, 30), water(7, 200, -250, 30),
    water(8, 600, -250, 30), water(9, 280, -350, 30), water(10, 80, -350, 30), water(11, 480, -350, 30),
};
constexpr EnemyPlacement ENEMIES_50[] = {
    {0, BOSS_AGANASAKU, 15000, 330, 130}, {1, BOSS_AGANASAKU, 15000000, 540, 260},
};
constexpr RoomDefinition ROOM_50 = {
    50, {25, 350}, {100, 100}, 0, {9, 9, 9, 9, 9, 9, 9, 9}, SOUND_BOSS_MUSIC, OBJECTS_50, ENEMIES_50};

// 51: the last boss 裏vu, sending every enemy's attack in turn, and the lake it raises from below
// the screen. Nine ゴーストタン drain it only slowly, so vu must live through all of it: スウジ hung
// over her corner against its shells (and again when its pushes carry them off), fire from a
// ファイアール against its flames, and water from an アマモリ before the lake floods the floor.
// アシバ and ロック are red herrings: the lake rises over any footing.
constexpr ObjectPlacement OBJECTS_51[] = {
    lake(0, 500),
};
constexpr EnemyPlacement ENEMIES_51[] = {{10, BOSS_URAVU, 50000, 320, 150, {.param3 = 1}}};
constexpr RoomDefinition ROOM_51 = {
    51, {50, 50}, {100, 100}, 0, {9, 9, 9, 9, 9, 9, 9, 9}, SOUND_LAST_BOSS_MUSIC, OBJECTS_51, ENEMIES_51};

// clang-format on

constexpr RoomDefinition ROOMS[] = {ROOM_48, ROOM_49, ROOM_50, ROOM_51};

}  // namespace

std::span<const RoomDefinition> january_rooms() {
    return ROOMS;
}
