// The rooms of April (4月, chapter 4): stages 8 to 12 and their further rooms.
#include "core/assets.h"
#include "play/room_table.h"

namespace {

// clang-format off

// 8: a calm room of floating ledges and a wall: vu falls up onto the underside of the left ledge for
// its orb, walks off its end into a second flip over the wall, falls up through the right orb to
// the underside of the high ledge, and walks off it into a last flip down to the gate.
constexpr ObjectPlacement OBJECTS_8[] = {
    block(10, 60, 150, 220, 25), block(11, 290, 230, 30, 178), block(12, 400, 120, 200, 25),
    block(13, 0, 60, 50, 20), block(14, 350, 330, 40, 20), block(15, 200, 380, 60, 28),
    orb(20, 170, 190), orb(21, 500, 250),
    gate(90, 610, 370),
};
constexpr RoomDefinition ROOM_8 = {
    8, {25, 375}, {25, 375}, 2, {0, 0, 0, 0, 5, 0, 0, 0}, SOUND_SAFE_MUSIC, OBJECTS_8, {}};

// 9: vu starts shut in a box whose right wall is a bolt, with fire beyond it under a low ceiling:
// thunder lets her out and through the orb in the bolt that fills the tunnel, over rocks dropped
// into the flames (too low a ceiling to hop a gap); two footings climb onto the tunnel and up to
// the ledge of the gate, where a ghost above each swordsman has broken them. The ファイアール are a
// red herring (fire would take her thunder).
constexpr ObjectPlacement OBJECTS_9[] = {
    block(10, 230, 330, 150, 20), block(11, 230, 230, 25, 100), block(12, 230, 210, 150, 20),
    block(13, 380, 290, 200, 20), block(14, 520, 160, 120, 20),
    thunder(15, 355, 230, 25, 100), thunder(16, 470, 310, 25, 90),
    fire(17, 380, 383, 100, 25), fire(18, 480, 383, 100, 25),
    orb(20, 483, 362),
    gate(90, 600, 125),
};
constexpr EnemyPlacement ENEMIES_9[] = {
    {0, ENEMY_IKARUKENSHI, 100, 525, 135, {.param1 = 1}}, {1, ENEMY_IKARUKENSHI, 100, 625, 135},
};
constexpr RoomDefinition ROOM_9 = {
    9, {300, 300}, {300, 300}, 1, {8, 5, 0, 8, 0, 6, 6, 0}, SOUND_STAGE_MUSIC, OBJECTS_9, ENEMIES_9};

// 10: a lake below and a chain of glass ledges across it, each cracking under vu's feet, and six
// ショットン standing in two knots of three by the ceiling: one ゴーストタン set in the middle of a
// knot breaks all three before they fire, and vu waits on the sturdy first ledge until they have
// gone quiet; then she runs the chain down and back for the orbs, and two footings are the stairs
// up to the ledge of the gate. The スウジ, ファイアール and ビリガー are red herrings.
constexpr ObjectPlacement OBJECTS_10[] = {
    glass(10, 0, 80, 120, 20, 300), glass(11, 150, 190, 100, 20, 50), glass(12, 300, 230, 100, 20, 50),
    glass(13, 450, 270, 100, 20, 50), glass(14, 560, 330, 80, 20, 50), glass(15, 390, 345, 100, 20, 50),
    glass(16, 230, 350, 100, 20, 50), glass(17, 70, 350, 100, 20, 50), glass(18, 0, 170, 60, 20, 100),
    lake(19, 390),
    orb(20, 200, 160), orb(21, 350, 200), orb(22, 500, 240), orb(23, 440, 315), orb(24, 280, 320),
    gate(90, 30, 135),
};
constexpr EnemyPlacement ENEMIES_10[] = {
    {0, ENEMY_SHOTTON, 100, 130, 15}, {1, ENEMY_SHOTTON, 100, 200, 15}, {2, ENEMY_SHOTTON, 100, 165, 70},
    {3, ENEMY_SHOTTON, 100, 295, 15}, {4, ENEMY_SHOTTON, 100, 365, 15}, {5, ENEMY_SHOTTON, 100, 330, 70},
};
constexpr RoomDefinition ROOM_10 = {
    10, {25, 25}, {25, 25}, 5, {2, 6, 2, 0, 0, 3, 3, 0}, SOUND_STAGE_MUSIC, OBJECTS_10, ENEMIES_10};

// 11: a jumble of ledges gone askew, two orbs in its high corners and the gate up under the ceiling;
// footing and rocks fill the gaps the jumps cannot, while the ウチアイ below launches its spinning
// shots at vu whenever she stands still.
constexpr ObjectPlacement OBJECTS_11[] = {
    block(10, 0, 330, 80, 25), block(11, 110, 230, 70, 25), block(12, 200, 180, 60, 25),
    block(13, 60, 90, 90, 25), block(14, 300, 250, 30, 158), block(15, 380, 320, 120, 25),
    block(16, 540, 260, 100, 25), block(17, 430, 200, 70, 25), block(18, 560, 120, 80, 25),
    block(19, 300, 60, 160, 20), block(20, 200, 350, 60, 25),
    orb(30, 100, 60), orb(31, 600, 90),
    gate(90, 365, 28),
};
constexpr EnemyPlacement ENEMIES_11[] = {{0, ENEMY_UCHIAI, 500, 470, 385}};
constexpr RoomDefinition ROOM_11 = {
    11, {100, 400}, {100, 400}, 2, {5, 0, 0, 5, 0, 0, 0, 0}, SOUND_STAGE_MUSIC, OBJECTS_11, ENEMIES_11};

// 12: ヴェール swoops across six ledges hung with six orbs; footing to climb, スウジ in hand.
constexpr ObjectPlacement OBJECTS_12[] = {
    gate(0, 275, 200), orb(1, 150, 50), orb(2, 150, 150), orb(3, 150, 250), orb(4, 400, 50),
    orb(5, 400, 150), orb(6, 400, 250),
    block(10, 50, 100, 200, 30), block(11, 50, 200, 200, 30), block(12, 50, 300, 200, 30),
    block(13, 300, 100, 200, 30), block(14, 300, 200, 200, 30), block(15, 300, 300, 200, 30),
};
constexpr EnemyPlacement ENEMIES_12[] = {{0, BOSS_VEIL, 2000, 500, 300, {.param2 = 1, .param3 = 1, .random_timer = 50}}};
constexpr RoomDefinition ROOM_12 = {
    12, {50, 350}, {100, 100}, 6, {7, 0, 7, 0, 0, 0, 0, 0}, SOUND_BOSS_MUSIC, OBJECTS_12, ENEMIES_12};

// 109: a closed box of orbs: footing up onto its lid, a block that sinks while stood on, to ride it
// down zigzagging through the orbs inside; the lift on its floor carries vu out through the top; a
// tower of rocks for the orb high by the left wall.
constexpr ObjectPlacement OBJECTS_109[] = {
    block(10, 220, 170, 25, 238), block(11, 420, 170, 25, 238),
    arrow(12, 245, 170, 175, 20, 3), arrow(13, 300, 388, 60, 20, -3),
    orb(20, 280, 198), orb(21, 340, 258), orb(22, 395, 313), orb(23, 345, 373),
    orb(24, 330, 130), orb(25, 450, 100), orb(26, 500, 392), orb(27, 25, 175),
    gate(90, 600, 370),
};
constexpr RoomDefinition ROOM_109 = {
    109, {25, 380}, {25, 380}, 8, {4, 0, 0, 4, 0, 0, 0, 0}, NO_MUSIC, OBJECTS_109, {}};

// 112: ヴェール again, and no ground is safe from its rushes: it sweeps across at the height it
// bobbed to, so vu keeps to the low ground while it is high and climbs her footing stairs to the
// perch while it is low. Four ショットン hang from the ceiling and aim at vu wherever she stops
// until shields plug their muzzles; ghosts in the corners of its column wear it down.
constexpr ObjectPlacement OBJECTS_112[] = {
    block(10, 0, 370, 470, 38), block(11, 170, 240, 80, 20), block(12, 0, 110, 90, 20),
    block(13, 470, 170, 25, 200), block(14, 100, 0, 370, 20), block(15, 0, 200, 30, 170),
};
constexpr EnemyPlacement ENEMIES_112[] = {
    {0, ENEMY_SHOTTON, 100, 130, 10}, {1, ENEMY_SHOTTON, 100, 230, 10}, {2, ENEMY_SHOTTON, 100, 330, 10},
    {3, ENEMY_SHOTTON, 100, 430, 10},
    {10, BOSS_VEIL, 2000, 500, 300, {.param2 = 1, .param3 = 1, .random_timer = 50}},
};
constexpr RoomDefinition ROOM_112 = {
    112, {50, 350}, {100, 100}, 0, {4, 4, 4, 0, 0, 0, 0, 0}, NO_MUSIC, OBJECTS_112, ENEMIES_112};

// clang-format on

constexpr RoomDefinition ROOMS[] = {ROOM_8, ROOM_9, ROOM_10, ROOM_11, ROOM_12, ROOM_109, ROOM_112};

}  // namespace

std::span<const RoomDefinition> april_rooms() {
    return ROOMS;
}
