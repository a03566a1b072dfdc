// The rooms of January (1月, chapter 1): stages 48 to 51 and their further rooms.
#include "core/assets.h"
#include "play/room_table.h"

namespace {

// clang-format off

// 48: no nuika at all, and 死神ゴッド climbing after vu from below: she must lure it up before
// she can pass beneath it. She hops the row of arrow steps that sink under her feet to the last
// one at the far end and waits there, sinking, until the reaper is near; then she drops to the
// orb in the corner, runs back along the floor beneath it, and rides the lift by the far wall up
// to the first step and the gate above it.
constexpr ObjectPlacement OBJECTS_48[] = {
    gate(0, 30, 30), orb(1, 620, 392),
    arrow(10, 0, 110, 110, 25, 1), arrow(11, 150, 150, 90, 25, 1), arrow(12, 280, 150, 90, 25, 1),
    arrow(13, 410, 150, 90, 25, 1), arrow(14, 540, 150, 90, 25, 1), arrow(15, 300, 300, 120, 25, 3),
    arrow(16, 60, 330, 100, 25, -3), arrow(17, 180, 220, 100, 25, 1),
};
constexpr EnemyPlacement ENEMIES_48[] = {{0, BOSS_SHINIGAMI_GOD, 4444, 150, 330}};
constexpr RoomDefinition ROOM_48 = {
    48, {50, 50}, {100, 100}, 1, {0, 0, 0, 0, 0, 0, 0, 0}, SOUND_STAGE_MUSIC, OBJECTS_48, ENEMIES_48};

// 49: a hub between two wings, and one element at a time: water for the pools on the left, out
// of which vu swims up to an orb and back onto the hub; fire for the pit on the right, whose only
// way out is up, by a グラビール at its far end. The ロック she sets in the pit past the lightning
// falls up after her and is the step from which she jumps past it to the last orb and the gate.
// ゴーストタン and スウジ are red herrings: nothing here fights.
constexpr ObjectPlacement OBJECTS_49[] = {
    // the ledge, the hub, and the shelf over the pit
    block(10, 0, 170, 200, 20), block(11, 240, 290, 160, 118), block(12, 355, 170, 145, 20),
    // the pools on the left, the pit on the right
    water(24, 60, 370, 60), orb(1, 60, 250), water(25, 180, 370, 60), orb(2, 180, 395),
    fire(19, 420, 378, 100, 30), orb(3, 460, 395), fire(20, 520, 378, 100, 30), orb(4, 510, 395),
    // the ceiling above the shelf, fenced by the lightning
    thunder(22, 330, 0, 25, 100), thunder(23, 500, 0, 25, 100),
    fire(21, 375, 0, 100, 25), orb(5, 425, 12), gate(0, 390, 35),
    block(13, 70, 0, 25, 20), block(14, 140, 0, 25, 20), block(15, 210, 0, 25, 20),
    block(16, 280, 0, 25, 20), block(17, 0, 280, 25, 20), block(18, 360, 0, 25, 20),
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
// over her corner against its shells (and again when its pushes carry them off), water from an
// アマモリ before the lake floods the floor, and fire from a ファイアール if she would rather not
// hop over its flames. Red herrings: アシバ and ロック (the lake rises over any footing), ビリガー
// (its bolts fall where she stood, and she steps aside) and グラビール (the ceiling is no safer).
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
