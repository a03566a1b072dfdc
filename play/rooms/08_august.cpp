// The rooms of August (8月, chapter 8): stages 26 to 29 and their further rooms.
#include "core/assets.h"
#include "play/room_table.h"

namespace {

// clang-format off

// 26: nobody else here, and below the sky only one orb: the sinking step is the only footing for
// the one グラビール, and upside down the world is the blocks hanging from the ceiling, a hop under
// the low one, the far corner and back over it, and the other sinking step, which from below is a
// lift down the middle to the deep block and the gate. The ゴーストタン and スウジ are red herrings:
// nobody else is here.
constexpr ObjectPlacement OBJECTS_26[] = {
    gate(0, 620, 190), orb(1, 130, 395), orb(2, 250, 180), orb(3, 380, 14), orb(4, 405, 14),
    orb(5, 458, 110), orb(6, 632, 245), orb(7, 60, 14), orb(8, 8, 60),
    block(10, 180, 0, 140, 80), block(11, 540, 0, 100, 150),
    arrow(12, 200, 330, 100, 25, 1), arrow(13, 460, 30, 80, 25, 3),
};
constexpr RoomDefinition ROOM_26 = {
    26, {25, 380}, {25, 380}, 8, {0, 9, 9, 0, 1, 0, 0, 0}, SOUND_SAFE_MUSIC, OBJECTS_26, {}};

// 27: a burning floor, the gate above a stair only rocks can build, and one element at a time:
// fire from the ファイアール to walk the flames for the two orbs in the corner, then the ビリガー
// caught in mid-leap off the flames onto the stair, six rocks stacked one, two and three high,
// up through the bolts and the two orbs in them. The ゴーストタン and スウジ are red herrings:
// nobody else is here.
constexpr ObjectPlacement OBJECTS_27[] = {
    gate(0, 615, 158), orb(1, 80, 395), orb(2, 170, 395), orb(3, 487, 225), orb(4, 559, 180),
    block(10, 200, 190, 150, 25), block(11, 590, 190, 50, 25),
    thunder(12, 370, 0, 25, 100), thunder(13, 370, 100, 25, 100), thunder(14, 370, 200, 25, 90),
    thunder(15, 475, 140, 25, 100), thunder(16, 547, 100, 25, 100), thunder(17, 460, 0, 25, 90),
    thunder(18, 610, 0, 25, 90), thunder(19, 60, 0, 25, 90),
    fire(20, 40, 383, 100, 25), fire(21, 140, 383, 100, 25), fire(22, 240, 383, 100, 25),
    fire(23, 340, 383, 100, 25), fire(24, 440, 383, 100, 25), fire(25, 540, 383, 100, 25),
};
constexpr RoomDefinition ROOM_27 = {
    27, {275, 175}, {275, 175}, 4, {0, 9, 9, 6, 0, 1, 1, 0}, SOUND_STAGE_MUSIC, OBJECTS_27, {}};

// 28: two floors, two elements and one rock for both: fire for the orbs in the burning floor, the
// rock as the step onto the wall, the グラビール on the ledge beyond it, the ビリガー caught on the
// fall to the sky for the bolts hanging there; the rock falls upward after vu and, if it was put
// where both walls stand, is the step over the hanging one too. The ゴーストタン, スウジ and アマモリ
// are red herrings: nobody else is here and no water.
constexpr ObjectPlacement OBJECTS_28[] = {
    gate(0, 25, 40), orb(1, 200, 395), orb(2, 300, 395), orb(3, 212, 20), orb(4, 142, 112),
    orb(5, 52, 20), orb(6, 545, 14),
    block(10, 425, 300, 25, 108), block(11, 450, 300, 110, 20), block(12, 560, 100, 80, 308),
    block(13, 330, 0, 25, 108), block(14, 230, 0, 100, 40), block(15, 0, 100, 70, 20),
    block(16, 175, 0, 25, 40),
    thunder(17, 200, 0, 25, 90), thunder(18, 40, 0, 25, 90), thunder(19, 472, 0, 25, 90),
    thunder(20, 400, 0, 25, 90), thunder(21, 530, 0, 25, 90),
    fire(22, 100, 383, 100, 25), fire(23, 200, 383, 100, 25), fire(24, 300, 383, 100, 25),
    fire(25, 400, 383, 100, 25), fire(26, 500, 383, 100, 25), fire(27, 90, 0, 100, 25),
};
constexpr RoomDefinition ROOM_28 = {
    28, {25, 380}, {25, 380}, 6, {0, 9, 9, 1, 1, 1, 1, 1}, SOUND_STAGE_MUSIC, OBJECTS_28, {}};

// 29: 死神ゴッド drifts after vu from the start: down off her ledge and over the hurdles to the orb
// on the far ledge before it closes in, then a グラビール under her feet drops her to the sky and
// she runs back over its head, over the wall hanging there, to the gate.
constexpr ObjectPlacement OBJECTS_29[] = {
    gate(0, 340, 30), orb(1, 590, 328),
    block(10, 0, 40, 160, 20), block(11, 560, 340, 80, 20), block(12, 200, 370, 25, 38),
    block(13, 380, 370, 25, 38), block(14, 300, 200, 100, 20), block(15, 420, 0, 25, 50),
    block(16, 130, 170, 80, 20), block(17, 470, 250, 60, 20),
};
constexpr EnemyPlacement ENEMIES_29[] = {{0, BOSS_SHINIGAMI_GOD, 4444, 60, 330}};
constexpr RoomDefinition ROOM_29 = {
    29, {50, 20}, {100, 100}, 1, {0, 0, 0, 0, 4, 0, 0, 0}, SOUND_BOSS_MUSIC, OBJECTS_29, ENEMIES_29};

// 129: 死神ゴッド rises after vu again: over the hurdles to the right, a stair of アシバ up to the
// orb on the high ledge and one more on it to reach the gate in the corner above, quickly. The
// ロック are a red herring: the stair's steps hang in the air, where a rock falls.
constexpr ObjectPlacement OBJECTS_129[] = {
    gate(0, 600, 60), orb(1, 600, 218),
    block(10, 0, 40, 140, 20), block(11, 540, 230, 100, 20), block(12, 220, 370, 25, 38),
    block(13, 360, 350, 25, 58), block(14, 250, 150, 100, 20),
};
constexpr EnemyPlacement ENEMIES_129[] = {{0, BOSS_SHINIGAMI_GOD, 4444, 60, 330}};
constexpr RoomDefinition ROOM_129 = {
    129, {50, 20}, {100, 100}, 1, {4, 0, 0, 4, 0, 0, 0, 0}, NO_MUSIC, OBJECTS_129, ENEMIES_129};

// 229: 死神ゴッド alone, coming for vu from the far corner: nine ゴーストタン on its way to her,
// and two steps of アシバ each with a グラビール just proud of it, one on the floor by her and one
// hung in the far corner, so that she can run laps away from it, floor and sky, while it cuts
// through the ghosts after her. The スウジ, the ロック and the givers are red herrings: nothing
// here shoots, burns or floods, and there is nothing to climb.
constexpr EnemyPlacement ENEMIES_229[] = {{0, BOSS_SHINIGAMI_GOD, 4444, 560, 80}};
constexpr RoomDefinition ROOM_229 = {
    229, {44, 44}, {44, 44}, 0, {4, 9, 9, 4, 4, 4, 4, 4}, NO_MUSIC, {}, ENEMIES_229};

// clang-format on

constexpr RoomDefinition ROOMS[] = {ROOM_26, ROOM_27, ROOM_28, ROOM_29, ROOM_129, ROOM_229};

}  // namespace

std::span<const RoomDefinition> august_rooms() {
    return ROOMS;
}
