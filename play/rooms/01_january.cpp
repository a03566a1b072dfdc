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

// 49: one road with an orb in each trial: through the flames on the top road with fire from a
// ファイアール, through the pools on the middle road with water from an アマモリ (the fire is gone
// then), over the lightning on the ground by the one ロック and past the last flames, and up the
// shaft to the gate by the one グラビール.
constexpr ObjectPlacement OBJECTS_49[] = {
    gate(0, 600, 30), orb(1, 180, 110), orb(2, 350, 110), orb(3, 330, 390),
    block(10, 0, 120, 480, 25), block(11, 100, 250, 440, 25), block(12, 130, 0, 100, 40),
    block(13, 300, 0, 180, 40), block(14, 515, 120, 25, 130), block(15, 20, 340, 40, 20),
    block(16, 60, 300, 40, 20), block(17, 350, 388, 40, 20), block(18, 430, 300, 110, 20),
    fire(19, 130, 90, 100, 30), fire(20, 300, 90, 100, 30), fire(21, 410, 383, 100, 25),
    thunder(22, 250, 0, 25, 90), thunder(23, 250, 308, 25, 100),
    water(24, 420, 220, 30), water(25, 280, 220, 30), orb(26, 420, 235), orb(27, 280, 235),
};
constexpr RoomDefinition ROOM_49 = {
    49, {25, 25}, {25, 25}, 5, {0, 1, 3, 1, 1, 1, 0, 1}, SOUND_STAGE_MUSIC, OBJECTS_49, {}};

// 50: アガナサク in two shapes, sleeping and then attacking together and bringing the water drops
// down twice as fast. The one with 15000000 hit points cannot be worn out: vu turns her back on it,
// sets nine ゴーストタン on the other, lays element givers on the floor to change element as the
// attacks change, and keeps clear of the rest until that one falls.
constexpr ObjectPlacement OBJECTS_50[] = {
    water(0, 320, -50, 30), water(1, 120, -50, 30), water(2, 520, -50, 30), water(3, 260, -150, 30),
    water(4, 60, -150, 30), water(5, 460, -150, 30), water(6, 400, -250, 30), water(7, 200, -250, 30),
    water(8, 600, -250, 30), water(9, 280, -350, 30), water(10, 80, -350, 30), water(11, 480, -350, 30),
};
constexpr EnemyPlacement ENEMIES_50[] = {
    {0, BOSS_AGANASAKU, 15000, 460, 90}, {1, BOSS_AGANASAKU, 15000000, 580, 200},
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
