// The rooms of October (10月, chapter 10): stages 34 to 38 and their further rooms.
#include "core/assets.h"
#include "play/room_table.h"

namespace {

// clang-format off

// 34: two elements in turn. A low tunnel of fire ends at a wall whose only gap is a thunder
// bar, too close behind the fire to jump: ファイアール before the tunnel (and for the orb in
// かりゅう's flames on its roof), ビリガー in the narrow space between fire and bar, so she
// changes element in mid-stride. Beyond, the one ロック is the step onto the high floor and a
// グラビール there drops her onto the ceiling, behind a hanging wall, to the gate. The orb in
// the thunder bar over the roof is bait: thunder is only to be had beyond the wall.
constexpr ObjectPlacement OBJECTS_34[] = {
    gate(0, 612, 52), orb(1, 262, 396), orb(2, 530, 26), orb(3, 262, 268), orb(4, 300, 336),
    block(10, 0, 100, 110, 20),                               // where she wakes
    block(11, 190, 340, 140, 35), block(12, 334, 0, 30, 308),  // the tunnel's roof, the wall
    block(13, 470, 296, 170, 112), block(14, 364, 0, 276, 20), block(15, 470, 20, 30, 170),
    thunder(16, 336, 308, 25, 100),                                  // the wall's one gap
    thunder(17, 400, 20, 25, 100), thunder(18, 560, 20, 25, 90), thunder(19, 580, 196, 25, 100),
    thunder(20, 160, 0, 25, 90), thunder(21, 250, 180, 25, 100), thunder(22, 430, 308, 25, 100),
    fire(23, 210, 383, 100, 25),
};
constexpr EnemyPlacement ENEMIES_34[] = {
    {0, ENEMY_KUMOPACHI, 100, 400, 383}, {1, ENEMY_KUMOPACHI, 100, 620, 271},
    {2, ENEMY_KUMOPACHI, 100, 440, 45}, {3, ENEMY_KUMOPACHI, 100, 185, 45},
    {4, ENEMY_KUMOPACHI, 100, 620, 130}, {10, ENEMY_KARYUU, 100, 210, 320, {.param1 = 2}},
};
constexpr RoomDefinition ROOM_34 = {
    34, {25, 50}, {25, 50}, 3, {0, 0, 0, 1, 1, 1, 1, 0}, SOUND_STAGE_MUSIC, OBJECTS_34, ENEMIES_34};

// 35: a spring of water bubbles rises through the middle. Fire first, for the orb in かりゅう's
// flames on the left ledge; then water, to swim up the spring past the other かりゅう, whose
// flames cross it until a ゴーストタン silences it, over to the high bubble holding the third
// orb, down again and up the spring a second time to the gate. ビリガー is a red herring:
// nothing here is thunder, and it would only cost her the element she needs.
constexpr ObjectPlacement OBJECTS_35[] = {
    gate(0, 590, 68),
    block(10, 0, 200, 170, 25), block(11, 100, 330, 60, 20), block(12, 230, 265, 50, 20),
    block(13, 470, 100, 170, 25),
    fire(14, 70, 175, 100, 25),
    water(15, 380, 365, 40), water(16, 380, 255, 40), water(17, 380, 150, 40),  // the spring
    water(18, 500, 385, 25),
    water(19, 195, 320, 25), water(20, 90, 270, 25), water(21, 290, 385, 25),   // loose bubbles
    water(22, 560, 300, 40), water(23, 290, 50, 30), water(24, 600, 200, 30),
    orb(30, 120, 190), orb(31, 380, 255), orb(32, 290, 50),  // drawn over the water
};
constexpr EnemyPlacement ENEMIES_35[] = {
    {0, ENEMY_KARYUU, 100, 20, 175, {.param1 = 2}}, {1, ENEMY_KARYUU, 100, 470, 150},
};
constexpr RoomDefinition ROOM_35 = {
    35, {25, 380}, {25, 380}, 3, {0, 1, 0, 0, 0, 1, 1, 1}, SOUND_STAGE_MUSIC, OBJECTS_35, ENEMIES_35};

// 36: the dream cage: thunder bars and a roof of fire around orb 2, and above it the gate in a
// sealed room with a slot in its floor. Orb 1 hangs high over the floor she wakes on: only the
// whole stock stacked reaches it, two ロック (the second resting on the first) and two アシバ.
// Fire lets her drop through the roof; a グラビール inside the cage drops her upwards through
// the slot to the gate. ウチアイ's shots are aimed at her: she waits on the stair for one to pass.
constexpr ObjectPlacement OBJECTS_36[] = {
    gate(0, 315, 40), orb(1, 136, 40), orb(2, 315, 392),
    block(10, 0, 0, 60, 20),  // the room's third block, a ledge in the top corner, off every route
    block(11, 250, 100, 45, 20), block(12, 335, 100, 45, 20),  // the gate room's floor and slot
    thunder(13, 230, 308, 30, 100), thunder(14, 370, 308, 30, 100),  // the cage's bars
    thunder(15, 220, 0, 30, 100), thunder(16, 380, 0, 30, 100),      // the gate room's bars
    fire(17, 260, 283, 100, 25),                                     // the cage's roof
    water(18, 200, 330, 25), water(19, 20, 250, 25), water(20, 520, 240, 50), water(21, 470, 385, 25),
};
constexpr EnemyPlacement ENEMIES_36[] = {{0, ENEMY_UCHIAI, 500, 585, 380}};
constexpr RoomDefinition ROOM_36 = {
    36, {60, 50}, {60, 50}, 2, {2, 0, 0, 2, 1, 1, 0, 0}, SOUND_STAGE_MUSIC, OBJECTS_36, ENEMIES_36};

// 37: the defence line: a wall up to near the ceiling, manned by shooters on both sides. Three
// footings climb to the high shelf; a グラビール carries her along the ceiling over the wall,
// where two rocks fall upward into a step hanging from it, the only way down to orb 3; a
// second グラビール hanging at the ceiling's end drops her behind the line to the gate. The
// shots of ショットン, ハコマスター and ウチアイ are waited out on the shelf and dodged.
constexpr ObjectPlacement OBJECTS_37[] = {
    gate(0, 600, 370), orb(1, 30, 35), orb(2, 240, 390), orb(3, 470, 150), orb(4, 612, 190),
    block(10, 60, 290, 120, 20),                              // where she starts
    block(11, 300, 70, 40, 338),                              // the wall
    block(12, 0, 40, 70, 20), block(13, 200, 200, 60, 20),   // high shelves on the near side
    block(14, 480, 180, 100, 20), block(15, 430, 250, 90, 20),  // far side
    block(16, 400, 120, 40, 20), block(17, 560, 300, 30, 108),
    block(18, 340, 330, 60, 20), block(19, 200, 340, 100, 20),
};
constexpr EnemyPlacement ENEMIES_37[] = {
    {0, ENEMY_SHOTTON, 100, 320, 40}, {1, ENEMY_SHOTTON, 100, 375, 300},
    {2, ENEMY_HAKOMASTER, 1000, 370, 220}, {3, ENEMY_UCHIAI, 500, 150, 385},
    {4, ENEMY_UCHIAI, 500, 470, 385},
};
constexpr RoomDefinition ROOM_37 = {
    37, {125, 275}, {125, 275}, 4, {9, 0, 0, 9, 9, 0, 0, 0}, SOUND_STAGE_MUSIC, OBJECTS_37, ENEMIES_37};

// 38: ワタバチバチ's first room. Its bolts strike anywhere, but the first one needs fifty frames
// to arm: time enough for アマモリ, the orb a few steps into the water beside her and ビリガー
// again before the strike. Thunder then makes the bolts and the くもぱち harmless, and two
// グラビール take her over the water along the ceiling to the gate. ファイアール is a red
// herring: nothing burns here, and fire would only cost her the shield.
constexpr ObjectPlacement OBJECTS_38[] = {
    gate(0, 592, 370), water(1, 180, 400, 100), orb(2, 90, 396),
};
constexpr EnemyPlacement ENEMIES_38[] = {
    {0, ENEMY_KUMOPACHI, 100, 360, 30}, {1, ENEMY_KUMOPACHI, 100, 450, 385},
    {2, ENEMY_KUMOPACHI, 100, 530, 30}, {10, BOSS_WATABACHIBACHI, 8000, 500, 200, {.aux2 = 50}},
};
constexpr RoomDefinition ROOM_38 = {
    38, {50, 350}, {100, 100}, 1, {1, 0, 0, 0, 8, 8, 8, 8}, SOUND_BOSS_MUSIC, OBJECTS_38, ENEMIES_38};

// 138: no shield at all, so she must be through before the first bolt arms: two アシバ
// make a stair, the eight orbs are strung along the climb and the gate waits at its top.
constexpr ObjectPlacement OBJECTS_138[] = {
    gate(0, 170, 212), orb(1, 62, 333), orb(2, 77, 306), orb(3, 92, 294), orb(4, 113, 284),
    orb(5, 122, 256), orb(6, 131, 238), orb(7, 143, 223), orb(8, 155, 216),
};
constexpr EnemyPlacement ENEMIES_138[] = {{10, BOSS_WATABACHIBACHI, 8000, 500, 150, {.aux2 = 50}}};
constexpr RoomDefinition ROOM_138 = {
    138, {50, 350}, {100, 100}, 8, {8, 0, 0, 0, 0, 0, 0, 0}, NO_MUSIC, OBJECTS_138, ENEMIES_138};

// 238: the fight. No bolt reaches her where an アシバ wedges her into the left wall, but the
// glass under that first hiding place gives way over a くもぱち: before it does, she must hop
// onto the アシバ, where a second one set above it holds her to the wall while the eight
// ゴーストタン around ワタバチバチ wear it down.
constexpr ObjectPlacement OBJECTS_238[] = {
    glass(10, -40, 300, 120, 20, 300), glass(11, 250, 320, 80, 20, 100),
};
constexpr EnemyPlacement ENEMIES_238[] = {
    {0, ENEMY_KUMOPACHI, 100, 15, 385}, {1, ENEMY_KUMOPACHI, 100, 290, 385},
    {2, ENEMY_KUMOPACHI, 100, 450, 385}, {3, ENEMY_LAUNCHARD, 5000, 610, 40},
    {10, BOSS_WATABACHIBACHI, 8000, 160, 280, {.aux2 = 50}},
};
constexpr RoomDefinition ROOM_238 = {
    238, {50, 250}, {100, 100}, 0, {8, 8, 0, 0, 0, 0, 0, 0}, NO_MUSIC, OBJECTS_238, ENEMIES_238};

// clang-format on

constexpr RoomDefinition ROOMS[] = {ROOM_34, ROOM_35, ROOM_36, ROOM_37, ROOM_38, ROOM_138, ROOM_238};

}  // namespace

std::span<const RoomDefinition> october_rooms() {
    return ROOMS;
}
