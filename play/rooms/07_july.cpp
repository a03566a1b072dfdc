// The rooms of July (7月, chapter 7): stages 21 to 25 and their further rooms.
#include "core/assets.h"
#include "play/room_table.h"

namespace {

// clang-format off

// 21: rocks stack where they fall: one ロック as a step over the fence of bolts, one dropped
// into the flames to land on, two dropped on each other for a tower under the hanging bolts,
// and thunder worn to jump up through them to the gate. Red herrings: ゴーストタン (nothing to
// fight) and ファイアール (the fire floor is crossed on rocks).
constexpr ObjectPlacement OBJECTS_21[] = {
    gate(0, 600, 210), orb(1, 120, 265), orb(2, 255, 270), orb(3, 385, 268), orb(4, 438, 215),
    block(10, 510, 240, 130, 25), block(11, 510, 265, 30, 143), block(12, 300, 0, 25, 120),
    block(13, 0, 140, 70, 25),
    thunder(14, 230, 308, 30, 100), thunder(15, 260, 308, 30, 100), thunder(16, 420, 140, 30, 100),
    thunder(17, 450, 140, 30, 100), thunder(18, 330, 140, 30, 100), thunder(19, 360, 140, 30, 100),
    fire(20, 290, 383, 100, 25), fire(21, 390, 383, 100, 25),
};
constexpr RoomDefinition ROOM_21 = {
    21, {25, 380}, {25, 380}, 4, {0, 5, 0, 9, 0, 1, 1, 0}, SOUND_STAGE_MUSIC, OBJECTS_21, {}};

// 22: a fortress of ledges held by three ショットン and two ウチアイ: wear the gunners down with
// ゴーストタン set where vu never walks, cap each ウチアイ with a スウジ that eats its shots as they
// rise, and climb from ledge to ledge on アシバ for the four orbs and the gate.
constexpr ObjectPlacement OBJECTS_22[] = {
    gate(0, 260, 30), orb(1, 25, 82), orb(2, 560, 122), orb(3, 560, 292), orb(4, 150, 392),
    block(10, 75, 300, 120, 25), block(11, 0, 200, 220, 25), block(12, 270, 230, 140, 25),
    block(13, 400, 130, 240, 25), block(14, 460, 300, 180, 25), block(15, 230, 330, 25, 78),
    block(16, 0, 90, 100, 20), block(17, 180, 60, 160, 25), block(18, 615, 155, 25, 145),
    block(19, 350, 330, 25, 78),
};
constexpr EnemyPlacement ENEMIES_22[] = {
    {0, ENEMY_SHOTTON, 100, 25, 175}, {1, ENEMY_SHOTTON, 100, 600, 105}, {2, ENEMY_SHOTTON, 100, 600, 275},
    {3, ENEMY_UCHIAI, 500, 300, 383}, {4, ENEMY_UCHIAI, 500, 470, 105},
};
constexpr RoomDefinition ROOM_22 = {
    22, {125, 275}, {125, 275}, 4, {5, 5, 2, 0, 0, 0, 0, 0}, SOUND_STAGE_MUSIC, OBJECTS_22, ENEMIES_22};

// 23: a wall splits the room to the ceiling's edge: fall into a グラビール to walk the ceiling past
// the orb under the shelf, let the one ロック fall upwards as a step under the hanging wall, and
// rise into the second グラビール to drop down to the other orb and the gate.
constexpr ObjectPlacement OBJECTS_23[] = {
    gate(0, 600, 370), orb(1, 150, 178), orb(2, 470, 392),
    block(10, 300, 150, 40, 258), block(11, 450, 0, 40, 120), block(12, 40, 150, 150, 25),
    block(13, 220, 0, 30, 50), block(14, 520, 330, 30, 78), block(15, 380, 260, 70, 20),
};
constexpr RoomDefinition ROOM_23 = {
    23, {25, 375}, {25, 375}, 2, {0, 0, 0, 1, 2, 0, 0, 0}, SOUND_STAGE_MUSIC, OBJECTS_23, {}};

// 24: every tool at once while ハグルマン crawls after vu: a ghost trap for the gear, thunder for the
// orb in the bolt, fire for the orb in the flames, ロック steps up the left, a グラビール to fall up to
// the orb on the ceiling and another to come back down, and the gate on the high middle ledge.
constexpr ObjectPlacement OBJECTS_24[] = {
    gate(0, 320, 70), orb(1, 75, 390), orb(2, 530, 392), orb(3, 40, 82), orb(4, 580, 14),
    block(10, 260, 330, 140, 25), block(11, 0, 90, 130, 25), block(12, 260, 100, 120, 25),
    block(13, 520, 170, 120, 25), block(14, 130, 230, 80, 25),
    thunder(15, 60, 308, 30, 100), thunder(16, 190, 0, 30, 100),
    fire(17, 480, 378, 100, 30), fire(18, 400, 250, 100, 25),
};
constexpr EnemyPlacement ENEMIES_24[] = {{0, ENEMY_HAGURUMAN, 1000, 590, 60}};
constexpr RoomDefinition ROOM_24 = {
    24, {300, 300}, {300, 300}, 4, {0, 9, 9, 4, 2, 2, 9, 9}, SOUND_STAGE_MUSIC, OBJECTS_24, ENEMIES_24};

// 25: オウセンカ lands where vu stands at the count of 150 and sprays its gears from there fifty
// frames later: gather the two orbs on the left, wait on the left ledge for it to land, then run
// right over the high ledge and the right step to the gate ahead of the spray. The givers change
// nothing here (red herrings): no element turns a gear.
constexpr ObjectPlacement OBJECTS_25[] = {
    gate(0, 600, 222), orb(1, 150, 312), orb(2, 30, 242), orb(3, 320, 167), orb(4, 490, 312),
    block(10, 100, 320, 100, 25), block(11, 0, 250, 120, 25), block(12, 180, 175, 240, 25),
    block(13, 440, 320, 100, 25), block(14, 540, 250, 100, 25), block(15, 300, 330, 40, 78),
};
constexpr EnemyPlacement ENEMIES_25[] = {{0, BOSS_OUSENKA, 2000, 560, 90}};
constexpr RoomDefinition ROOM_25 = {
    25, {25, 380}, {25, 380}, 4, {0, 0, 0, 0, 0, 6, 6, 6}, SOUND_BOSS_MUSIC, OBJECTS_25, ENEMIES_25};

// 125: an open field between the floor and the sky, every orb out of a jump's reach: plug
// オウセンカ with a スウジ where it lands, then build: a stair of アシバ up the left for two
// orbs, a グラビール to fall up to the ceiling orb, a second one to fall back to the floor orb,
// and a stair up the right to the gate. The givers are red herrings: nothing here burns,
// shocks or drowns.
constexpr ObjectPlacement OBJECTS_125[] = {
    gate(0, 615, 160), orb(1, 200, 235), orb(2, 390, 100), orb(3, 300, 14), orb(4, 470, 392),
};
constexpr EnemyPlacement ENEMIES_125[] = {{0, BOSS_OUSENKA, 2000, 560, 200}};
constexpr RoomDefinition ROOM_125 = {
    125, {25, 380}, {25, 380}, 4, {6, 0, 6, 0, 6, 6, 6, 6}, NO_MUSIC, OBJECTS_125, ENEMIES_125};

// 225: オウセンカ alone, wearing down under a canopy of ゴーストタン hung too high to reach the
// floor: vu builds a stand of two アシバ under it and a スウジ beside the stand, and must stand up
// there when the boss lands on her, so that it sits among the ghosts and its gears fly into the
// shield. The givers are red herrings: nothing here burns, shocks or drowns.
constexpr EnemyPlacement ENEMIES_225[] = {{0, BOSS_OUSENKA, 2000, 100, 130}};
constexpr RoomDefinition ROOM_225 = {
    225, {25, 380}, {25, 380}, 0, {9, 9, 9, 0, 0, 6, 6, 6}, NO_MUSIC, {}, ENEMIES_225};

// clang-format on

constexpr RoomDefinition ROOMS[] = {ROOM_21, ROOM_22, ROOM_23, ROOM_24, ROOM_25, ROOM_125, ROOM_225};

}  // namespace

std::span<const RoomDefinition> july_rooms() {
    return ROOMS;
}
