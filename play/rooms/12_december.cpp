// The rooms of December (12月, chapter 12): stages 43 to 47 and their further rooms.
#include "core/assets.h"
#include "play/room_table.h"

namespace {

// clang-format off

// 43: four columns of water walled apart by bolts, swum as a switchback with one アマモリ. Where the
// first column's two waters overlap they hold her up, so it only carries her upwards; the others
// are split by a gap she sinks through or leaps across. Up the first, down the second, up the
// third, down the last to the orb in its far corner; then up the last again, down the third,
// under into the second and up it to the gate, while two ショットン hung in the last column fire
// across the room; the dry floor where she starts lies far enough from them to stop and think.
constexpr ObjectPlacement OBJECTS_43[] = {
    gate(0, 200, 90), orb(1, 615, 350),
    // the columns, each a low and a high water, meeting their neighbours where no bolt stands
    water(10, 80, 300, 88), water(11, 80, 150, 88), water(12, 240, 130, 88), water(13, 240, 330, 88),
    water(14, 400, 330, 88), water(15, 400, 130, 88), water(16, 560, 130, 88), water(17, 560, 330, 88),
    // the burning floor, and the ledges that turn her aside in each column
    fire(20, 100, 383, 100, 25), fire(21, 200, 383, 100, 25), fire(22, 300, 383, 100, 25),
    fire(23, 400, 383, 100, 25), fire(24, 500, 383, 100, 25),
    fire(25, 0, 215, 100, 25), fire(26, 240, 200, 100, 30), fire(27, 400, 230, 100, 25),
    fire(28, 560, 220, 100, 25),
    // the burning sky over the first and last columns, and the canopy over the third
    fire(29, 0, 20, 100, 25), fire(30, 540, 20, 100, 25), fire(31, 350, 20, 100, 25),
    // the bolts between the columns: low, high, low; and one over the second column
    thunder(40, 148, 200, 25, 100), thunder(41, 148, 300, 25, 100),
    thunder(42, 308, 0, 25, 100), thunder(43, 308, 100, 25, 100),
    thunder(44, 468, 200, 25, 100), thunder(45, 468, 300, 25, 100),
    thunder(46, 230, 0, 25, 90),
};
constexpr EnemyPlacement ENEMIES_43[] = {
    {0, ENEMY_SHOTTON, 100, 540, 140}, {1, ENEMY_SHOTTON, 100, 560, 190},
};
constexpr RoomDefinition ROOM_43 = {
    43, {25, 380}, {25, 380}, 1, {0, 0, 0, 0, 0, 0, 0, 9}, SOUND_STAGE_MUSIC, OBJECTS_43, ENEMIES_43};

// 44: ペジョン tramples the whole floor and nothing under the ceiling lasts: the mirror she lands on
// holds for a while, the others crack at once. She hangs a perch of two ロック from the ceiling block,
// sets three ゴーストタン on ペジョン's path before her mirror gives way, and hops over to the perch.
constexpr ObjectPlacement OBJECTS_44[] = {
    block(10, 500, 0, 100, 20),
    glass(11, 40, 150, 150, 25, 300), glass(12, 250, 190, 100, 25, 20), glass(13, 390, 110, 100, 25, 20),
};
constexpr EnemyPlacement ENEMIES_44[] = {{0, BOSS_PEJON, 300, 150, -200, {.param1 = 1}}};
constexpr RoomDefinition ROOM_44 = {
    44, {125, 50}, {100, 100}, 0, {0, 3, 0, 2, 0, 0, 0, 0}, SOUND_BOSS_MUSIC, OBJECTS_44, ENEMIES_44};

// 45: ガーゴイル's knife sweeps everything below the top band; six ウチアイ fire aimed volleys.
// vu pushes the heavy arrow door up (or walks the ceiling with a グラビール) to reach the nook behind
// ガーゴイル, sets her one ゴーストタン on it and jumps each volley until it is worn out.
constexpr ObjectPlacement OBJECTS_45[] = {
    arrow(10, 545, 60, 30, 430, -1),
};
constexpr EnemyPlacement ENEMIES_45[] = {
    {0, ENEMY_UCHIAI, 500, 110, 375}, {1, ENEMY_UCHIAI, 500, 190, 375}, {2, ENEMY_UCHIAI, 500, 270, 375},
    {3, ENEMY_UCHIAI, 500, 350, 375}, {4, ENEMY_UCHIAI, 500, 430, 375}, {5, ENEMY_UCHIAI, 500, 510, 375},
    {6, BOSS_GARGOYLE, 800, 500, 320},
};
constexpr RoomDefinition ROOM_45 = {
    45, {50, 350}, {100, 100}, 0, {0, 1, 0, 0, 2, 0, 0, 0}, SOUND_BOSS_MUSIC, OBJECTS_45, ENEMIES_45};

// 46: 死神ゴッド drifts after vu wherever she goes. She sets ゴーストタン in its way and leads it
// through them, round and round the ledges, keeping out of its reach.
constexpr ObjectPlacement OBJECTS_46[] = {
    block(10, 0, 120, 160, 25), block(11, 480, 120, 160, 25), block(12, 0, 260, 120, 25),
    block(13, 520, 260, 120, 25), block(14, 200, 200, 240, 25), block(15, 150, 330, 60, 25),
    block(16, 430, 330, 60, 25), block(17, 290, 80, 60, 25),
};
constexpr EnemyPlacement ENEMIES_46[] = {{0, BOSS_SHINIGAMI_GOD, 3000, 320, 320}};
constexpr RoomDefinition ROOM_46 = {
    46, {50, 20}, {100, 100}, 0, {0, 9, 0, 0, 0, 0, 0, 0}, SOUND_BOSS_MUSIC, OBJECTS_46, ENEMIES_46};

// 47: ヨタ rings vu with orbs that close in on her every 201 frames, and the room gives her no
// wall to hide behind. Where a ring catches her she cages herself in four スウジ and waits; between
// rings she takes the floor's orb, turns gravity over on a グラビール, takes the ceiling's orb and
// walks the ceiling to the gate. (アシバ and ロック are red herrings: no footing stops an orb.)
constexpr ObjectPlacement OBJECTS_47[] = {
    gate(0, 40, 30), orb(1, 330, 395), orb(2, 150, 18),
};
constexpr EnemyPlacement ENEMIES_47[] = {{0, BOSS_YOTA, 6000, 470, 210}};
constexpr RoomDefinition ROOM_47 = {
    47, {50, 50}, {100, 100}, 2, {9, 0, 9, 9, 9, 0, 0, 0}, SOUND_HEAVY_MUSIC, OBJECTS_47, ENEMIES_47};

// 144: グロウ's shells sweep the floor and burst into grains at the far wall; a wall of swordsmen
// guards the nook behind it. vu sets ゴーストタン by グロウ from the corner before the first shell
// comes, then rides the arrow block up (or turns gravity over, or builds stairs) and glides over
// the wall into the nook, where no shell reaches her and the grains come too late. (The element
// givers are red herrings: nothing in the room carries an element.)
constexpr ObjectPlacement OBJECTS_144[] = {
    arrow(10, 140, 330, 100, 25, -3),
};
constexpr EnemyPlacement ENEMIES_144[] = {
    {0, BOSS_GUROU, 2000, 540, 370, {.aux1 = 1.75, .aux2 = 120}}, {1, ENEMY_IKARUKENSHI, 100, 430, 390},
    {2, ENEMY_IKARUKENSHI, 100, 430, 330}, {3, ENEMY_IKARUKENSHI, 100, 95, 390},
    {4, ENEMY_IKARUKENSHI, 100, 150, 100}, {5, ENEMY_IKARUKENSHI, 100, 200, 30},
    {6, ENEMY_IKARUKENSHI, 100, 380, 30}, {7, ENEMY_IKARUKENSHI, 100, 320, 140},
};
constexpr RoomDefinition ROOM_144 = {
    144, {25, 380}, {25, 380}, 0, {9, 9, 0, 9, 9, 9, 9, 9}, NO_MUSIC, OBJECTS_144, ENEMIES_144};

// 145: ハガネイヌ charges wherever vu stands, and fire-breathing かりゅう guard the floor and the
// one corner it cannot reach. vu takes fire from a ファイアール, dodges a charge, sets ゴーストタン
// short of that corner where ハガネイヌ will end up pressed against the edge of its field, and
// steps into the corner before it charges again.
constexpr ObjectPlacement OBJECTS_145[] = {
    block(10, 0, 340, 60, 68), block(11, 240, 250, 120, 25),
};
constexpr EnemyPlacement ENEMIES_145[] = {
    {0, ENEMY_KARYUU, 100, 200, 385, {.param1 = 2}}, {1, ENEMY_KARYUU, 100, 380, 385, {.param1 = 2}},
    {2, ENEMY_KARYUU, 100, 640, 300}, {3, ENEMY_KARYUU, 100, 640, 385},
    {10, BOSS_HAGANEINU, 1000, 520, 100, {.param1 = 100, .aux2 = 5}},
};
constexpr RoomDefinition ROOM_145 = {
    145, {25, 300}, {25, 380}, 0, {6, 6, 6, 6, 6, 6, 6, 6}, NO_MUSIC, OBJECTS_145, ENEMIES_145};

// 146: リタルジオ sits in the corner before a wall too high to jump, and its first volley, 200
// frames in, cannot miss her on this side. vu sets six ゴーストタン on it and her one アシバ as a
// step, climbs the wall and glides far away: the boss falls before a shell can reach her.
constexpr ObjectPlacement OBJECTS_146[] = {
    block(10, 60, 280, 30, 140),
};
constexpr EnemyPlacement ENEMIES_146[] = {{0, BOSS_RITARUJIO, 1200, 110, 400}};
constexpr RoomDefinition ROOM_146 = {
    146, {25, 355}, {100, 100}, 0, {1, 6, 0, 0, 0, 0, 0, 0}, NO_MUSIC, OBJECTS_146, ENEMIES_146};

// 147: ヨタ itself, ringing vu with orbs every 201 frames. She sets five ゴーストタン on it and
// slips out of each ring as it closes in; her ロック make footing to jump from.
constexpr EnemyPlacement ENEMIES_147[] = {{0, BOSS_YOTA, 6000, 320, 150}};
constexpr RoomDefinition ROOM_147 = {
    147, {50, 50}, {100, 100}, 0, {0, 5, 0, 5, 0, 0, 0, 0}, NO_MUSIC, {}, ENEMIES_147};

// 244: ヴェール hovers at the right edge and now and then rushes straight across the room at
// the height it has reached, while two ハコマスター beside it send homing ice. vu stacks ゴーストタン
// where ヴェール hovers, which also wear the ハコマスター out after one volley, draws that volley down
// onto bare floor and keeps to the far left of the floor, below most rushes. (アシバ is a red
// herring: no footing stops a rush.)
constexpr EnemyPlacement ENEMIES_244[] = {
    {0, ENEMY_HAKOMASTER, 1000, 586, 120}, {1, ENEMY_HAKOMASTER, 1000, 586, 180},
    {2, BOSS_VEIL, 1500, 580, 200, {.param2 = 1, .param3 = 1, .aux2 = 200, .random_timer = 100}},
};
constexpr RoomDefinition ROOM_244 = {
    244, {50, 350}, {100, 100}, 0, {7, 5, 0, 0, 0, 0, 0, 0}, NO_MUSIC, {}, ENEMIES_244};

// 245: オウセンカ lands wherever vu stands and sprays gears from there; a スウジ within reach of
// that spot swallows each gear as it is made, and the boss is held there. She shields her corner
// with one スウジ, hangs another as a roof further on with ゴーストタン past it and an アシバ to stop
// her under it, then leads the boss from the corner to the roof. (The element givers are red
// herrings: gears carry no element.)
constexpr EnemyPlacement ENEMIES_245[] = {{0, BOSS_OUSENKA, 2000, 480, 200, {.aux2 = 100}}};
constexpr RoomDefinition ROOM_245 = {
    245, {25, 380}, {25, 380}, 0, {9, 9, 9, 0, 0, 6, 6, 6}, NO_MUSIC, {}, ENEMIES_245};

// 246: ワタバチバチ strikes lightning down random columns of the room while ランチャード sweeps
// the floor with shots. vu rides the swinging blocks, stepping out of each column before it
// strikes, while five ゴーストタン by ワタバチバチ wear it down; the arrow block sinks under her.
constexpr ObjectPlacement OBJECTS_246[] = {
    swing(10, 40, 120, 120, 25, 2), swing(11, 240, 70, 120, 25, 3), swing(12, 440, 200, 120, 25, -2),
    arrow(13, 230, 300, 160, 25, 1),
};
constexpr EnemyPlacement ENEMIES_246[] = {
    {0, ENEMY_LAUNCHARD, 5000, 620, 385}, {10, BOSS_WATABACHIBACHI, 3000, 540, 90, {.aux2 = 40}},
};
constexpr RoomDefinition ROOM_246 = {
    246, {50, 30}, {100, 100}, 0, {0, 5, 0, 0, 0, 0, 0, 0}, NO_MUSIC, OBJECTS_246, ENEMIES_246};

// 247: アガナサク wakes in the scholar's body: rings, lightning, shells, flames, a slow giant
// shell, and the water drops it brings down from above the screen. vu sets seven ゴーストタン on it,
// takes the element that the worst of its attacks cannot hurt, and keeps clear of the rest.
constexpr ObjectPlacement OBJECTS_247[] = {
    water(0, 320, -50, 30), water(1, 120, -50, 30), water(2, 520, -50, 30), water(3, 260, -150, 30),
    water(4, 60, -150, 30), water(5, 460, -150, 30), water(6, 420, -250, 30), water(7, 20, -250, 30),
    water(8, 220, -250, 30), water(9, 620, -250, 30), water(10, 280, -350, 30), water(11, 80, -350, 30),
    water(12, 480, -350, 30),
};
constexpr EnemyPlacement ENEMIES_247[] = {{0, BOSS_AGANASAKU, 15000, 500, 90}};
constexpr RoomDefinition ROOM_247 = {
    247, {25, 350}, {100, 100}, 0, {9, 7, 2, 8, 1, 6, 5, 4}, NO_MUSIC, OBJECTS_247, ENEMIES_247};

// 346: コルフィゼータ fires ten fast shots of one kind each cycle, a different kind every time.
// vu sets five ゴーストタン on it and keeps out of each kind's way along the floor until it is
// worn out. (アシバ, ロック and グラビール are red herrings: none of them stops a shot.)
constexpr EnemyPlacement ENEMIES_346[] = {{0, BOSS_KORUFI_ZETA, 5000, 490, 200}};
constexpr RoomDefinition ROOM_346 = {
    346, {25, 350}, {100, 100}, 0, {5, 5, 0, 5, 5, 0, 0, 0}, NO_MUSIC, {}, ENEMIES_346};

// clang-format on

constexpr RoomDefinition ROOMS[] = {ROOM_43,  ROOM_44,  ROOM_45,  ROOM_46,  ROOM_47,  ROOM_144, ROOM_145,
                                    ROOM_146, ROOM_147, ROOM_244, ROOM_245, ROOM_246, ROOM_247, ROOM_346};

}  // namespace

std::span<const RoomDefinition> december_rooms() {
    return ROOMS;
}
