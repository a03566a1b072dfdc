// The rooms of September (9月, chapter 9): stages 30 to 33 and their further rooms.
#include "core/assets.h"
#include "play/room_table.h"

namespace {

// clang-format off

// 30: complete encirclement, and the thunder twice. Out of the cell past its guard (ゴーストタン,
// アシバ), the ビリガー for the middle corridor, the ファイアール for the orb in the top one's flames;
// the gate waits in the outer ring behind a bolt over a burning floor, so she drops back through the
// ビリガー for its thunder and bridges the fire with two アシバ, the ring's ledge holding the other orb.
constexpr ObjectPlacement OBJECTS_30[] = {
    gate(0, 622, 350), orb(1, 590, 146), orb(2, 300, 170),
    block(10, 60, 300, 150, 20), block(11, 185, 320, 25, 88),     // the cell: roof and wall
    block(12, 210, 300, 260, 20),                                 // the middle corridor
    block(13, 130, 180, 280, 20), block(18, 0, 180, 90, 20),      // its ceiling, the hole down into it
    block(14, 0, 60, 440, 20),                                    // the top corridor's ceiling
    block(15, 470, 230, 25, 178), block(16, 410, 165, 30, 20),    // the outer ring's wall, a step
    block(17, 440, 60, 25, 100),                                  // the end of the top corridor
    block(19, 540, 150, 100, 20), block(20, 540, 300, 100, 20),   // the ring's ledges, the gate's roof
    thunder(21, 260, 200, 30, 100), thunder(22, 580, 308, 30, 100),
    fire(23, 250, 155, 100, 25), fire(24, 495, 383, 100, 25), fire(25, 540, 383, 100, 25),
};
constexpr EnemyPlacement ENEMIES_30[] = {
    {0, ENEMY_IKARUKENSHI, 100, 30, 240}, {1, ENEMY_IKARUKENSHI, 100, 600, 220},
    {2, ENEMY_IKARUKENSHI, 100, 600, 100}, {3, ENEMY_IKARUKENSHI, 100, 40, 120},
    {4, ENEMY_KUMOPACHI, 100, 320, 275}, {5, ENEMY_KUMOPACHI, 100, 400, 275},
    {6, ENEMY_KUMOPACHI, 100, 515, 260}, {7, ENEMY_KARYUU, 100, 400, 120}, {8, ENEMY_KARYUU, 100, 620, 40},
    {9, ENEMY_KARYUU, 100, 80, 100, {.param1 = 2}},
};
constexpr RoomDefinition ROOM_30 = {
    30, {100, 400}, {100, 400}, 2, {8, 1, 0, 0, 0, 1, 1, 0}, SOUND_STAGE_MUSIC, OBJECTS_30, ENEMIES_30};

// 31: a flooded tunnel swum out and back with one アマモリ: strokes hold her depth between burning
// bed and roof, under and over the bolts, lifted wherever two waters meet; a long stroke into the
// lift, the high channel back under the burning sky, and a leap out to the gate.
constexpr ObjectPlacement OBJECTS_31[] = {
    gate(0, 70, 110), orb(1, 275, 352),
    // the waters come first, so that they buoy vu up before the fires and bolts meet her
    water(10, 90, 320, 80), water(11, 250, 320, 80), water(12, 410, 320, 80),   // the low channel
    water(13, 570, 320, 80),
    water(14, 580, 240, 55),                                                     // the lift between them
    water(15, 500, 140, 70), water(16, 355, 130, 70), water(17, 210, 130, 70),  // the high channel
    // the burning bed
    fire(25, 40, 383, 100, 25), fire(26, 140, 383, 100, 25), fire(27, 240, 383, 100, 25),
    fire(28, 340, 383, 100, 25), fire(29, 440, 383, 100, 25), fire(30, 540, 383, 100, 25),
    // the burning roof of the low channel, and the burning sky over the high one
    fire(31, 80, 215, 100, 25), fire(32, 180, 215, 100, 25), fire(33, 280, 215, 100, 25),
    fire(34, 150, 15, 100, 25), fire(35, 300, 15, 100, 25), fire(36, 450, 15, 100, 25),
    // the bolts of the low channel: under, over, over
    thunder(18, 262, 205, 25, 90), thunder(19, 400, 320, 25, 90), thunder(20, 520, 320, 25, 90),
    // the bolts of the high channel: under, over
    thunder(21, 480, 40, 25, 90), thunder(22, 330, 110, 25, 100),
    thunder(23, 0, 240, 30, 90), thunder(24, 610, 40, 30, 90),   // over the start, over the lift
};
constexpr RoomDefinition ROOM_31 = {
    31, {25, 380}, {25, 380}, 1, {0, 0, 0, 0, 0, 0, 0, 9}, SOUND_STAGE_MUSIC, OBJECTS_31, {}};

// 32: hunted by two ランチャード whose lines run under the top and middle glass floors (the givers
// guard against nothing here): drop through the weak glass past each muzzle, leave the cracking
// landing in time, hop low under the lower line, push through the bottom walls to the far corner's
// orb, and walk back to the gate where she came down.
constexpr ObjectPlacement OBJECTS_32[] = {
    gate(0, 40, 370), orb(1, 270, 22), orb(2, 250, 230), orb(3, 170, 345), orb(4, 360, 398),
    orb(5, 600, 398),
    glass(10, 0, 100, 560, 25, 300), glass(11, 560, 100, 80, 25, 20),   // top floor, its drop
    glass(12, 80, 230, 320, 25, 300), glass(13, 400, 230, 240, 25, 100), // middle floor, landing
    glass(14, 0, 230, 80, 25, 50),                                       // the middle drop
    glass(15, 250, 300, 25, 108, 100), glass(16, 450, 300, 25, 108, 150), // bottom walls
    glass(17, 540, 300, 25, 108, 50),                                    // the last orb's wall
    glass(18, 240, 60, 60, 20, 20),                                      // a perch for orb 1
};
constexpr EnemyPlacement ENEMIES_32[] = {
    {0, ENEMY_LAUNCHARD, 5000, 120, 285, {.param1 = 2}}, {1, ENEMY_LAUNCHARD, 5000, 500, 165},
};
constexpr RoomDefinition ROOM_32 = {
    32, {100, 50}, {100, 50}, 5, {0, 0, 0, 0, 0, 9, 9, 9}, SOUND_STAGE_MUSIC, OBJECTS_32, ENEMIES_32};

// 33: リタルジオ roars while vu crosses the room upside down and back: an アシバ step for the low orb,
// a グラビール up to the ceiling, an アシバ hung there under the hanging wall, the high orbs, and a
// second グラビール down onto the boss's own perch, the only way over the wall that shuts in the gate.
constexpr ObjectPlacement OBJECTS_33[] = {
    gate(0, 600, 370), orb(1, 85, 262), orb(2, 420, 4), orb(3, 442, 90),
    block(10, 180, 150, 30, 258), block(11, 330, 0, 30, 120),     // the wall from the floor, the one from the ceiling
    block(12, 490, 250, 150, 25),                                 // リタルジオ's perch
    block(13, 0, 100, 70, 20), block(14, 460, 300, 35, 108),      // the start ledge, the gate's wall
};
constexpr EnemyPlacement ENEMIES_33[] = {{0, BOSS_RITARUJIO, 7000, 560, 170}};
constexpr RoomDefinition ROOM_33 = {
    33, {25, 25}, {100, 100}, 3, {7, 0, 0, 0, 7, 0, 0, 0}, SOUND_BOSS_MUSIC, OBJECTS_33, ENEMIES_33};

// 133: an open room under リタルジオ, whose volleys fall where vu stood: a rock by the orb she
// lands on and two アシバ make a stair up through the orbs in the air to the gate, built and
// climbed before the first volley is fired; the rock saves the walk a third step would cost.
constexpr ObjectPlacement OBJECTS_133[] = {
    gate(0, 85, 112), orb(1, 25, 278), orb(2, 85, 198), orb(3, 110, 396),
};
constexpr EnemyPlacement ENEMIES_133[] = {{0, BOSS_RITARUJIO, 7000, 520, 220}};
constexpr RoomDefinition ROOM_133 = {
    133, {25, 25}, {100, 100}, 3, {5, 0, 0, 5, 0, 0, 0, 0}, NO_MUSIC, OBJECTS_133, ENEMIES_133};

// 233: リタルジオ itself, worn down by seven ゴーストタン set on one spot over it; as each volley
// is fired vu walks from the far side across under its muzzle, so that the shells fall behind
// her, and goes back in the quiet. The アシバ are a red herring: the shells fly through them.
constexpr ObjectPlacement OBJECTS_233[] = {
    block(10, 270, 240, 100, 25),
};
constexpr EnemyPlacement ENEMIES_233[] = {{0, BOSS_RITARUJIO, 7000, 520, 220}};
constexpr RoomDefinition ROOM_233 = {
    233, {25, 355}, {100, 100}, 0, {7, 8, 0, 0, 0, 0, 0, 0}, NO_MUSIC, OBJECTS_233, ENEMIES_233};

// clang-format on

constexpr RoomDefinition ROOMS[] = {ROOM_30, ROOM_31, ROOM_32, ROOM_33, ROOM_133, ROOM_233};

}  // namespace

std::span<const RoomDefinition> september_rooms() {
    return ROOMS;
}
