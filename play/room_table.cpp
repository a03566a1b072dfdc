// Every room of the game, one definition each: where vu and the cursor start,
// the orbs that open the gate, the nuika stock, the music of a stage's first
// room, and the objects and enemies placed. Each row reads: room, heroine start,
// cursor start, orbs required, stock from アシバ to アマモリ, music, objects,
// enemies.
#include "play/room_table.h"

#include "app/assets.h"

namespace {

// clang-format off

// 0: the first room: footing lifts vu onto the ledges for three orbs.
constexpr ObjectPlacement OBJECTS_0[] = {
    gate(0, 500, 300), orb(1, 80, 380), orb(2, 180, 50), orb(3, 480, 80),
    block(10, 0, 100, 200, 30), block(11, 300, 0, 50, 100), block(12, 180, 80, 30, 30),
};
constexpr RoomDefinition ROOM_0 = {
    0, {50, 50}, {100, 100}, 3, {9, 0, 0, 0, 0, 0, 0, 0}, SOUND_SAFE_MUSIC, OBJECTS_0, {}};

// 1: three orbs among three blocks, watched by イカルケンシ; tools ゴーストタン, ロック.
constexpr ObjectPlacement OBJECTS_1[] = {
    gate(0, 590, 370), orb(1, 210, 180), orb(2, 200, 70), orb(3, 400, 100),
    block(10, 170, 250, 200, 30), block(11, 490, 80, 40, 120), block(12, 390, 340, 80, 25),
};
constexpr EnemyPlacement ENEMIES_1[] = {{0, ENEMY_IKARUKENSHI, 100, 260, 375, {.param1 = 1}}};
constexpr RoomDefinition ROOM_1 = {
    1, {50, 50}, {50, 50}, 3, {0, 5, 0, 2, 0, 0, 0, 0}, SOUND_STAGE_MUSIC, OBJECTS_1, ENEMIES_1};

// 2: the three element givers: fire to cross the flame, thunder for the bolt, water for the
// orb in the pool.
constexpr ObjectPlacement OBJECTS_2[] = {
    gate(90, 600, 300), orb(91, 500, 380), orb(92, 80, 380), orb(93, 250, 150),
    block(10, 100, 320, 700, 30),
    fire(11, 0, 320, 100, 30),
    thunder(12, 300, 330, 30, 100),
    water(13, 250, 150, 100),
};
constexpr RoomDefinition ROOM_2 = {
    2, {150, 400}, {50, 400}, 3, {0, 0, 0, 0, 0, 5, 5, 5}, SOUND_STAGE_MUSIC, OBJECTS_2, {}};

// 3: four orbs among six blocks, watched by ペジョン; no nuika.
constexpr ObjectPlacement OBJECTS_3[] = {
    gate(0, 150, 370), orb(1, 350, 220), orb(2, 20, 300), orb(3, 430, 180), orb(4, 618, 380),
    block(10, 300, 260, 160, 25), block(11, 260, 70, 30, 100), block(12, 20, 230, 200, 30),
    block(13, 520, 70, 50, 150), block(14, 530, 250, 40, 120), block(15, 300, 340, 200, 30),
};
constexpr EnemyPlacement ENEMIES_3[] = {{0, BOSS_PEJON, 1000, 450, 100, {.param1 = 1}}};
constexpr RoomDefinition ROOM_3 = {
    3, {50, 80}, {50, 10}, 4, {0, 0, 0, 0, 0, 0, 0, 0}, SOUND_BOSS_MUSIC, OBJECTS_3, ENEMIES_3};

// 4: five orbs in an open room; tools ロック, グラビール.
constexpr ObjectPlacement OBJECTS_4[] = {
    gate(0, 350, 370), orb(1, 420, 330), orb(2, 280, 340), orb(3, 180, 280), orb(4, 548, 380),
    orb(5, 210, 370),
};
constexpr RoomDefinition ROOM_4 = {
    4, {50, 50}, {100, 100}, 5, {0, 0, 0, 3, 4, 0, 0, 0}, SOUND_SAFE_MUSIC, OBJECTS_4, {}};

// 5: three orbs among three blocks, watched by ランチャード; tools アシバ, スウジ.
constexpr ObjectPlacement OBJECTS_5[] = {
    gate(0, 450, 370), orb(1, 600, 30), orb(2, 200, 180), orb(3, 560, 340),
    block(10, 180, 270, 30, 100), block(11, 270, 330, 80, 25), block(12, 320, 190, 100, 25),
};
constexpr EnemyPlacement ENEMIES_5[] = {{0, ENEMY_LAUNCHARD, 5000, 540, 60}};
constexpr RoomDefinition ROOM_5 = {
    5, {50, 350}, {50, 350}, 3, {5, 0, 3, 0, 0, 0, 0, 0}, SOUND_STAGE_MUSIC, OBJECTS_5, ENEMIES_5};

// 6: three orbs among two blocks, a water, a fire and a thunder, watched by ショットン ×2; all
// eight nuika.
constexpr ObjectPlacement OBJECTS_6[] = {
    gate(0, 340, 370), orb(1, 158, 380), orb(2, 70, 260), orb(3, 140, 100),
    block(10, 150, 300, 120, 30), block(11, 40, 160, 100, 25),
    thunder(12, 520, 0, 30, 100),
    fire(13, 430, 383, 100, 25),
    water(14, 380, 190, 60),
};
constexpr EnemyPlacement ENEMIES_6[] = {
    {0, ENEMY_SHOTTON, 100, 590, 375}, {1, ENEMY_SHOTTON, 100, 240, 375},
};
constexpr RoomDefinition ROOM_6 = {
    6, {25, 375}, {25, 375}, 3, {2, 2, 2, 2, 2, 2, 2, 2}, SOUND_STAGE_MUSIC, OBJECTS_6, ENEMIES_6};

// 7: three orbs in an open room, watched by グロウ; tools アシバ, ロック.
constexpr ObjectPlacement OBJECTS_7[] = {
    gate(0, 410, 370), orb(1, 258, 380), orb(2, 130, 70), orb(3, 130, 250),
};
constexpr EnemyPlacement ENEMIES_7[] = {{0, BOSS_GUROU, 2000, 540, 300, {.aux1 = 1.75, .aux2 = -80}}};
constexpr RoomDefinition ROOM_7 = {
    7, {50, 350}, {100, 100}, 3, {8, 0, 0, 8, 0, 0, 0, 0}, SOUND_BOSS_MUSIC, OBJECTS_7, ENEMIES_7};

// 8: two orbs among six blocks; tools グラビール.
constexpr ObjectPlacement OBJECTS_8[] = {
    gate(0, 400, 370), orb(1, 170, 30), orb(2, 128, 380),
    block(10, 180, 310, 100, 25), block(11, 400, 280, 160, 25), block(12, 260, 190, 160, 25),
    block(13, 20, 120, 80, 25), block(14, 60, 230, 120, 30), block(15, 440, 110, 200, 30),
};
constexpr RoomDefinition ROOM_8 = {
    8, {25, 375}, {25, 375}, 2, {0, 0, 0, 0, 5, 0, 0, 0}, SOUND_SAFE_MUSIC, OBJECTS_8, {}};

// 9: an orb among five blocks, two fires and two thunders, watched by イカルケンシ ×2; tools アシバ,
// ゴーストタン, ロック, ファイアール, ビリガー.
constexpr ObjectPlacement OBJECTS_9[] = {
    gate(0, 460, 60), orb(1, 510, 190),
    block(10, 120, 210, 50, 150), block(11, 430, 110, 120, 30), block(12, 300, 180, 80, 25),
    block(13, 70, 130, 120, 30), block(14, 520, 260, 120, 30),
    thunder(15, 440, 318, 30, 90), thunder(16, 190, 0, 25, 90),
    fire(17, 500, 383, 100, 25), fire(18, 0, 383, 100, 25),
};
constexpr EnemyPlacement ENEMIES_9[] = {
    {0, ENEMY_IKARUKENSHI, 100, 260, 110, {.param1 = 1}}, {1, ENEMY_IKARUKENSHI, 100, 430, 240},
};
constexpr RoomDefinition ROOM_9 = {
    9, {300, 300}, {300, 300}, 1, {8, 5, 0, 8, 0, 6, 6, 0}, SOUND_STAGE_MUSIC, OBJECTS_9, ENEMIES_9};

// 10: five orbs among nine glasses and a lake, watched by ショットン ×6; tools アシバ, ゴーストタン, スウジ,
// ファイアール, ビリガー.
constexpr ObjectPlacement OBJECTS_10[] = {
    gate(0, 228, 216), orb(1, 190, 50), orb(2, 510, 210), orb(3, 460, 160), orb(4, 430, 30),
    orb(5, 460, 80),
    glass(10, 0, 75, 100, 25, 300), glass(11, 270, 160, 150, 25, 300), glass(12, 520, 130, 100, 25, 200),
    glass(13, 240, 70, 150, 25, 200), glass(14, 530, 330, 100, 25, 200), glass(15, 190, 250, 120, 25, 200),
    glass(16, 300, 340, 100, 25, 200), glass(17, 410, 250, 150, 25, 150), glass(18, 20, 290, 120, 25, 200),
    lake(19, 390),
};
constexpr EnemyPlacement ENEMIES_10[] = {
    {0, ENEMY_SHOTTON, 100, 210, 350}, {1, ENEMY_SHOTTON, 100, 470, 350}, {2, ENEMY_SHOTTON, 100, 560, 40},
    {3, ENEMY_SHOTTON, 100, 130, 200}, {4, ENEMY_SHOTTON, 100, 160, 120}, {5, ENEMY_SHOTTON, 100, 40, 190},
};
constexpr RoomDefinition ROOM_10 = {
    10, {25, 25}, {25, 25}, 5, {2, 6, 2, 0, 0, 3, 3, 0}, SOUND_STAGE_MUSIC, OBJECTS_10, ENEMIES_10};

// 11: two orbs among eleven blocks, watched by ウチアイ; tools アシバ, ロック.
constexpr ObjectPlacement OBJECTS_11[] = {
    gate(0, 490, 370), orb(1, 410, 90), orb(2, 170, 40),
    block(10, 210, 190, 30, 100), block(11, 180, 100, 160, 25), block(12, 330, 200, 160, 25),
    block(13, 560, 80, 40, 120), block(14, 360, 290, 120, 30), block(15, 60, 220, 30, 100),
    block(16, 140, 180, 40, 120), block(17, 180, 320, 160, 25), block(18, 540, 270, 30, 100),
    block(19, 50, 70, 30, 100), block(20, 260, 150, 50, 150),
};
constexpr EnemyPlacement ENEMIES_11[] = {{0, ENEMY_UCHIAI, 500, 400, 375}};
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

// 13: three orbs among seven blocks and three swinging blocks, watched by ランチャード ×3 and
// ウチアイ; tools アシバ, スウジ, ファイアール.
constexpr ObjectPlacement OBJECTS_13[] = {
    gate(0, 200, 370), orb(1, 330, 290), orb(2, 350, 210), orb(3, 500, 40),
    block(10, 140, 240, 120, 30), block(11, 390, 80, 150, 30), block(12, 20, 210, 50, 150),
    block(13, 270, 340, 200, 30), block(14, 400, 200, 120, 30), block(15, 570, 100, 40, 120),
    block(16, 160, 100, 150, 30),
    swing(17, 490, 310, 120, 25, 1), swing(18, 160, 140, 150, 25, 1), swing(19, 0, 90, 150, 25, 1),
};
constexpr EnemyPlacement ENEMIES_13[] = {
    {0, ENEMY_LAUNCHARD, 5000, 120, 375, {.param1 = 2}},
    {1, ENEMY_LAUNCHARD, 5000, 130, 310, {.param1 = 2}}, {2, ENEMY_UCHIAI, 500, 320, 50},
    {3, ENEMY_LAUNCHARD, 5000, 250, 40, {.param1 = 2}},
};
constexpr RoomDefinition ROOM_13 = {
    13, {25, 40}, {25, 40}, 3, {3, 0, 2, 0, 0, 1, 0, 0}, SOUND_STAGE_MUSIC, OBJECTS_13, ENEMIES_13};

// 14: five orbs among two blocks, three waters, two fires and two thunders; tools アシバ,
// ファイアール, ビリガー, アマモリ.
constexpr ObjectPlacement OBJECTS_14[] = {
    gate(0, 260, 370), orb(1, 360, 100), orb(2, 280, 70), orb(3, 370, 50), orb(4, 450, 30),
    orb(5, 590, 200),
    block(10, 350, 220, 80, 25), block(11, 450, 290, 160, 25),
    thunder(12, 330, 308, 25, 100), thunder(13, 70, 0, 25, 90),
    fire(14, 500, 378, 100, 30), fire(15, 100, 378, 100, 30),
    water(16, 200, 250, 40), water(17, 510, 170, 40), water(18, 580, 50, 40),
};
constexpr RoomDefinition ROOM_14 = {
    14, {25, 225}, {400, 265}, 5, {3, 0, 0, 0, 0, 1, 1, 1}, SOUND_STAGE_MUSIC, OBJECTS_14, {}};

// 15: three orbs among three blocks, watched by ハコマスター; tools ロック.
constexpr ObjectPlacement OBJECTS_15[] = {
    gate(0, 590, 370), orb(1, 108, 380), orb(2, 368, 380), orb(3, 280, 260),
    block(10, 250, 80, 200, 30), block(11, 190, 160, 200, 30), block(12, 330, 230, 200, 30),
};
constexpr EnemyPlacement ENEMIES_15[] = {{0, ENEMY_HAKOMASTER, 2000, 230, 375, {.param1 = 1}}};
constexpr RoomDefinition ROOM_15 = {
    15, {50, 50}, {50, 50}, 3, {0, 0, 0, 6, 0, 0, 0, 0}, SOUND_STAGE_MUSIC, OBJECTS_15, ENEMIES_15};

// 16: three orbs among five blocks, watched by ガーゴイル; tools アシバ, ロック, グラビール.
constexpr ObjectPlacement OBJECTS_16[] = {
    gate(0, 580, 370), orb(1, 610, 60), orb(2, 440, 60), orb(3, 340, 80),
    block(10, 260, 190, 200, 30), block(11, 490, 260, 120, 30), block(12, 320, 340, 150, 30),
    block(13, 90, 190, 120, 30), block(14, 110, 320, 150, 30),
};
constexpr EnemyPlacement ENEMIES_16[] = {{0, BOSS_GARGOYLE, 2000, 520, 120}};
constexpr RoomDefinition ROOM_16 = {
    16, {25, 25}, {100, 100}, 3, {7, 0, 0, 4, 1, 0, 0, 0}, SOUND_BOSS_MUSIC, OBJECTS_16, ENEMIES_16};

// 17: five orbs among nine glasses, watched by ランチャード ×2; tools ゴーストタン, スウジ.
constexpr ObjectPlacement OBJECTS_17[] = {
    gate(0, 250, 370), orb(1, 358, 380), orb(2, 530, 230), orb(3, 370, 300), orb(4, 390, 100),
    orb(5, 260, 40),
    glass(10, 460, 90, 100, 25, 20), glass(11, 340, 230, 150, 25, 150), glass(12, 190, 230, 120, 25, 100),
    glass(13, 290, 150, 100, 25, 50), glass(14, 110, 170, 120, 25, 20), glass(15, 70, 310, 100, 25, 100),
    glass(16, 200, 90, 100, 25, 20), glass(17, 470, 340, 120, 25, 50), glass(18, 20, 240, 100, 25, 150),
};
constexpr EnemyPlacement ENEMIES_17[] = {
    {0, ENEMY_LAUNCHARD, 5000, 70, 375, {.param1 = 2}}, {1, ENEMY_LAUNCHARD, 5000, 420, 375},
};
constexpr RoomDefinition ROOM_17 = {
    17, {100, 50}, {100, 50}, 5, {0, 8, 1, 0, 0, 0, 0, 0}, SOUND_STAGE_MUSIC, OBJECTS_17, ENEMIES_17};

// 18: three orbs among three blocks and two thunders, watched by イカルケンシ ×3 and ショットン ×2;
// tools アシバ, ゴーストタン, ファイアール, ビリガー.
constexpr ObjectPlacement OBJECTS_18[] = {
    gate(0, 310, 370), orb(1, 480, 160), orb(2, 80, 230), orb(3, 60, 160),
    block(10, 470, 80, 150, 30), block(11, 250, 160, 80, 25), block(12, 480, 220, 120, 30),
    thunder(13, 410, 318, 30, 90), thunder(14, 540, 318, 30, 90),
};
constexpr EnemyPlacement ENEMIES_18[] = {
    {0, ENEMY_IKARUKENSHI, 100, 210, 375}, {1, ENEMY_IKARUKENSHI, 100, 370, 140},
    {2, ENEMY_IKARUKENSHI, 100, 490, 375}, {3, ENEMY_SHOTTON, 100, 130, 200},
    {4, ENEMY_SHOTTON, 100, 50, 60},
};
constexpr RoomDefinition ROOM_18 = {
    18, {25, 380}, {25, 380}, 3, {8, 4, 0, 0, 0, 2, 2, 0}, SOUND_STAGE_MUSIC, OBJECTS_18, ENEMIES_18};

// 19: five orbs among nine blocks, two waters, three fires and two thunders; tools アシバ,
// ゴーストタン, スウジ, ロック, ファイアール, ビリガー, アマモリ.
constexpr ObjectPlacement OBJECTS_19[] = {
    gate(0, 400, 370), orb(1, 618, 380), orb(2, 610, 270), orb(3, 450, 260), orb(4, 400, 270),
    orb(5, 90, 160),
    block(10, 300, 210, 50, 150), block(11, 430, 90, 40, 120), block(12, 520, 250, 40, 120),
    block(13, 140, 140, 200, 30), block(14, 100, 220, 160, 25), block(15, 510, 180, 80, 25),
    block(16, 100, 320, 150, 30), block(17, 130, 70, 100, 25), block(18, 20, 230, 40, 120),
    thunder(19, 460, 318, 30, 90), thunder(20, 280, 0, 25, 90),
    fire(21, 110, 383, 100, 25), fire(22, 220, 383, 100, 25), fire(23, 0, 383, 100, 25),
    water(24, 560, 80, 60), water(25, 370, 50, 40),
};
constexpr RoomDefinition ROOM_19 = {
    19, {25, 25}, {25, 25}, 5, {5, 1, 3, 1, 0, 2, 1, 1}, SOUND_STAGE_MUSIC, OBJECTS_19, {}};

// 20: five orbs among six swinging blocks, watched by ハガネイヌ; tools アシバ.
constexpr ObjectPlacement OBJECTS_20[] = {
    gate(0, 370, 160), orb(1, 618, 380), orb(2, 580, 30), orb(3, 560, 230), orb(4, 300, 220),
    orb(5, 438, 380),
    swing(10, 90, 150, 150, 25, 1), swing(11, 80, 290, 120, 25, 1), swing(12, 420, 150, 120, 25, -2),
    swing(13, 480, 300, 100, 25, 1), swing(14, 240, 290, 150, 25, 1), swing(15, 240, 10, 120, 25, 1),
};
constexpr EnemyPlacement ENEMIES_20[] = {{10, BOSS_HAGANEINU, 3000, 500, 200, {.aux2 = 5}}};
constexpr RoomDefinition ROOM_20 = {
    20, {50, 50}, {100, 100}, 5, {8, 0, 0, 0, 0, 0, 0, 0}, SOUND_BOSS_MUSIC, OBJECTS_20, ENEMIES_20};

// 21: four orbs among four blocks, two fires and six thunders; tools ゴーストタン, ロック, ファイアール,
// ビリガー.
constexpr ObjectPlacement OBJECTS_21[] = {
    gate(0, 210, 200), orb(1, 590, 180), orb(2, 160, 90), orb(3, 30, 260), orb(4, 290, 50),
    block(10, 580, 250, 40, 120), block(11, 270, 150, 160, 25), block(12, 210, 280, 80, 25),
    block(13, 510, 220, 40, 120),
    thunder(14, 490, 0, 25, 90), thunder(15, 50, 90, 30, 100), thunder(16, 220, 0, 30, 90),
    thunder(17, 340, 0, 25, 100), thunder(18, 580, 0, 30, 100), thunder(19, 400, 318, 25, 90),
    fire(20, 110, 378, 100, 30), fire(21, 240, 378, 100, 30),
};
constexpr RoomDefinition ROOM_21 = {
    21, {25, 380}, {25, 380}, 4, {0, 5, 0, 9, 0, 1, 1, 0}, SOUND_STAGE_MUSIC, OBJECTS_21, {}};

// 22: four orbs among ten blocks, watched by ショットン ×3 and ウチアイ ×2; tools アシバ, ゴーストタン, スウジ.
constexpr ObjectPlacement OBJECTS_22[] = {
    gate(0, 170, 40), orb(1, 310, 370), orb(2, 58, 380), orb(3, 530, 70), orb(4, 188, 380),
    block(10, 400, 200, 120, 30), block(11, 420, 120, 200, 30), block(12, 90, 170, 200, 30),
    block(13, 350, 330, 80, 25), block(14, 460, 340, 150, 30), block(15, 490, 280, 120, 30),
    block(16, 100, 80, 100, 25), block(17, 230, 80, 160, 25), block(18, 200, 250, 160, 25),
    block(19, 30, 70, 30, 100),
};
constexpr EnemyPlacement ENEMIES_22[] = {
    {0, ENEMY_SHOTTON, 100, 250, 375}, {1, ENEMY_SHOTTON, 100, 570, 220}, {2, ENEMY_SHOTTON, 100, 370, 150},
    {3, ENEMY_UCHIAI, 500, 260, 40}, {4, ENEMY_UCHIAI, 500, 420, 280},
};
constexpr RoomDefinition ROOM_22 = {
    22, {125, 275}, {125, 275}, 4, {5, 5, 2, 0, 0, 0, 0, 0}, SOUND_STAGE_MUSIC, OBJECTS_22, ENEMIES_22};

// 23: two orbs among six blocks; tools ロック, グラビール.
constexpr ObjectPlacement OBJECTS_23[] = {
    gate(0, 480, 370), orb(1, 290, 70), orb(2, 270, 370),
    block(10, 0, 200, 160, 25), block(11, 550, 260, 30, 100), block(12, 490, 80, 100, 25),
    block(13, 140, 110, 120, 30), block(14, 340, 170, 160, 25), block(15, 440, 280, 80, 25),
};
constexpr RoomDefinition ROOM_23 = {
    23, {25, 375}, {25, 375}, 2, {0, 0, 0, 1, 2, 0, 0, 0}, SOUND_STAGE_MUSIC, OBJECTS_23, {}};

// 24: four orbs among five blocks, two fires and two thunders, watched by ハグルマン; tools
// ゴーストタン, スウジ, ロック, グラビール, ファイアール, ビリガー, アマモリ.
constexpr ObjectPlacement OBJECTS_24[] = {
    gate(0, 80, 110), orb(1, 360, 40), orb(2, 530, 180), orb(3, 580, 60), orb(4, 160, 260),
    block(10, 310, 140, 100, 25), block(11, 550, 310, 80, 25), block(12, 110, 180, 80, 25),
    block(13, 20, 310, 150, 30), block(14, 450, 130, 40, 120),
    thunder(15, 240, 0, 25, 100), thunder(16, 430, 0, 30, 90),
    fire(17, 490, 383, 100, 25), fire(18, 40, 378, 100, 30),
};
constexpr EnemyPlacement ENEMIES_24[] = {{0, ENEMY_HAGURUMAN, 1000, 170, 70}};
constexpr RoomDefinition ROOM_24 = {
    24, {300, 300}, {300, 300}, 4, {0, 9, 9, 4, 2, 2, 9, 9}, SOUND_STAGE_MUSIC, OBJECTS_24, ENEMIES_24};

// 25: four orbs among six blocks, watched by オウセンカ; tools ファイアール, ビリガー, アマモリ.
constexpr ObjectPlacement OBJECTS_25[] = {
    gate(0, 300, 370), orb(1, 70, 140), orb(2, 330, 140), orb(3, 560, 210), orb(4, 610, 240),
    block(10, 390, 260, 120, 30), block(11, 460, 320, 100, 25), block(12, 420, 90, 30, 100),
    block(13, 210, 120, 50, 150), block(14, 80, 70, 100, 25), block(15, 150, 150, 30, 100),
};
constexpr EnemyPlacement ENEMIES_25[] = {{0, BOSS_OUSENKA, 2000, 480, 200}};
constexpr RoomDefinition ROOM_25 = {
    25, {25, 380}, {25, 380}, 4, {0, 0, 0, 0, 0, 6, 6, 6}, SOUND_BOSS_MUSIC, OBJECTS_25, ENEMIES_25};

// 26: eight orbs among two blocks and two arrow blocks; tools ゴーストタン, スウジ, グラビール.
constexpr ObjectPlacement OBJECTS_26[] = {
    gate(0, 500, 370), orb(1, 148, 380), orb(2, 330, 300), orb(3, 628, 380), orb(4, 510, 50),
    orb(5, 440, 30), orb(6, 398, 380), orb(7, 580, 250), orb(8, 360, 190),
    block(10, 250, 70, 160, 25), block(11, 10, 140, 200, 30),
    arrow(12, 400, 270, 100, 25, 1), arrow(13, 160, 200, 100, 25, -3),
};
constexpr RoomDefinition ROOM_26 = {
    26, {25, 380}, {25, 380}, 8, {0, 9, 9, 0, 1, 0, 0, 0}, SOUND_SAFE_MUSIC, OBJECTS_26, {}};

// 27: four orbs among two blocks, six fires and eight thunders; tools ゴーストタン, スウジ, ロック,
// ファイアール, ビリガー.
constexpr ObjectPlacement OBJECTS_27[] = {
    gate(0, 500, 330), orb(1, 40, 270), orb(2, 260, 50), orb(3, 20, 100), orb(4, 210, 330),
    block(10, 100, 180, 40, 120), block(11, 310, 300, 120, 30),
    thunder(12, 550, 120, 30, 90), thunder(13, 500, 0, 25, 90), thunder(14, 390, 0, 25, 90),
    thunder(15, 20, 140, 30, 90), thunder(16, 550, 270, 25, 100), thunder(17, 190, 0, 30, 90),
    thunder(18, 80, 0, 30, 90), thunder(19, 570, 0, 30, 90),
    fire(20, 90, 383, 100, 25), fire(21, 350, 378, 100, 30), fire(22, 400, 150, 100, 25),
    fire(23, 430, 230, 100, 25), fire(24, 110, 130, 100, 30), fire(25, 50, 320, 100, 25),
};
constexpr RoomDefinition ROOM_27 = {
    27, {275, 175}, {275, 175}, 4, {0, 9, 9, 6, 0, 1, 1, 0}, SOUND_STAGE_MUSIC, OBJECTS_27, {}};

// 28: six orbs among seven blocks, six fires and five thunders; tools ゴーストタン, スウジ, ロック,
// グラビール, ファイアール, ビリガー, アマモリ.
constexpr ObjectPlacement OBJECTS_28[] = {
    gate(0, 420, 100), orb(1, 128, 380), orb(2, 80, 290), orb(3, 150, 40), orb(4, 290, 40),
    orb(5, 280, 270), orb(6, 280, 200),
    block(10, 410, 260, 200, 30), block(11, 530, 320, 100, 25), block(12, 130, 260, 100, 25),
    block(13, 160, 130, 80, 25), block(14, 330, 190, 150, 30), block(15, 180, 320, 80, 25),
    block(16, 480, 130, 150, 30),
    thunder(17, 590, 0, 25, 100), thunder(18, 10, 60, 30, 90), thunder(19, 220, 0, 30, 90),
    thunder(20, 350, 0, 30, 90), thunder(21, 510, 0, 25, 90),
    fire(22, 320, 378, 100, 30), fire(23, 530, 378, 100, 30), fire(24, 200, 378, 100, 30),
    fire(25, 90, 220, 100, 25), fire(26, 510, 220, 100, 30), fire(27, 370, 320, 100, 30),
};
constexpr RoomDefinition ROOM_28 = {
    28, {25, 380}, {25, 380}, 6, {0, 9, 9, 1, 1, 1, 1, 1}, SOUND_STAGE_MUSIC, OBJECTS_28, {}};

// 29: an orb among eight blocks, watched by 死神ゴッド; tools グラビール.
constexpr ObjectPlacement OBJECTS_29[] = {
    gate(0, 310, 370), orb(1, 160, 180),
    block(10, 390, 160, 200, 30), block(11, 420, 70, 160, 25), block(12, 400, 270, 80, 25),
    block(13, 50, 200, 50, 150), block(14, 160, 330, 80, 25), block(15, 310, 110, 40, 120),
    block(16, 520, 340, 80, 25), block(17, 40, 100, 200, 30),
};
constexpr EnemyPlacement ENEMIES_29[] = {{0, BOSS_SHINIGAMI_GOD, 4444, 500, 160}};
constexpr RoomDefinition ROOM_29 = {
    29, {50, 20}, {100, 100}, 1, {0, 0, 0, 0, 4, 0, 0, 0}, SOUND_BOSS_MUSIC, OBJECTS_29, ENEMIES_29};

// 30: two orbs among eleven blocks, three fires and two thunders, watched by イカルケンシ ×4, くもぱち
// ×3 and かりゅう ×3; tools アシバ, ゴーストタン, ファイアール, ビリガー.
constexpr ObjectPlacement OBJECTS_30[] = {
    gate(0, 580, 70), orb(1, 360, 40), orb(2, 570, 310),
    block(10, 90, 140, 150, 30), block(11, 520, 120, 120, 30), block(12, 520, 240, 100, 25),
    block(13, 460, 270, 30, 100), block(14, 380, 150, 30, 100), block(15, 370, 80, 80, 25),
    block(16, 300, 150, 40, 120), block(17, 0, 200, 200, 30), block(18, 110, 300, 80, 25),
    block(19, 250, 320, 80, 25), block(20, 30, 70, 30, 100),
    thunder(21, 180, 0, 25, 90), thunder(22, 400, 308, 30, 100),
    fire(23, 230, 383, 100, 25), fire(24, 530, 378, 100, 30), fire(25, 460, 180, 100, 25),
};
constexpr EnemyPlacement ENEMIES_30[] = {
    {0, ENEMY_IKARUKENSHI, 100, 260, 240}, {1, ENEMY_IKARUKENSHI, 100, 300, 40},
    {2, ENEMY_IKARUKENSHI, 100, 500, 70}, {3, ENEMY_IKARUKENSHI, 100, 40, 290},
    {4, ENEMY_KUMOPACHI, 100, 100, 90}, {5, ENEMY_KUMOPACHI, 100, 240, 50},
    {6, ENEMY_KUMOPACHI, 100, 320, 100}, {7, ENEMY_KARYUU, 100, 490, 240}, {8, ENEMY_KARYUU, 100, 520, 320},
    {9, ENEMY_KARYUU, 100, 120, 260, {.param1 = 2}},
};
constexpr RoomDefinition ROOM_30 = {
    30, {100, 400}, {100, 400}, 2, {8, 1, 0, 0, 0, 1, 1, 0}, SOUND_STAGE_MUSIC, OBJECTS_30, ENEMIES_30};

// 31: an orb among eight waters, twelve fires and seven thunders; tools アマモリ.
constexpr ObjectPlacement OBJECTS_31[] = {
    gate(0, 60, 140), orb(1, 510, 30),
    thunder(10, 420, 318, 30, 90), thunder(11, 330, 308, 25, 100), thunder(12, 410, 0, 30, 90),
    thunder(13, 150, 170, 30, 90), thunder(14, 240, 0, 25, 100), thunder(15, 240, 318, 25, 90),
    thunder(16, 230, 180, 30, 90),
    fire(17, 540, 378, 100, 30), fire(18, 100, 378, 100, 30), fire(19, 450, 260, 100, 25),
    fire(20, 470, 150, 100, 25), fire(21, 270, 120, 100, 30), fire(22, 510, 80, 100, 30),
    fire(23, 110, 130, 100, 30), fire(24, 330, 260, 100, 30), fire(25, 0, 200, 100, 30),
    fire(26, 10, 290, 100, 30), fire(27, 50, 70, 100, 25), fire(28, 410, 200, 100, 25),
    water(29, 610, 300, 30), water(30, 330, 40, 30), water(31, 190, 50, 30), water(32, 615, 225, 25),
    water(33, 345, 205, 25), water(34, 525, 335, 25), water(35, 170, 310, 30), water(36, 415, 125, 25),
};
constexpr RoomDefinition ROOM_31 = {
    31, {25, 380}, {25, 380}, 1, {0, 0, 0, 0, 0, 0, 0, 9}, SOUND_STAGE_MUSIC, OBJECTS_31, {}};

// 32: five orbs among nine glasses, watched by ランチャード ×2; tools ファイアール, ビリガー, アマモリ.
constexpr ObjectPlacement OBJECTS_32[] = {
    gate(0, 30, 370), orb(1, 330, 150), orb(2, 578, 380), orb(3, 60, 240), orb(4, 600, 50),
    orb(5, 148, 380),
    glass(10, 100, 250, 100, 25, 50), glass(11, 240, 230, 150, 25, 150), glass(12, 160, 150, 100, 25, 100),
    glass(13, 420, 190, 100, 25, 100), glass(14, 190, 330, 150, 25, 50), glass(15, 400, 290, 150, 25, 100),
    glass(16, 400, 100, 150, 25, 20), glass(17, 10, 130, 120, 25, 20), glass(18, 250, 80, 120, 25, 150),
};
constexpr EnemyPlacement ENEMIES_32[] = {
    {0, ENEMY_LAUNCHARD, 5000, 100, 310, {.param1 = 2}}, {1, ENEMY_LAUNCHARD, 5000, 510, 375},
};
constexpr RoomDefinition ROOM_32 = {
    32, {100, 50}, {100, 50}, 5, {0, 0, 0, 0, 0, 9, 9, 9}, SOUND_STAGE_MUSIC, OBJECTS_32, ENEMIES_32};

// 33: three orbs among five blocks, watched by リタルジオ; tools アシバ, グラビール.
constexpr ObjectPlacement OBJECTS_33[] = {
    gate(0, 300, 370), orb(1, 470, 160), orb(2, 518, 380), orb(3, 390, 370),
    block(10, 170, 150, 100, 25), block(11, 340, 280, 200, 30), block(12, 30, 260, 150, 30),
    block(13, 370, 90, 50, 150), block(14, 100, 70, 200, 30),
};
constexpr EnemyPlacement ENEMIES_33[] = {{0, BOSS_RITARUJIO, 7000, 520, 220}};
constexpr RoomDefinition ROOM_33 = {
    33, {25, 25}, {100, 100}, 3, {7, 0, 0, 0, 7, 0, 0, 0}, SOUND_BOSS_MUSIC, OBJECTS_33, ENEMIES_33};

// 34: three orbs among six blocks, a fire and seven thunders, watched by くもぱち ×5 and かりゅう;
// tools ロック, グラビール, ファイアール, ビリガー.
constexpr ObjectPlacement OBJECTS_34[] = {
    gate(0, 430, 220), orb(1, 590, 190), orb(2, 270, 230), orb(3, 150, 30), orb(4, 510, 50),
    block(10, 80, 210, 150, 30), block(11, 260, 150, 150, 30), block(12, 510, 310, 120, 30),
    block(13, 480, 110, 40, 120), block(14, 400, 270, 80, 25), block(15, 80, 270, 30, 100),
    thunder(16, 280, 0, 25, 100), thunder(17, 310, 308, 25, 100), thunder(18, 160, 308, 25, 100),
    thunder(19, 400, 0, 30, 90), thunder(20, 210, 0, 25, 100), thunder(21, 580, 0, 30, 100),
    thunder(22, 240, 308, 30, 100),
    fire(23, 400, 383, 100, 25),
};
constexpr EnemyPlacement ENEMIES_34[] = {
    {0, ENEMY_KUMOPACHI, 100, 340, 270}, {1, ENEMY_KUMOPACHI, 100, 340, 40},
    {2, ENEMY_KUMOPACHI, 100, 400, 330}, {3, ENEMY_KUMOPACHI, 100, 130, 90},
    {4, ENEMY_KUMOPACHI, 100, 580, 250}, {10, ENEMY_KARYUU, 100, 160, 160, {.param1 = 2}},
};
constexpr RoomDefinition ROOM_34 = {
    34, {25, 50}, {25, 50}, 3, {0, 0, 0, 1, 1, 1, 1, 0}, SOUND_STAGE_MUSIC, OBJECTS_34, ENEMIES_34};

// 35: three orbs among four blocks, ten waters and a fire, watched by かりゅう ×2; tools ゴーストタン,
// ファイアール, ビリガー, アマモリ.
constexpr ObjectPlacement OBJECTS_35[] = {
    gate(0, 400, 370), orb(1, 540, 50), orb(2, 20, 210), orb(3, 80, 30),
    block(10, 340, 160, 100, 25), block(11, 60, 240, 160, 25), block(12, 150, 330, 200, 30),
    block(13, 100, 80, 30, 100),
    fire(14, 450, 378, 100, 30),
    water(15, 545, 165, 75), water(16, 40, 120, 30), water(17, 220, 170, 30), water(18, 320, 40, 30),
    water(19, 410, 290, 30), water(20, 210, 60, 50), water(21, 510, 290, 30), water(22, 610, 320, 30),
    water(23, 320, 280, 30), water(24, 470, 40, 30),
};
constexpr EnemyPlacement ENEMIES_35[] = {
    {0, ENEMY_KARYUU, 100, 290, 120, {.param1 = 2}}, {1, ENEMY_KARYUU, 100, 430, 110},
};
constexpr RoomDefinition ROOM_35 = {
    35, {25, 380}, {25, 380}, 3, {0, 1, 0, 0, 0, 1, 1, 1}, SOUND_STAGE_MUSIC, OBJECTS_35, ENEMIES_35};

// 36: two orbs among three blocks, four waters, a fire and four thunders, watched by ウチアイ;
// tools アシバ, ロック, グラビール, ファイアール.
constexpr ObjectPlacement OBJECTS_36[] = {
    gate(0, 470, 370), orb(1, 190, 70), orb(2, 380, 70),
    block(10, 230, 70, 100, 25), block(11, 0, 190, 150, 30), block(12, 210, 160, 100, 25),
    thunder(13, 180, 308, 25, 100), thunder(14, 540, 0, 30, 90), thunder(15, 60, 318, 25, 90),
    thunder(16, 600, 120, 30, 90),
    fire(17, 300, 383, 100, 25),
    water(18, 580, 340, 30), water(19, 380, 250, 40), water(20, 490, 260, 30), water(21, 460, 70, 30),
};
constexpr EnemyPlacement ENEMIES_36[] = {{0, ENEMY_UCHIAI, 500, 250, 375}};
constexpr RoomDefinition ROOM_36 = {
    36, {60, 50}, {60, 50}, 2, {2, 0, 0, 2, 1, 1, 0, 0}, SOUND_STAGE_MUSIC, OBJECTS_36, ENEMIES_36};

// 37: four orbs among ten blocks, watched by ショットン ×2, ハコマスター and ウチアイ ×2; tools アシバ, ロック,
// グラビール.
constexpr ObjectPlacement OBJECTS_37[] = {
    gate(0, 580, 60), orb(1, 20, 240), orb(2, 310, 230), orb(3, 230, 260), orb(4, 470, 40),
    block(10, 350, 270, 150, 30), block(11, 460, 130, 160, 25), block(12, 360, 210, 160, 25),
    block(13, 10, 170, 200, 30), block(14, 510, 340, 100, 25), block(15, 60, 80, 200, 30),
    block(16, 260, 340, 200, 30), block(17, 310, 80, 120, 30), block(18, 260, 140, 80, 25),
    block(19, 40, 340, 200, 30),
};
constexpr EnemyPlacement ENEMIES_37[] = {
    {0, ENEMY_SHOTTON, 100, 590, 210}, {1, ENEMY_SHOTTON, 100, 330, 40},
    {2, ENEMY_HAKOMASTER, 1000, 420, 40}, {3, ENEMY_UCHIAI, 500, 300, 290},
    {4, ENEMY_UCHIAI, 500, 580, 280},
};
constexpr RoomDefinition ROOM_37 = {
    37, {125, 275}, {125, 275}, 4, {9, 0, 0, 9, 9, 0, 0, 0}, SOUND_STAGE_MUSIC, OBJECTS_37, ENEMIES_37};

// 38: an orb by a water, watched by くもぱち ×3 and ワタバチバチ; tools アシバ, グラビール, ファイアール, ビリガー,
// アマモリ.
constexpr ObjectPlacement OBJECTS_38[] = {
    gate(0, 530, 370), orb(1, 400, 40),
    water(10, 250, 160, 60),
};
constexpr EnemyPlacement ENEMIES_38[] = {
    {0, ENEMY_KUMOPACHI, 100, 230, 375}, {1, ENEMY_KUMOPACHI, 100, 340, 375},
    {2, ENEMY_KUMOPACHI, 100, 430, 375}, {10, BOSS_WATABACHIBACHI, 8000, 500, 160, {.aux2 = 50}},
};
constexpr RoomDefinition ROOM_38 = {
    38, {50, 350}, {100, 100}, 1, {1, 0, 0, 0, 8, 8, 8, 8}, SOUND_BOSS_MUSIC, OBJECTS_38, ENEMIES_38};

// 39: four orbs among eight blocks, four arrow blocks, five waters, three fires and two
// thunders, watched by コルフィ; tools アシバ, ゴーストタン, グラビール, ファイアール, ビリガー, アマモリ.
constexpr ObjectPlacement OBJECTS_39[] = {
    gate(0, 585, 286), orb(1, 180, 30), orb(2, 420, 40), orb(3, 130, 30), orb(4, 260, 340),
    block(10, 490, 110, 100, 25), block(11, 120, 270, 150, 30), block(12, 490, 190, 100, 25),
    block(13, 130, 120, 100, 25), block(14, 370, 80, 50, 150), block(15, 330, 330, 160, 25),
    block(16, 290, 80, 50, 150), block(17, 100, 190, 150, 30),
    arrow(18, 120, 340, 100, 25, 1), arrow(19, 450, 250, 100, 25, 1), arrow(20, 520, 320, 120, 25, 1),
    arrow(21, 130, 70, 120, 25, 3),
    thunder(22, 590, 0, 25, 100), thunder(23, 70, 280, 25, 100),
    fire(24, 520, 383, 100, 25), fire(25, 330, 378, 100, 30), fire(26, 200, 383, 100, 25),
    water(27, 510, 40, 30), water(28, 85, 155, 25), water(29, 350, 40, 30), water(30, 320, 280, 30),
    water(31, 415, 265, 25),
};
constexpr EnemyPlacement ENEMIES_39[] = {{0, ENEMY_KORUFI, 100, 90, 100}};
constexpr RoomDefinition ROOM_39 = {
    39, {25, 25}, {25, 25}, 4, {2, 3, 0, 0, 1, 2, 1, 2}, SOUND_STAGE_MUSIC, OBJECTS_39, ENEMIES_39};

// 40: six orbs among seven blocks, four waters, four fires and three thunders, watched by
// コルフィ ×3; tools ゴーストタン, グラビール, ファイアール, ビリガー, アマモリ.
constexpr ObjectPlacement OBJECTS_40[] = {
    gate(0, 420, 250), orb(1, 600, 240), orb(2, 610, 130), orb(3, 138, 380), orb(4, 140, 320),
    orb(5, 490, 270), orb(6, 270, 40),
    block(10, 300, 320, 200, 30), block(11, 530, 230, 30, 100), block(12, 170, 240, 200, 30),
    block(13, 160, 160, 200, 30), block(14, 270, 90, 200, 30), block(15, 20, 80, 80, 25),
    block(16, 390, 180, 100, 25),
    thunder(17, 600, 0, 25, 90), thunder(18, 190, 318, 30, 90), thunder(19, 530, 90, 25, 90),
    fire(20, 530, 378, 100, 30), fire(21, 0, 378, 100, 30), fire(22, 370, 383, 100, 25),
    fire(23, 250, 383, 100, 25),
    water(24, 50, 220, 40), water(25, 350, 40, 30), water(26, 60, 310, 30), water(27, 480, 40, 30),
};
constexpr EnemyPlacement ENEMIES_40[] = {
    {0, ENEMY_KORUFI, 100, 550, 50}, {1, ENEMY_KORUFI, 100, 130, 250}, {2, ENEMY_KORUFI, 100, 260, 310},
};
constexpr RoomDefinition ROOM_40 = {
    40, {175, 25}, {175, 25}, 6, {0, 9, 0, 0, 1, 1, 1, 1}, SOUND_STAGE_MUSIC, OBJECTS_40, ENEMIES_40};

// 41: three orbs among three blocks, eight waters, nine fires and six thunders; tools アシバ,
// ロック.
constexpr ObjectPlacement OBJECTS_41[] = {
    gate(0, 560, 50), orb(1, 240, 310), orb(2, 480, 280), orb(3, 280, 200),
    block(10, 110, 340, 80, 25), block(11, 230, 240, 200, 30), block(12, 410, 100, 80, 25),
    thunder(13, 220, 0, 25, 100), thunder(14, 470, 318, 30, 90), thunder(15, 610, 0, 30, 90),
    thunder(16, 290, 308, 25, 100), thunder(17, 540, 90, 25, 100), thunder(18, 320, 100, 30, 100),
    fire(19, 540, 378, 100, 30), fire(20, 70, 300, 100, 30), fire(21, 340, 378, 100, 30),
    fire(22, 340, 300, 100, 30), fire(23, 140, 150, 100, 25), fire(24, 470, 210, 100, 25),
    fire(25, 380, 160, 100, 30), fire(26, 120, 383, 100, 25), fire(27, 420, 60, 100, 25),
    water(28, 140, 50, 30), water(29, 580, 310, 30), water(30, 340, 50, 30), water(31, 85, 135, 25),
    water(32, 100, 230, 30), water(33, 180, 240, 30), water(34, 615, 185, 25), water(35, 275, 145, 25),
};
constexpr RoomDefinition ROOM_41 = {
    41, {25, 25}, {25, 380}, 3, {9, 0, 0, 9, 0, 0, 0, 0}, SOUND_STAGE_MUSIC, OBJECTS_41, {}};

// 42: four orbs among three waters, watched by コルフィ ×2 and コルフィゼータ; tools アシバ, スウジ, ロック,
// ファイアール, ビリガー.
constexpr ObjectPlacement OBJECTS_42[] = {
    gate(0, 450, 370), orb(1, 460, 150), orb(2, 248, 380), orb(3, 390, 50), orb(4, 550, 290),
    water(10, 370, 230, 40), water(11, 220, 180, 50), water(12, 90, 50, 30),
};
constexpr EnemyPlacement ENEMIES_42[] = {
    {0, ENEMY_KORUFI, 100, 280, 40}, {1, ENEMY_KORUFI, 100, 90, 140},
    {2, BOSS_KORUFI_ZETA, 10000, 490, 200},
};
constexpr RoomDefinition ROOM_42 = {
    42, {25, 350}, {100, 100}, 4, {9, 0, 9, 9, 0, 9, 9, 0}, SOUND_BOSS_MUSIC, OBJECTS_42, ENEMIES_42};

// 43: an orb among eight waters, twelve fires and seven thunders, watched by ショットン ×2; tools
// アマモリ.
constexpr ObjectPlacement OBJECTS_43[] = {
    gate(0, 420, 370), orb(1, 300, 40),
    thunder(10, 460, 0, 30, 90), thunder(11, 230, 0, 25, 90), thunder(12, 340, 318, 30, 90),
    thunder(13, 570, 0, 30, 90), thunder(14, 350, 0, 30, 100), thunder(15, 450, 230, 25, 100),
    thunder(16, 600, 140, 30, 90),
    fire(17, 460, 378, 100, 30), fire(18, 140, 383, 100, 25), fire(19, 100, 290, 100, 25),
    fire(20, 190, 140, 100, 30), fire(21, 50, 70, 100, 30), fire(22, 350, 180, 100, 25),
    fire(23, 90, 230, 100, 30), fire(24, 0, 170, 100, 30), fire(25, 480, 160, 100, 30),
    fire(26, 470, 110, 100, 25), fire(27, 540, 290, 100, 30), fire(28, 0, 120, 100, 30),
    water(29, 270, 240, 40), water(30, 400, 260, 30), water(31, 40, 260, 30), water(32, 595, 365, 25),
    water(33, 280, 370, 30), water(34, 140, 170, 30), water(35, 550, 240, 30), water(36, 425, 135, 25),
};
constexpr EnemyPlacement ENEMIES_43[] = {
    {0, ENEMY_SHOTTON, 100, 420, 60}, {1, ENEMY_SHOTTON, 100, 280, 310},
};
constexpr RoomDefinition ROOM_43 = {
    43, {25, 380}, {25, 380}, 1, {0, 0, 0, 0, 0, 0, 0, 9}, SOUND_STAGE_MUSIC, OBJECTS_43, ENEMIES_43};

// 44: the boss ペジョン among a block and three glasses; tools ゴーストタン, ロック.
constexpr ObjectPlacement OBJECTS_44[] = {
    block(10, 320, 120, 120, 30),
    glass(11, 480, 190, 120, 25, 50), glass(12, 0, 200, 100, 25, 100), glass(13, 310, 340, 120, 25, 20),
};
constexpr EnemyPlacement ENEMIES_44[] = {{0, BOSS_PEJON, 300, 450, 100, {.param1 = 1}}};
constexpr RoomDefinition ROOM_44 = {
    44, {125, 50}, {100, 100}, 0, {0, 3, 0, 2, 0, 0, 0, 0}, SOUND_BOSS_MUSIC, OBJECTS_44, ENEMIES_44};

// 45: the boss ガーゴイル with ウチアイ ×6, by an arrow block; tools ゴーストタン, グラビール.
constexpr ObjectPlacement OBJECTS_45[] = {
    arrow(10, 430, 300, 120, 25, 1),
};
constexpr EnemyPlacement ENEMIES_45[] = {
    {0, ENEMY_UCHIAI, 500, 260, 375}, {1, ENEMY_UCHIAI, 500, 340, 375}, {2, ENEMY_UCHIAI, 500, 430, 375},
    {3, ENEMY_UCHIAI, 500, 510, 375}, {4, ENEMY_UCHIAI, 500, 600, 375}, {5, ENEMY_UCHIAI, 500, 190, 375},
    {6, BOSS_GARGOYLE, 800, 520, 120},
};
constexpr RoomDefinition ROOM_45 = {
    45, {50, 350}, {100, 100}, 0, {0, 1, 0, 0, 2, 0, 0, 0}, SOUND_BOSS_MUSIC, OBJECTS_45, ENEMIES_45};

// 46: the boss 死神ゴッド among eight blocks; tools ゴーストタン.
constexpr ObjectPlacement OBJECTS_46[] = {
    block(10, 60, 230, 160, 25), block(11, 310, 210, 100, 25), block(12, 570, 80, 50, 150),
    block(13, 270, 100, 160, 25), block(14, 60, 170, 160, 25), block(15, 310, 270, 80, 25),
    block(16, 150, 310, 120, 30), block(17, 340, 330, 150, 30),
};
constexpr EnemyPlacement ENEMIES_46[] = {{0, BOSS_SHINIGAMI_GOD, 3000, 500, 160}};
constexpr RoomDefinition ROOM_46 = {
    46, {50, 20}, {100, 100}, 0, {0, 9, 0, 0, 0, 0, 0, 0}, SOUND_BOSS_MUSIC, OBJECTS_46, ENEMIES_46};

// 47: two orbs in an open room, watched by ヨタ; tools アシバ, スウジ, ロック, グラビール.
constexpr ObjectPlacement OBJECTS_47[] = {
    gate(0, 160, 370), orb(1, 610, 160), orb(2, 390, 140),
};
constexpr EnemyPlacement ENEMIES_47[] = {{0, BOSS_YOTA, 6000, 490, 200}};
constexpr RoomDefinition ROOM_47 = {
    47, {50, 50}, {100, 100}, 2, {9, 0, 9, 9, 9, 0, 0, 0}, SOUND_HEAVY_MUSIC, OBJECTS_47, ENEMIES_47};

// 48: an orb among eight arrow blocks, watched by 死神ゴッド; no nuika.
constexpr ObjectPlacement OBJECTS_48[] = {
    gate(0, 50, 370), orb(1, 520, 60),
    arrow(10, 220, 320, 120, 25, 1), arrow(11, 250, 70, 100, 25, 3), arrow(12, 380, 120, 100, 25, 1),
    arrow(13, 510, 280, 120, 25, 3), arrow(14, 30, 280, 100, 25, 3), arrow(15, 10, 180, 150, 25, 3),
    arrow(16, 370, 300, 100, 25, -3), arrow(17, 440, 190, 120, 25, -3),
};
constexpr EnemyPlacement ENEMIES_48[] = {{0, BOSS_SHINIGAMI_GOD, 4444, 500, 160}};
constexpr RoomDefinition ROOM_48 = {
    48, {50, 50}, {100, 100}, 1, {0, 0, 0, 0, 0, 0, 0, 0}, SOUND_STAGE_MUSIC, OBJECTS_48, ENEMIES_48};

// 49: five orbs among nine blocks, two waters, three fires and two thunders; tools ゴーストタン,
// スウジ, ロック, グラビール, ファイアール, アマモリ.
constexpr ObjectPlacement OBJECTS_49[] = {
    gate(0, 210, 40), orb(1, 570, 30), orb(2, 430, 40), orb(3, 140, 280), orb(4, 410, 250),
    orb(5, 340, 260),
    block(10, 340, 300, 200, 30), block(11, 50, 180, 40, 120), block(12, 420, 90, 200, 30),
    block(13, 130, 330, 120, 30), block(14, 160, 90, 50, 150), block(15, 450, 220, 120, 30),
    block(16, 240, 180, 160, 25), block(17, 470, 150, 120, 30), block(18, 10, 110, 80, 25),
    thunder(19, 590, 308, 30, 100), thunder(20, 360, 0, 30, 100),
    fire(21, 300, 383, 100, 25), fire(22, 440, 383, 100, 25), fire(23, 0, 378, 100, 30),
    water(24, 290, 100, 30), water(25, 270, 260, 30),
};
constexpr RoomDefinition ROOM_49 = {
    49, {25, 25}, {25, 25}, 5, {0, 1, 3, 1, 1, 1, 0, 1}, SOUND_STAGE_MUSIC, OBJECTS_49, {}};

// 50: アガナサク sleeps, then wakes and brings the water drops down from above the screen; a
// second one never tires.
constexpr ObjectPlacement OBJECTS_50[] = {
    water(0, 320, -50, 30), water(1, 120, -50, 30), water(2, 520, -50, 30), water(3, 260, -150, 30),
    water(4, 60, -150, 30), water(5, 460, -150, 30), water(6, 400, -250, 30), water(7, 200, -250, 30),
    water(8, 600, -250, 30), water(9, 280, -350, 30), water(10, 80, -350, 30), water(11, 480, -350, 30),
};
constexpr EnemyPlacement ENEMIES_50[] = {
    {0, BOSS_AGANASAKU, 15000, 490, 220}, {1, BOSS_AGANASAKU, 15000000, 560, 120},
};
constexpr RoomDefinition ROOM_50 = {
    50, {25, 350}, {100, 100}, 0, {9, 9, 9, 9, 9, 9, 9, 9}, SOUND_BOSS_MUSIC, OBJECTS_50, ENEMIES_50};

// 51: the last boss 裏vu; the lake waits below the screen until it raises it.
constexpr ObjectPlacement OBJECTS_51[] = {
    lake(0, 500),
};
constexpr EnemyPlacement ENEMIES_51[] = {{10, BOSS_URAVU, 50000, 320, 150, {.param3 = 1}}};
constexpr RoomDefinition ROOM_51 = {
    51, {50, 50}, {100, 100}, 0, {9, 9, 9, 9, 9, 9, 9, 9}, SOUND_LAST_BOSS_MUSIC, OBJECTS_51, ENEMIES_51};

// 101: three orbs among six glasses, watched by イカルケンシ ×2; tools アシバ, ゴーストタン, ロック.
constexpr ObjectPlacement OBJECTS_101[] = {
    gate(0, 540, 370), orb(1, 318, 380), orb(2, 388, 380), orb(3, 150, 50),
    glass(10, 320, 290, 150, 25, 200), glass(11, 470, 130, 150, 25, 300), glass(12, 100, 250, 150, 25, 150),
    glass(13, 280, 110, 100, 25, 150), glass(14, 180, 180, 150, 25, 150), glass(15, 430, 190, 100, 25, 200),
};
constexpr EnemyPlacement ENEMIES_101[] = {
    {0, ENEMY_IKARUKENSHI, 100, 240, 375, {.param1 = 1}},
    {1, ENEMY_IKARUKENSHI, 100, 450, 375, {.param1 = 1}},
};
constexpr RoomDefinition ROOM_101 = {
    101, {50, 350}, {50, 50}, 3, {8, 5, 0, 8, 0, 0, 0, 0}, NO_MUSIC, OBJECTS_101, ENEMIES_101};

// 103: the boss ペジョン among three glasses; tools ゴーストタン, ロック.
constexpr ObjectPlacement OBJECTS_103[] = {
    glass(10, 490, 180, 120, 25, 200), glass(11, 140, 210, 150, 25, 300), glass(12, 440, 320, 100, 25, 150),
};
constexpr EnemyPlacement ENEMIES_103[] = {{0, BOSS_PEJON, 1000, 450, 100, {.param1 = 1}}};
constexpr RoomDefinition ROOM_103 = {
    103, {125, 50}, {100, 100}, 0, {0, 9, 0, 2, 0, 0, 0, 0}, NO_MUSIC, OBJECTS_103, ENEMIES_103};

// 105: five orbs among a swinging block and eight arrow blocks; tools アシバ, スウジ, アマモリ.
constexpr ObjectPlacement OBJECTS_105[] = {
    gate(0, 400, 60), orb(1, 600, 30), orb(2, 370, 270), orb(3, 618, 380), orb(4, 320, 60),
    orb(5, 408, 380),
    swing(10, 250, 120, 150, 25, 1),
    arrow(11, 250, 310, 120, 25, -3), arrow(12, 460, 310, 120, 25, 3), arrow(13, 480, 100, 100, 25, -1),
    arrow(14, 150, 240, 120, 25, -3), arrow(15, 440, 200, 100, 25, 1), arrow(16, 0, 110, 150, 25, 3),
    arrow(17, 100, 340, 120, 25, 1), arrow(18, 90, 180, 120, 25, 3),
};
constexpr RoomDefinition ROOM_105 = {
    105, {25, 380}, {25, 380}, 5, {4, 0, 2, 0, 0, 0, 0, 3}, NO_MUSIC, OBJECTS_105, {}};

// 107: the boss グロウ with イカルケンシ ×5; tools アシバ, ゴーストタン.
constexpr EnemyPlacement ENEMIES_107[] = {
    {0, ENEMY_IKARUKENSHI, 100, 470, 375}, {1, ENEMY_IKARUKENSHI, 100, 350, 375},
    {2, ENEMY_IKARUKENSHI, 100, 270, 375}, {3, ENEMY_IKARUKENSHI, 100, 560, 375},
    {4, ENEMY_IKARUKENSHI, 100, 190, 375}, {10, BOSS_GUROU, 2000, 540, 300, {.aux1 = 1.75}},
};
constexpr RoomDefinition ROOM_107 = {
    107, {50, 350}, {100, 100}, 0, {7, 4, 0, 0, 0, 0, 0, 0}, NO_MUSIC, {}, ENEMIES_107};

// 109: eight orbs among two blocks and two arrow blocks; tools アシバ, ロック.
constexpr ObjectPlacement OBJECTS_109[] = {
    gate(0, 490, 370), orb(1, 580, 370), orb(2, 138, 380), orb(3, 300, 90), orb(4, 360, 30),
    orb(5, 348, 380), orb(6, 70, 140), orb(7, 470, 170), orb(8, 420, 230),
    block(10, 60, 270, 200, 30), block(11, 40, 210, 100, 25),
    arrow(12, 150, 140, 100, 25, 1), arrow(13, 390, 80, 100, 25, 3),
};
constexpr RoomDefinition ROOM_109 = {
    109, {25, 380}, {25, 380}, 8, {4, 0, 0, 4, 0, 0, 0, 0}, NO_MUSIC, OBJECTS_109, {}};

// 112: the boss ヴェール with ショットン ×4, among six blocks; tools アシバ, ゴーストタン, スウジ.
constexpr ObjectPlacement OBJECTS_112[] = {
    block(10, 420, 280, 120, 30), block(11, 380, 150, 150, 30), block(12, 480, 220, 120, 30),
    block(13, 90, 100, 40, 120), block(14, 220, 260, 100, 25), block(15, 130, 330, 200, 30),
};
constexpr EnemyPlacement ENEMIES_112[] = {
    {0, ENEMY_SHOTTON, 100, 570, 375}, {1, ENEMY_SHOTTON, 100, 470, 375}, {2, ENEMY_SHOTTON, 100, 390, 375},
    {3, ENEMY_SHOTTON, 100, 490, 80},
    {10, BOSS_VEIL, 2000, 500, 300, {.param2 = 1, .param3 = 1, .random_timer = 50}},
};
constexpr RoomDefinition ROOM_112 = {
    112, {50, 350}, {100, 100}, 0, {4, 4, 4, 0, 0, 0, 0, 0}, NO_MUSIC, OBJECTS_112, ENEMIES_112};

// 114: three orbs among three blocks, watched by ハグルマン; tools ロック.
constexpr ObjectPlacement OBJECTS_114[] = {
    gate(0, 390, 370), orb(1, 228, 380), orb(2, 120, 230), orb(3, 400, 230),
    block(10, 450, 260, 150, 30), block(11, 160, 110, 120, 30), block(12, 480, 110, 40, 120),
};
constexpr EnemyPlacement ENEMIES_114[] = {{0, ENEMY_HAGURUMAN, 1000, 530, 40}};
constexpr RoomDefinition ROOM_114 = {
    114, {50, 50}, {50, 50}, 3, {0, 0, 0, 9, 0, 0, 0, 0}, NO_MUSIC, OBJECTS_114, ENEMIES_114};

// 116: the boss ガーゴイル with ウチアイ ×2, among three blocks and an arrow block; tools ゴーストタン,
// グラビール.
constexpr ObjectPlacement OBJECTS_116[] = {
    block(10, 120, 80, 150, 30), block(11, 20, 170, 160, 25), block(12, 210, 310, 150, 30),
    arrow(13, 390, 180, 100, 25, 1),
};
constexpr EnemyPlacement ENEMIES_116[] = {
    {0, ENEMY_UCHIAI, 500, 520, 375}, {1, ENEMY_UCHIAI, 500, 600, 375}, {2, BOSS_GARGOYLE, 2000, 520, 120},
};
constexpr RoomDefinition ROOM_116 = {
    116, {50, 350}, {100, 100}, 0, {0, 4, 0, 0, 2, 0, 0, 0}, NO_MUSIC, OBJECTS_116, ENEMIES_116};

// 118: three orbs among three blocks, nine fires, six thunders and a lake; tools アシバ, アマモリ.
constexpr ObjectPlacement OBJECTS_118[] = {
    gate(0, 382, 46), orb(1, 270, 60), orb(2, 490, 50), orb(3, 140, 60),
    block(10, 0, 75, 100, 25), block(11, 220, 120, 80, 25), block(12, 350, 80, 100, 25),
    thunder(13, 190, 0, 30, 90), thunder(14, 490, 100, 25, 90), thunder(15, 580, 0, 25, 100),
    thunder(16, 230, 230, 25, 100), thunder(17, 50, 230, 30, 100), thunder(18, 390, 160, 25, 90),
    fire(19, 300, 310, 100, 30), fire(20, 500, 250, 100, 25), fire(21, 90, 140, 100, 25),
    fire(22, 540, 320, 100, 25), fire(23, 260, 180, 100, 25), fire(24, 100, 250, 100, 25),
    fire(25, 540, 160, 100, 30), fire(26, 100, 320, 100, 25), fire(27, 50, 190, 100, 30),
    lake(28, 390),
};
constexpr RoomDefinition ROOM_118 = {
    118, {25, 25}, {25, 380}, 3, {9, 0, 0, 0, 0, 0, 0, 9}, NO_MUSIC, OBJECTS_118, {}};

// 120: the boss ハガネイヌ with かりゅう ×5, among six blocks; tools アシバ, ゴーストタン.
constexpr ObjectPlacement OBJECTS_120[] = {
    block(10, 0, 340, 120, 30), block(11, 330, 130, 30, 100), block(12, 190, 260, 150, 30),
    block(13, 20, 270, 80, 25), block(14, 400, 100, 50, 150), block(15, 220, 340, 200, 30),
};
constexpr EnemyPlacement ENEMIES_120[] = {
    {0, ENEMY_KARYUU, 100, 170, 375, {.param1 = 2}}, {1, ENEMY_KARYUU, 100, 540, 375},
    {2, ENEMY_KARYUU, 100, 470, 375}, {3, ENEMY_KARYUU, 100, 380, 40}, {4, ENEMY_KARYUU, 100, 580, 150},
    {10, BOSS_HAGANEINU, 3000, 500, 200, {.aux2 = 5}},
};
constexpr RoomDefinition ROOM_120 = {
    120, {50, 50}, {100, 100}, 0, {8, 8, 0, 0, 0, 0, 0, 0}, NO_MUSIC, OBJECTS_120, ENEMIES_120};

// 125: four orbs in an open room, watched by オウセンカ; tools アシバ, スウジ, グラビール, ファイアール, ビリガー,
// アマモリ.
constexpr ObjectPlacement OBJECTS_125[] = {
    gate(0, 580, 370), orb(1, 388, 380), orb(2, 450, 200), orb(3, 318, 380), orb(4, 80, 140),
};
constexpr EnemyPlacement ENEMIES_125[] = {{0, BOSS_OUSENKA, 2000, 480, 200}};
constexpr RoomDefinition ROOM_125 = {
    125, {25, 380}, {25, 380}, 4, {6, 0, 6, 0, 6, 6, 6, 6}, NO_MUSIC, OBJECTS_125, ENEMIES_125};

// 129: an orb among five blocks, watched by 死神ゴッド; tools アシバ, ロック.
constexpr ObjectPlacement OBJECTS_129[] = {
    gate(0, 360, 370), orb(1, 448, 380),
    block(10, 220, 170, 150, 30), block(11, 420, 90, 200, 30), block(12, 450, 260, 150, 30),
    block(13, 40, 310, 200, 30), block(14, 220, 100, 150, 30),
};
constexpr EnemyPlacement ENEMIES_129[] = {{0, BOSS_SHINIGAMI_GOD, 4444, 500, 160}};
constexpr RoomDefinition ROOM_129 = {
    129, {50, 20}, {100, 100}, 1, {4, 0, 0, 4, 0, 0, 0, 0}, NO_MUSIC, OBJECTS_129, ENEMIES_129};

// 133: three orbs in an open room, watched by リタルジオ; tools アシバ, ロック.
constexpr ObjectPlacement OBJECTS_133[] = {
    gate(0, 320, 370), orb(1, 98, 380), orb(2, 140, 320), orb(3, 568, 380),
};
constexpr EnemyPlacement ENEMIES_133[] = {{0, BOSS_RITARUJIO, 7000, 520, 220}};
constexpr RoomDefinition ROOM_133 = {
    133, {25, 25}, {100, 100}, 3, {5, 0, 0, 5, 0, 0, 0, 0}, NO_MUSIC, OBJECTS_133, ENEMIES_133};

// 138: eight orbs in an open room, watched by ワタバチバチ; tools アシバ.
constexpr ObjectPlacement OBJECTS_138[] = {
    gate(0, 470, 370), orb(1, 238, 380), orb(2, 510, 250), orb(3, 308, 380), orb(4, 138, 380),
    orb(5, 360, 320), orb(6, 340, 260), orb(7, 60, 130), orb(8, 568, 380),
};
constexpr EnemyPlacement ENEMIES_138[] = {{10, BOSS_WATABACHIBACHI, 8000, 500, 160, {.aux2 = 50}}};
constexpr RoomDefinition ROOM_138 = {
    138, {50, 350}, {100, 100}, 8, {8, 0, 0, 0, 0, 0, 0, 0}, NO_MUSIC, OBJECTS_138, ENEMIES_138};

// 142: four orbs among three waters, watched by コルフィゼータ; tools グラビール.
constexpr ObjectPlacement OBJECTS_142[] = {
    gate(0, 520, 370), orb(1, 600, 360), orb(2, 320, 340), orb(3, 30, 70), orb(4, 480, 30),
    water(10, 200, 320, 40), water(11, 290, 160, 30), water(12, 410, 360, 30),
};
constexpr EnemyPlacement ENEMIES_142[] = {{0, BOSS_KORUFI_ZETA, 10000, 490, 200}};
constexpr RoomDefinition ROOM_142 = {
    142, {25, 350}, {100, 100}, 4, {0, 0, 0, 0, 9, 0, 0, 0}, NO_MUSIC, OBJECTS_142, ENEMIES_142};

// 144: the boss グロウ with イカルケンシ ×7, by an arrow block; tools アシバ, ゴーストタン, ロック, グラビール,
// ファイアール, ビリガー, アマモリ.
constexpr ObjectPlacement OBJECTS_144[] = {
    arrow(10, 290, 340, 120, 25, -3),
};
constexpr EnemyPlacement ENEMIES_144[] = {
    {0, BOSS_GUROU, 2000, 540, 300, {.aux1 = 1.75, .aux2 = 120}}, {1, ENEMY_IKARUKENSHI, 100, 200, 375},
    {2, ENEMY_IKARUKENSHI, 100, 500, 375}, {3, ENEMY_IKARUKENSHI, 100, 590, 375},
    {4, ENEMY_IKARUKENSHI, 100, 370, 150}, {5, ENEMY_IKARUKENSHI, 100, 430, 280},
    {6, ENEMY_IKARUKENSHI, 100, 100, 110}, {7, ENEMY_IKARUKENSHI, 100, 580, 220},
};
constexpr RoomDefinition ROOM_144 = {
    144, {25, 380}, {25, 380}, 0, {9, 9, 0, 9, 9, 9, 9, 9}, NO_MUSIC, OBJECTS_144, ENEMIES_144};

// 145: the boss ハガネイヌ with かりゅう ×4, among two blocks; all eight nuika.
constexpr ObjectPlacement OBJECTS_145[] = {
    block(10, 160, 160, 200, 30), block(11, 190, 310, 100, 25),
};
constexpr EnemyPlacement ENEMIES_145[] = {
    {0, ENEMY_KARYUU, 100, 120, 120, {.param1 = 2}}, {1, ENEMY_KARYUU, 100, 250, 375, {.param1 = 2}},
    {2, ENEMY_KARYUU, 100, 350, 375}, {3, ENEMY_KARYUU, 100, 520, 375},
    {10, BOSS_HAGANEINU, 1000, 500, 200, {.param1 = 100, .aux2 = 5}},
};
constexpr RoomDefinition ROOM_145 = {
    145, {25, 300}, {25, 380}, 0, {6, 6, 6, 6, 6, 6, 6, 6}, NO_MUSIC, OBJECTS_145, ENEMIES_145};

// 146: the boss リタルジオ by a block; tools アシバ, ゴーストタン.
constexpr ObjectPlacement OBJECTS_146[] = {
    block(10, 390, 120, 200, 30),
};
constexpr EnemyPlacement ENEMIES_146[] = {{0, BOSS_RITARUJIO, 1200, 520, 220}};
constexpr RoomDefinition ROOM_146 = {
    146, {25, 355}, {100, 100}, 0, {1, 6, 0, 0, 0, 0, 0, 0}, NO_MUSIC, OBJECTS_146, ENEMIES_146};

// 147: the boss ヨタ; tools ゴーストタン, ロック.
constexpr EnemyPlacement ENEMIES_147[] = {{0, BOSS_YOTA, 6000, 490, 200}};
constexpr RoomDefinition ROOM_147 = {
    147, {50, 50}, {100, 100}, 0, {0, 5, 0, 5, 0, 0, 0, 0}, NO_MUSIC, {}, ENEMIES_147};

// 225: the boss オウセンカ; tools アシバ, ゴーストタン, スウジ, ファイアール, ビリガー, アマモリ.
constexpr EnemyPlacement ENEMIES_225[] = {{0, BOSS_OUSENKA, 2000, 480, 200}};
constexpr RoomDefinition ROOM_225 = {
    225, {25, 380}, {25, 380}, 0, {9, 9, 9, 0, 0, 6, 6, 6}, NO_MUSIC, {}, ENEMIES_225};

// 229: the boss 死神ゴッド; all eight nuika.
constexpr EnemyPlacement ENEMIES_229[] = {{0, BOSS_SHINIGAMI_GOD, 4444, 500, 160}};
constexpr RoomDefinition ROOM_229 = {
    229, {44, 44}, {44, 44}, 0, {4, 9, 9, 4, 4, 4, 4, 4}, NO_MUSIC, {}, ENEMIES_229};

// 233: the boss リタルジオ by a block; tools アシバ, ゴーストタン.
constexpr ObjectPlacement OBJECTS_233[] = {
    block(10, 270, 240, 100, 25),
};
constexpr EnemyPlacement ENEMIES_233[] = {{0, BOSS_RITARUJIO, 7000, 520, 220}};
constexpr RoomDefinition ROOM_233 = {
    233, {25, 355}, {100, 100}, 0, {7, 8, 0, 0, 0, 0, 0, 0}, NO_MUSIC, OBJECTS_233, ENEMIES_233};

// 238: the boss ワタバチバチ with くもぱち ×3 and ランチャード, among two glasses; tools アシバ, ゴーストタン.
constexpr ObjectPlacement OBJECTS_238[] = {
    glass(10, 490, 300, 150, 25, 150), glass(11, 10, 110, 150, 25, 100),
};
constexpr EnemyPlacement ENEMIES_238[] = {
    {0, ENEMY_KUMOPACHI, 100, 180, 375}, {1, ENEMY_KUMOPACHI, 100, 420, 375},
    {2, ENEMY_KUMOPACHI, 100, 280, 375}, {3, ENEMY_LAUNCHARD, 5000, 600, 375},
    {10, BOSS_WATABACHIBACHI, 8000, 500, 160, {.aux2 = 50}},
};
constexpr RoomDefinition ROOM_238 = {
    238, {50, 250}, {100, 100}, 0, {8, 8, 0, 0, 0, 0, 0, 0}, NO_MUSIC, OBJECTS_238, ENEMIES_238};

// 242: the boss コルフィゼータ with コルフィ ×3, among three waters; tools ゴーストタン, アマモリ.
constexpr ObjectPlacement OBJECTS_242[] = {
    water(10, 450, 160, 60), water(11, 280, 250, 60), water(12, 300, 90, 50),
};
constexpr EnemyPlacement ENEMIES_242[] = {
    {0, ENEMY_KORUFI, 100, 50, 130}, {1, ENEMY_KORUFI, 100, 160, 50}, {2, ENEMY_KORUFI, 100, 530, 290},
    {3, BOSS_KORUFI_ZETA, 12000, 490, 200},
};
constexpr RoomDefinition ROOM_242 = {
    242, {25, 350}, {100, 100}, 0, {0, 9, 0, 0, 0, 0, 0, 9}, NO_MUSIC, OBJECTS_242, ENEMIES_242};

// 244: the boss ヴェール with ハコマスター ×2; tools アシバ, ゴーストタン.
constexpr EnemyPlacement ENEMIES_244[] = {
    {0, ENEMY_HAKOMASTER, 1000, 500, 375}, {1, ENEMY_HAKOMASTER, 1000, 370, 375},
    {2, BOSS_VEIL, 1500, 500, 300, {.param2 = 1, .param3 = 1, .aux2 = 200, .random_timer = 100}},
};
constexpr RoomDefinition ROOM_244 = {
    244, {50, 350}, {100, 100}, 0, {7, 5, 0, 0, 0, 0, 0, 0}, NO_MUSIC, {}, ENEMIES_244};

// 245: the boss オウセンカ; tools アシバ, ゴーストタン, スウジ, ファイアール, ビリガー, アマモリ.
constexpr EnemyPlacement ENEMIES_245[] = {{0, BOSS_OUSENKA, 2000, 480, 200, {.aux2 = 100}}};
constexpr RoomDefinition ROOM_245 = {
    245, {25, 380}, {25, 380}, 0, {9, 9, 9, 0, 0, 6, 6, 6}, NO_MUSIC, {}, ENEMIES_245};

// 246: the boss ワタバチバチ with ランチャード, among three swinging blocks and an arrow block; tools
// ゴーストタン.
constexpr ObjectPlacement OBJECTS_246[] = {
    swing(10, 280, 150, 150, 25, 2), swing(11, 90, 140, 100, 25, 3), swing(12, 500, 70, 120, 25, 3),
    arrow(13, 520, 340, 120, 25, -1),
};
constexpr EnemyPlacement ENEMIES_246[] = {
    {0, ENEMY_LAUNCHARD, 5000, 400, 375}, {10, BOSS_WATABACHIBACHI, 3000, 500, 160, {.aux2 = 40}},
};
constexpr RoomDefinition ROOM_246 = {
    246, {50, 30}, {100, 100}, 0, {0, 5, 0, 0, 0, 0, 0, 0}, NO_MUSIC, OBJECTS_246, ENEMIES_246};

// 247: アガナサク again, with a thirteenth drop in the third row.
constexpr ObjectPlacement OBJECTS_247[] = {
    water(0, 320, -50, 30), water(1, 120, -50, 30), water(2, 520, -50, 30), water(3, 260, -150, 30),
    water(4, 60, -150, 30), water(5, 460, -150, 30), water(6, 420, -250, 30), water(7, 20, -250, 30),
    water(8, 220, -250, 30), water(9, 620, -250, 30), water(10, 280, -350, 30), water(11, 80, -350, 30),
    water(12, 480, -350, 30),
};
constexpr EnemyPlacement ENEMIES_247[] = {{0, BOSS_AGANASAKU, 15000, 490, 220}};
constexpr RoomDefinition ROOM_247 = {
    247, {25, 350}, {100, 100}, 0, {9, 7, 2, 8, 1, 6, 5, 4}, NO_MUSIC, OBJECTS_247, ENEMIES_247};

// 346: the boss コルフィゼータ; tools アシバ, ゴーストタン, ロック, グラビール.
constexpr EnemyPlacement ENEMIES_346[] = {{0, BOSS_KORUFI_ZETA, 5000, 490, 200}};
constexpr RoomDefinition ROOM_346 = {
    346, {25, 350}, {100, 100}, 0, {5, 5, 0, 5, 5, 0, 0, 0}, NO_MUSIC, {}, ENEMIES_346};

// clang-format on

constexpr RoomDefinition ROOMS[] = {
    ROOM_0,   ROOM_1,   ROOM_2,   ROOM_3,   ROOM_4,   ROOM_5,   ROOM_6,   ROOM_7,   ROOM_8,
    ROOM_9,   ROOM_10,  ROOM_11,  ROOM_12,  ROOM_13,  ROOM_14,  ROOM_15,  ROOM_16,  ROOM_17,
    ROOM_18,  ROOM_19,  ROOM_20,  ROOM_21,  ROOM_22,  ROOM_23,  ROOM_24,  ROOM_25,  ROOM_26,
    ROOM_27,  ROOM_28,  ROOM_29,  ROOM_30,  ROOM_31,  ROOM_32,  ROOM_33,  ROOM_34,  ROOM_35,
    ROOM_36,  ROOM_37,  ROOM_38,  ROOM_39,  ROOM_40,  ROOM_41,  ROOM_42,  ROOM_43,  ROOM_44,
    ROOM_45,  ROOM_46,  ROOM_47,  ROOM_48,  ROOM_49,  ROOM_50,  ROOM_51,  ROOM_101, ROOM_103,
    ROOM_105, ROOM_107, ROOM_109, ROOM_112, ROOM_114, ROOM_116, ROOM_118, ROOM_120, ROOM_125,
    ROOM_129, ROOM_133, ROOM_138, ROOM_142, ROOM_144, ROOM_145, ROOM_146, ROOM_147, ROOM_225,
    ROOM_229, ROOM_233, ROOM_238, ROOM_242, ROOM_244, ROOM_245, ROOM_246, ROOM_247, ROOM_346};
static_assert(sizeof(ROOMS) / sizeof(ROOMS[0]) == ROOM_COUNT);

}  // namespace

std::span<const RoomDefinition> room_table() {
    return ROOMS;
}

const RoomDefinition* find_room(int32_t room) {
    for (const RoomDefinition& definition : ROOMS) {
        if (definition.room == room) return &definition;
    }
    return nullptr;
}
