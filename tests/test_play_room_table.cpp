// The room table checked against the game's list of rooms: every room's starts,
// orbs, stock, music, chapter, objects counted by type and enemies with their
// hit points, and the rules every room's content obeys.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "play/room_table.h"
#include "play/stage_flow.h"
#include "tests/play_fixture.h"

namespace {

// One expected row per room. The rows must sit in the same order as room_table(), because
// HoldsExactlyTheGamesRooms compares them by position as well as by number. The text fields are
// parsed by expected_objects and expected_enemies rather than compared as strings.
struct ExpectedRoom {
    // Room number as given to find_room and chapter_of_stage. The numbers are not contiguous: 0 to
    // 51, then scattered numbers from 101 up to 346.
    int32_t room;
    // Compared with chapter_of_stage(room) rather than with a field of the room definition, so
    // this column also checks the stage flow's room-to-chapter mapping.
    int32_t chapter;
    // Start position compared against room->heroine, x and y separately.
    Point heroine;
    // Start position compared against room->cursor, which need not equal the heroine's start (room
    // 0 puts the heroine at 50,50 and the cursor at 100,100).
    Point cursor;
    // Zero means a room with no gate, which EveryRoomObeysTheContentRules then requires to hold a
    // boss. Above zero, the room must have exactly one gate and at least this many orbs, so the
    // orb count in the objects text may exceed it.
    int32_t orbs_required;
    // One stock count per nuika kind, compared index by index over all NUIKA_KIND_COUNT entries.
    int32_t stock[NUIKA_KIND_COUNT];
    const char* objects;  // counted by type
    const char* enemies;  // name, "×" count, (hit points)
    // Compared for equality with room->music. In this table every room numbered 101 or more
    // carries NO_MUSIC.
    int32_t music;
};

// clang-format off
const ExpectedRoom EXPECTED_ROOMS[] = {
    {0, 2, {50, 50}, {100, 100}, 3, {9, 0, 0, 0, 0, 0, 0, 0}, "gate, 3 orbs, 3 blocks", "", SOUND_SAFE_MUSIC},
    {1, 2, {50, 50}, {50, 50}, 3, {0, 5, 0, 2, 0, 0, 0, 0}, "gate, 3 orbs, 3 blocks", "イカルケンシ (100)", SOUND_STAGE_MUSIC},
    {2, 2, {150, 400}, {50, 400}, 3, {0, 0, 0, 0, 0, 5, 5, 5}, "gate, 3 orbs, 1 block, 1 water, 1 fire, 1 thunder", "", SOUND_STAGE_MUSIC},
    {3, 2, {50, 80}, {50, 10}, 4, {0, 0, 0, 0, 0, 0, 0, 0}, "gate, 4 orbs, 6 blocks", "ペジョン (1000)", SOUND_BOSS_MUSIC},
    {4, 3, {50, 50}, {100, 100}, 5, {0, 0, 0, 3, 4, 0, 0, 0}, "gate, 5 orbs", "", SOUND_SAFE_MUSIC},
    {5, 3, {50, 350}, {50, 350}, 3, {5, 0, 3, 0, 0, 0, 0, 0}, "gate, 3 orbs, 3 blocks", "ランチャード (5000)", SOUND_STAGE_MUSIC},
    {6, 3, {25, 375}, {25, 375}, 3, {2, 2, 2, 2, 2, 2, 2, 2}, "gate, 3 orbs, 2 blocks, 1 water, 1 fire, 1 thunder", "ショットン ×2 (100)", SOUND_STAGE_MUSIC},
    {7, 3, {50, 350}, {100, 100}, 3, {8, 0, 0, 8, 0, 0, 0, 0}, "gate, 3 orbs", "グロウ (2000)", SOUND_BOSS_MUSIC},
    {8, 4, {25, 375}, {25, 375}, 2, {0, 0, 0, 0, 5, 0, 0, 0}, "gate, 2 orbs, 6 blocks", "", SOUND_SAFE_MUSIC},
    {9, 4, {300, 300}, {300, 300}, 1, {8, 5, 0, 8, 0, 6, 6, 0}, "gate, 1 orb, 5 blocks, 2 fires, 2 thunders", "イカルケンシ ×2 (100)", SOUND_STAGE_MUSIC},
    {10, 4, {25, 25}, {25, 25}, 5, {2, 6, 2, 0, 0, 3, 3, 0}, "gate, 5 orbs, 9 glasses, 1 lake", "ショットン ×6 (100)", SOUND_STAGE_MUSIC},
    {11, 4, {100, 400}, {100, 400}, 2, {5, 0, 0, 5, 0, 0, 0, 0}, "gate, 2 orbs, 11 blocks", "ウチアイ (500)", SOUND_STAGE_MUSIC},
    {12, 4, {50, 350}, {100, 100}, 6, {7, 0, 7, 0, 0, 0, 0, 0}, "gate, 6 orbs, 6 blocks", "ヴェール (2000)", SOUND_BOSS_MUSIC},
    {13, 5, {25, 40}, {25, 40}, 3, {3, 0, 2, 0, 0, 1, 0, 0}, "gate, 3 orbs, 7 blocks, 3 swings", "ランチャード ×3 (5000), ウチアイ (500)", SOUND_STAGE_MUSIC},
    {14, 5, {25, 225}, {400, 265}, 5, {3, 0, 0, 0, 0, 1, 1, 1}, "gate, 5 orbs, 2 blocks, 3 waters, 2 fires, 2 thunders", "", SOUND_STAGE_MUSIC},
    {15, 5, {50, 50}, {50, 50}, 3, {0, 0, 0, 6, 0, 0, 0, 0}, "gate, 3 orbs, 3 blocks", "ハコマスター (2000)", SOUND_STAGE_MUSIC},
    {16, 5, {25, 25}, {100, 100}, 3, {7, 0, 0, 4, 1, 0, 0, 0}, "gate, 3 orbs, 5 blocks", "ガーゴイル (2000)", SOUND_BOSS_MUSIC},
    {17, 6, {100, 50}, {100, 50}, 5, {0, 8, 1, 0, 0, 0, 0, 0}, "gate, 5 orbs, 9 glasses", "ランチャード ×2 (5000)", SOUND_STAGE_MUSIC},
    {18, 6, {25, 380}, {25, 380}, 3, {8, 4, 0, 0, 0, 2, 2, 0}, "gate, 3 orbs, 3 blocks, 2 thunders", "イカルケンシ ×3 (100), ショットン ×2 (100)", SOUND_STAGE_MUSIC},
    {19, 6, {25, 25}, {25, 25}, 5, {5, 1, 3, 1, 0, 2, 1, 1}, "gate, 5 orbs, 9 blocks, 2 waters, 3 fires, 2 thunders", "", SOUND_STAGE_MUSIC},
    {20, 6, {50, 50}, {100, 100}, 5, {8, 0, 0, 0, 0, 0, 0, 0}, "gate, 5 orbs, 6 swings", "ハガネイヌ (3000)", SOUND_BOSS_MUSIC},
    {21, 7, {25, 380}, {25, 380}, 4, {0, 5, 0, 9, 0, 1, 1, 0}, "gate, 4 orbs, 4 blocks, 2 fires, 6 thunders", "", SOUND_STAGE_MUSIC},
    {22, 7, {125, 275}, {125, 275}, 4, {5, 5, 2, 0, 0, 0, 0, 0}, "gate, 4 orbs, 10 blocks", "ショットン ×3 (100), ウチアイ ×2 (500)", SOUND_STAGE_MUSIC},
    {23, 7, {25, 375}, {25, 375}, 2, {0, 0, 0, 1, 2, 0, 0, 0}, "gate, 2 orbs, 6 blocks", "", SOUND_STAGE_MUSIC},
    {24, 7, {300, 300}, {300, 300}, 4, {0, 9, 9, 4, 2, 2, 9, 9}, "gate, 4 orbs, 5 blocks, 2 fires, 2 thunders", "ハグルマン (1000)", SOUND_STAGE_MUSIC},
    {25, 7, {25, 380}, {25, 380}, 4, {0, 0, 0, 0, 0, 6, 6, 6}, "gate, 4 orbs, 6 blocks", "オウセンカ (2000)", SOUND_BOSS_MUSIC},
    {26, 8, {25, 380}, {25, 380}, 8, {0, 9, 9, 0, 1, 0, 0, 0}, "gate, 8 orbs, 2 blocks, 2 arrows", "", SOUND_SAFE_MUSIC},
    {27, 8, {275, 175}, {275, 175}, 4, {0, 9, 9, 6, 0, 1, 1, 0}, "gate, 4 orbs, 2 blocks, 6 fires, 8 thunders", "", SOUND_STAGE_MUSIC},
    {28, 8, {25, 380}, {25, 380}, 6, {0, 9, 9, 1, 1, 1, 1, 1}, "gate, 6 orbs, 7 blocks, 6 fires, 5 thunders", "", SOUND_STAGE_MUSIC},
    {29, 8, {50, 20}, {100, 100}, 1, {0, 0, 0, 0, 4, 0, 0, 0}, "gate, 1 orb, 8 blocks", "死神ゴッド (4444)", SOUND_BOSS_MUSIC},
    {30, 9, {100, 400}, {100, 400}, 2, {8, 1, 0, 0, 0, 1, 1, 0}, "gate, 2 orbs, 11 blocks, 3 fires, 2 thunders", "イカルケンシ ×4 (100), くもぱち ×3 (100), かりゅう ×3 (100)", SOUND_STAGE_MUSIC},
    {31, 9, {25, 380}, {25, 380}, 1, {0, 0, 0, 0, 0, 0, 0, 9}, "gate, 1 orb, 8 waters, 12 fires, 7 thunders", "", SOUND_STAGE_MUSIC},
    {32, 9, {100, 50}, {100, 50}, 5, {0, 0, 0, 0, 0, 9, 9, 9}, "gate, 5 orbs, 9 glasses", "ランチャード ×2 (5000)", SOUND_STAGE_MUSIC},
    {33, 9, {25, 25}, {100, 100}, 3, {7, 0, 0, 0, 7, 0, 0, 0}, "gate, 3 orbs, 5 blocks", "リタルジオ (7000)", SOUND_BOSS_MUSIC},
    {34, 10, {25, 50}, {25, 50}, 3, {0, 0, 0, 1, 1, 1, 1, 0}, "gate, 4 orbs, 6 blocks, 1 fire, 7 thunders", "くもぱち ×5 (100), かりゅう (100)", SOUND_STAGE_MUSIC},
    {35, 10, {25, 380}, {25, 380}, 3, {0, 1, 0, 0, 0, 1, 1, 1}, "gate, 3 orbs, 4 blocks, 10 waters, 1 fire", "かりゅう ×2 (100)", SOUND_STAGE_MUSIC},
    {36, 10, {60, 50}, {60, 50}, 2, {2, 0, 0, 2, 1, 1, 0, 0}, "gate, 2 orbs, 3 blocks, 4 waters, 1 fire, 4 thunders", "ウチアイ (500)", SOUND_STAGE_MUSIC},
    {37, 10, {125, 275}, {125, 275}, 4, {9, 0, 0, 9, 9, 0, 0, 0}, "gate, 4 orbs, 10 blocks", "ショットン ×2 (100), ハコマスター (1000), ウチアイ ×2 (500)", SOUND_STAGE_MUSIC},
    {38, 10, {50, 350}, {100, 100}, 1, {1, 0, 0, 0, 8, 8, 8, 8}, "gate, 1 orb, 1 water", "くもぱち ×3 (100), ワタバチバチ (8000)", SOUND_BOSS_MUSIC},
    {39, 11, {25, 25}, {25, 25}, 4, {2, 3, 0, 0, 1, 2, 1, 2}, "gate, 4 orbs, 8 blocks, 5 waters, 4 arrows, 3 fires, 2 thunders", "コルフィ (100)", SOUND_STAGE_MUSIC},
    {40, 11, {175, 25}, {175, 25}, 6, {0, 9, 0, 0, 1, 1, 1, 1}, "gate, 6 orbs, 7 blocks, 4 waters, 4 fires, 3 thunders", "コルフィ ×3 (100)", SOUND_STAGE_MUSIC},
    {41, 11, {25, 25}, {25, 380}, 3, {9, 0, 0, 9, 0, 0, 0, 0}, "gate, 3 orbs, 3 blocks, 8 waters, 9 fires, 6 thunders", "", SOUND_STAGE_MUSIC},
    {42, 11, {25, 350}, {100, 100}, 4, {9, 0, 9, 9, 0, 9, 9, 0}, "gate, 4 orbs, 3 waters", "コルフィ ×2 (100), コルフィゼータ (10000)", SOUND_BOSS_MUSIC},
    {43, 12, {25, 380}, {25, 380}, 1, {0, 0, 0, 0, 0, 0, 0, 9}, "gate, 1 orb, 8 waters, 12 fires, 7 thunders", "ショットン ×2 (100)", SOUND_STAGE_MUSIC},
    {44, 12, {125, 50}, {100, 100}, 0, {0, 3, 0, 2, 0, 0, 0, 0}, "1 block, 3 glasses", "ペジョン (300)", SOUND_BOSS_MUSIC},
    {45, 12, {50, 350}, {100, 100}, 0, {0, 1, 0, 0, 2, 0, 0, 0}, "1 arrow", "ウチアイ ×6 (500), ガーゴイル (800)", SOUND_BOSS_MUSIC},
    {46, 12, {50, 20}, {100, 100}, 0, {0, 9, 0, 0, 0, 0, 0, 0}, "8 blocks", "死神ゴッド (3000)", SOUND_BOSS_MUSIC},
    {47, 12, {50, 50}, {100, 100}, 2, {9, 0, 9, 9, 9, 0, 0, 0}, "gate, 2 orbs", "ヨタ (6000)", SOUND_HEAVY_MUSIC},
    {48, 1, {50, 50}, {100, 100}, 1, {0, 0, 0, 0, 0, 0, 0, 0}, "gate, 1 orb, 8 arrows", "死神ゴッド (4444)", SOUND_STAGE_MUSIC},
    {49, 1, {25, 25}, {25, 25}, 5, {0, 1, 3, 1, 1, 1, 0, 1}, "gate, 5 orbs, 9 blocks, 2 waters, 3 fires, 2 thunders", "", SOUND_STAGE_MUSIC},
    {50, 1, {25, 350}, {100, 100}, 0, {9, 9, 9, 9, 9, 9, 9, 9}, "12 waters", "アガナサク (15000), アガナサク (15000000)", SOUND_BOSS_MUSIC},
    {51, 1, {50, 50}, {100, 100}, 0, {9, 9, 9, 9, 9, 9, 9, 9}, "1 lake", "裏vu (50000)", SOUND_LAST_BOSS_MUSIC},
    {101, 2, {50, 350}, {50, 50}, 3, {8, 5, 0, 8, 0, 0, 0, 0}, "gate, 3 orbs, 6 glasses", "イカルケンシ ×2 (100)", NO_MUSIC},
    {103, 2, {125, 50}, {100, 100}, 0, {0, 9, 0, 2, 0, 0, 0, 0}, "3 glasses", "ペジョン (1000)", NO_MUSIC},
    {105, 3, {25, 380}, {25, 380}, 5, {4, 0, 2, 0, 0, 0, 0, 3}, "gate, 5 orbs, 1 swing, 8 arrows", "", NO_MUSIC},
    {107, 3, {50, 350}, {100, 100}, 0, {7, 4, 0, 0, 0, 0, 0, 0}, "", "イカルケンシ ×5 (100), グロウ (2000)", NO_MUSIC},
    {109, 4, {25, 380}, {25, 380}, 8, {4, 0, 0, 4, 0, 0, 0, 0}, "gate, 8 orbs, 2 blocks, 2 arrows", "", NO_MUSIC},
    {112, 4, {50, 350}, {100, 100}, 0, {4, 4, 4, 0, 0, 0, 0, 0}, "6 blocks", "ショットン ×4 (100), ヴェール (2000)", NO_MUSIC},
    {114, 5, {50, 50}, {50, 50}, 3, {0, 0, 0, 9, 0, 0, 0, 0}, "gate, 3 orbs, 3 blocks", "ハグルマン (1000)", NO_MUSIC},
    {116, 5, {50, 350}, {100, 100}, 0, {0, 4, 0, 0, 2, 0, 0, 0}, "3 blocks, 1 arrow", "ウチアイ ×2 (500), ガーゴイル (2000)", NO_MUSIC},
    {118, 6, {25, 25}, {25, 380}, 3, {9, 0, 0, 0, 0, 0, 0, 9}, "gate, 3 orbs, 3 blocks, 9 fires, 6 thunders, 1 lake", "", NO_MUSIC},
    {120, 6, {50, 50}, {100, 100}, 0, {8, 8, 0, 0, 0, 0, 0, 0}, "6 blocks", "かりゅう ×5 (100), ハガネイヌ (3000)", NO_MUSIC},
    {125, 7, {25, 380}, {25, 380}, 4, {6, 0, 6, 0, 6, 6, 6, 6}, "gate, 4 orbs", "オウセンカ (2000)", NO_MUSIC},
    {129, 8, {50, 20}, {100, 100}, 1, {4, 0, 0, 4, 0, 0, 0, 0}, "gate, 1 orb, 5 blocks", "死神ゴッド (4444)", NO_MUSIC},
    {133, 9, {25, 25}, {100, 100}, 3, {5, 0, 0, 5, 0, 0, 0, 0}, "gate, 3 orbs", "リタルジオ (7000)", NO_MUSIC},
    {138, 10, {50, 350}, {100, 100}, 8, {8, 0, 0, 0, 0, 0, 0, 0}, "gate, 8 orbs", "ワタバチバチ (8000)", NO_MUSIC},
    {142, 11, {25, 350}, {100, 100}, 4, {0, 0, 0, 0, 9, 0, 0, 0}, "gate, 4 orbs, 3 waters", "コルフィゼータ (10000)", NO_MUSIC},
    {144, 12, {25, 380}, {25, 380}, 0, {9, 9, 0, 9, 9, 9, 9, 9}, "1 arrow", "グロウ (2000), イカルケンシ ×7 (100)", NO_MUSIC},
    {145, 12, {25, 300}, {25, 380}, 0, {6, 6, 6, 6, 6, 6, 6, 6}, "2 blocks", "ハガネイヌ (1000), かりゅう ×4 (100)", NO_MUSIC},
    {146, 12, {25, 355}, {100, 100}, 0, {1, 6, 0, 0, 0, 0, 0, 0}, "1 block", "リタルジオ (1200)", NO_MUSIC},
    {147, 12, {50, 50}, {100, 100}, 0, {0, 5, 0, 5, 0, 0, 0, 0}, "", "ヨタ (6000)", NO_MUSIC},
    {225, 7, {25, 380}, {25, 380}, 0, {9, 9, 9, 0, 0, 6, 6, 6}, "", "オウセンカ (2000)", NO_MUSIC},
    {229, 8, {44, 44}, {44, 44}, 0, {4, 9, 9, 4, 4, 4, 4, 4}, "", "死神ゴッド (4444)", NO_MUSIC},
    {233, 9, {25, 355}, {100, 100}, 0, {7, 8, 0, 0, 0, 0, 0, 0}, "1 block", "リタルジオ (7000)", NO_MUSIC},
    {238, 10, {50, 250}, {100, 100}, 0, {8, 8, 0, 0, 0, 0, 0, 0}, "2 glasses", "くもぱち ×3 (100), ランチャード (5000), ワタバチバチ (8000)", NO_MUSIC},
    {242, 11, {25, 350}, {100, 100}, 0, {0, 9, 0, 0, 0, 0, 0, 9}, "3 waters", "コルフィ ×3 (100), コルフィゼータ (12000)", NO_MUSIC},
    {244, 12, {50, 350}, {100, 100}, 0, {7, 5, 0, 0, 0, 0, 0, 0}, "", "ハコマスター ×2 (1000), ヴェール (1500)", NO_MUSIC},
    {245, 12, {25, 380}, {25, 380}, 0, {9, 9, 9, 0, 0, 6, 6, 6}, "", "オウセンカ (2000)", NO_MUSIC},
    {246, 12, {50, 30}, {100, 100}, 0, {0, 5, 0, 0, 0, 0, 0, 0}, "3 swings, 1 arrow", "ランチャード (5000), ワタバチバチ (3000)", NO_MUSIC},
    {247, 12, {25, 350}, {100, 100}, 0, {9, 7, 2, 8, 1, 6, 5, 4}, "13 waters", "アガナサク (15000)", NO_MUSIC},
    {346, 12, {25, 350}, {100, 100}, 0, {5, 5, 0, 5, 5, 0, 0, 0}, "", "コルフィゼータ (5000)", NO_MUSIC},
};
// clang-format on

// Enemies placed with other values than 0 (the random start timers included).
struct SpecialEnemy {
    // Together with index, identifies one enemy placement. Rooms not listed here are expected to
    // hold only enemies whose values compare equal to a default EnemyValues.
    int32_t room;
    // The placement's enemy slot index, not its position in the room's enemy list; bosses often
    // sit at 10 (room 7 is at 0, room 107 at 10).
    int32_t index;
    // Checked both ways: the room's enemy at this index must have this type, and the room must
    // contain an enemy with this index and type.
    int32_t type;
    // Fields left out of the designated initializer keep EnemyValues' defaults. For example, room
    // 107's Gurou sets only aux1 = 1.75, so its aux2 is expected to equal the default, unlike room
    // 7's -80.
    EnemyValues values;
};

// If two entries named the same room and index, the later one would win in the lookup loop, since
// it overwrites the expected values. Each pair listed here is distinct.
const SpecialEnemy SPECIAL_ENEMIES[] = {
    {1, 0, ENEMY_IKARUKENSHI, {.param1 = 1}},
    {9, 0, ENEMY_IKARUKENSHI, {.param1 = 1}},
    {101, 0, ENEMY_IKARUKENSHI, {.param1 = 1}},
    {101, 1, ENEMY_IKARUKENSHI, {.param1 = 1}},
    {3, 0, BOSS_PEJON, {.param1 = 1}},
    {44, 0, BOSS_PEJON, {.param1 = 1}},
    {103, 0, BOSS_PEJON, {.param1 = 1}},
    {7, 0, BOSS_GUROU, {.aux1 = 1.75, .aux2 = -80}},
    {107, 10, BOSS_GUROU, {.aux1 = 1.75}},
    {144, 0, BOSS_GUROU, {.aux1 = 1.75, .aux2 = 120}},
    {12, 0, BOSS_VEIL, {.param2 = 1, .param3 = 1, .random_timer = 50}},
    {112, 10, BOSS_VEIL, {.param2 = 1, .param3 = 1, .random_timer = 50}},
    {244, 2, BOSS_VEIL, {.param2 = 1, .param3 = 1, .aux2 = 200, .random_timer = 100}},
    {13, 0, ENEMY_LAUNCHARD, {.param1 = 2}},
    {13, 1, ENEMY_LAUNCHARD, {.param1 = 2}},
    {13, 3, ENEMY_LAUNCHARD, {.param1 = 2}},
    {17, 0, ENEMY_LAUNCHARD, {.param1 = 2}},
    {32, 0, ENEMY_LAUNCHARD, {.param1 = 2}},
    {15, 0, ENEMY_HAKOMASTER, {.param1 = 1}},
    {20, 10, BOSS_HAGANEINU, {.aux2 = 5}},
    {120, 0, ENEMY_KARYUU, {.param1 = 2}},
    {120, 10, BOSS_HAGANEINU, {.aux2 = 5}},
    {145, 10, BOSS_HAGANEINU, {.param1 = 100, .aux2 = 5}},
    {145, 0, ENEMY_KARYUU, {.param1 = 2}},
    {145, 1, ENEMY_KARYUU, {.param1 = 2}},
    {30, 9, ENEMY_KARYUU, {.param1 = 2}},
    {34, 10, ENEMY_KARYUU, {.param1 = 2}},
    {35, 0, ENEMY_KARYUU, {.param1 = 2}},
    {38, 10, BOSS_WATABACHIBACHI, {.aux2 = 50}},
    {138, 10, BOSS_WATABACHIBACHI, {.aux2 = 50}},
    {238, 10, BOSS_WATABACHIBACHI, {.aux2 = 50}},
    {246, 10, BOSS_WATABACHIBACHI, {.aux2 = 40}},
    {245, 0, BOSS_OUSENKA, {.aux2 = 100}},
    {51, 10, BOSS_URAVU, {.param3 = 1}},
};

// Singular and plural spellings map to the same type, because the text writes "1 orb" but "3
// orbs". A name not found here fails the test in expected_objects before at() is reached.
const std::map<std::string, int32_t> OBJECT_NAMES = {
    {"gate", OBJ_GATE},        {"orb", OBJ_ORB},     {"orbs", OBJ_ORB},     {"block", OBJ_BLOCK},
    {"blocks", OBJ_BLOCK},     {"water", OBJ_WATER}, {"waters", OBJ_WATER}, {"glass", OBJ_GLASS},
    {"glasses", OBJ_GLASS},    {"swing", OBJ_SWING}, {"swings", OBJ_SWING}, {"arrow", OBJ_ARROW},
    {"arrows", OBJ_ARROW},     {"fire", OBJ_FIRE},   {"fires", OBJ_FIRE},   {"thunder", OBJ_THUNDER},
    {"thunders", OBJ_THUNDER}, {"lake", OBJ_LAKE},
};

// Maps the names used in ExpectedRoom::enemies to enemy type constants. An unknown name raises a
// test failure in expected_enemies, and at() then throws on it.
const std::map<std::string, int32_t> ENEMY_NAMES = {
    {"ショットン", ENEMY_SHOTTON},
    {"ランチャード", ENEMY_LAUNCHARD},
    {"かりゅう", ENEMY_KARYUU},
    {"くもぱち", ENEMY_KUMOPACHI},
    {"コルフィ", ENEMY_KORUFI},
    {"ハグルマン", ENEMY_HAGURUMAN},
    {"イカルケンシ", ENEMY_IKARUKENSHI},
    {"ウチアイ", ENEMY_UCHIAI},
    {"ハコマスター", ENEMY_HAKOMASTER},
    {"裏vu", BOSS_URAVU},
    {"ペジョン", BOSS_PEJON},
    {"グロウ", BOSS_GUROU},
    {"ヴェール", BOSS_VEIL},
    {"ガーゴイル", BOSS_GARGOYLE},
    {"ハガネイヌ", BOSS_HAGANEINU},
    {"オウセンカ", BOSS_OUSENKA},
    {"死神ゴッド", BOSS_SHINIGAMI_GOD},
    {"リタルジオ", BOSS_RITARUJIO},
    {"ワタバチバチ", BOSS_WATABACHIBACHI},
    {"コルフィゼータ", BOSS_KORUFI_ZETA},
    {"ヨタ", BOSS_YOTA},
    {"アガナサク", BOSS_AGANASAKU},
};

// Splits on every occurrence of separator and keeps empty pieces between adjacent separators. For
// example, split("gate, 3 orbs", ", ") gives {"gate", "3 orbs"}.
std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    // An empty description yields no parts at all, not one empty part. This lets a room with ""
    // for objects or enemies expect an empty map or multiset.
    if (text.empty()) return parts;
    size_t start = 0;
    // Each search resumes just past the previous separator, so a separator longer than one
    // character, such as "), ", is consumed whole.
    for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size()) {
        parts.push_back(text.substr(start, at - start));
    }
    // Whatever follows the last separator is the final part; with no separator present, it is the
    // whole text.
    parts.push_back(text.substr(start));
    return parts;
}

// "gate, 3 orbs, 1 block" as a count per type.
std::map<int32_t, int> expected_objects(const std::string& text) {
    // Keyed by object type, with only types that appear in the text present. That matches how the
    // room's own counts are built with ++, so std::map equality holds.
    std::map<int32_t, int> counts;
    for (const std::string& item : split(text, ", ")) {
        // An item without a space is a bare name counting as one. "gate" gives count 1, while "12
        // waters" splits at the first space into 12 and "waters".
        const size_t space = item.find(' ');
        const int count = space == std::string::npos ? 1 : std::stoi(item.substr(0, space));
        const std::string name = space == std::string::npos ? item : item.substr(space + 1);
        EXPECT_TRUE(OBJECT_NAMES.count(name)) << name;
        // Counts are added rather than assigned, so a type named twice in one description is
        // summed.
        counts[OBJECT_NAMES.at(name)] += count;
    }
    return counts;
}

// "ショットン ×2 (100), ウチアイ (500)" as (type, hit points) pairs.
std::multiset<std::pair<int32_t, int32_t>> expected_enemies(const std::string& text) {
    // A multiset of (type, hit points) pairs, so order does not matter but duplicates do. "ショットン
    // ×2 (100)" must match exactly two Shotton placements with 100 hit points.
    std::multiset<std::pair<int32_t, int32_t>> enemies;
    // Splitting on "), " strips the closing bracket from every item but the last. The last item
    // keeps its ")", which std::stoi ignores because it stops at the first non-digit.
    for (const std::string& item : split(text, "), ")) {
        const size_t open = item.find(" (");
        std::string name = item.substr(0, open);
        // Parses the digits right after " (". For example, "アガナサク (15000000)" gives 15000000,
        // which still fits in int32_t.
        const int32_t hit_points = std::stoi(item.substr(open + 2));
        int count = 1;
        const size_t times = name.find(" ×");
        if (times != std::string::npos) {
            // Skips the bytes of " ×" by taking the string's size, not a fixed count, because the
            // multiplication sign takes more than one byte in the UTF-8 source. "イカルケンシ ×4" gives
            // count 4 and the name "イカルケンシ".
            count = std::stoi(name.substr(times + std::string(" ×").size()));
            name = name.substr(0, times);
        }
        EXPECT_TRUE(ENEMY_NAMES.count(name)) << name;
        // Inserts one pair per counted enemy, so "くもぱち ×3 (100)" adds three equal pairs.
        for (int i = 0; i < count; i++) enemies.insert({ENEMY_NAMES.at(name), hit_points});
    }
    return enemies;
}

// Linear search over a short list of allowed values; it is used for the widths, heights and params
// that admit a few discrete values.
bool one_of(int32_t value, std::initializer_list<int32_t> allowed) {
    return std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}

// Checks that the table holds the same rooms in the same order. It also checks that find_room
// returns a pointer into room_table() itself, by comparing addresses, and that numbers between or
// beyond the rooms, and -1, find nothing.
TEST(RoomTable, HoldsExactlyTheGamesRooms) {
    // ASSERT rather than EXPECT, because the loop below indexes room_table() by the expected
    // table's size and would read past the end if the sizes differed.
    ASSERT_EQ(room_table().size(), std::size(EXPECTED_ROOMS));
    for (size_t i = 0; i < std::size(EXPECTED_ROOMS); i++) {
        EXPECT_EQ(room_table()[i].room, EXPECTED_ROOMS[i].room);
        EXPECT_EQ(find_room(EXPECTED_ROOMS[i].room), &room_table()[i]);
    }
    for (int32_t number : {52, 100, 102, 151, 201, 347, -1}) EXPECT_EQ(find_room(number), nullptr) << number;
}

// For every room, compares starts, orb count, stock, music and chapter. It also compares the
// objects counted per type and the enemies as (type, hit points) pairs, both parsed from the row's
// text.
TEST(RoomTable, EveryRoomMatchesItsStartsStockMusicAndCounts) {
    for (const ExpectedRoom& expected : EXPECTED_ROOMS) {
        const RoomDefinition* room = find_room(expected.room);
        // Stops at the first room that cannot be found, since every check below dereferences room.
        ASSERT_NE(room, nullptr) << expected.room;
        // Tags each failure below with the room number, because the individual EXPECTs carry no
        // message of their own.
        SCOPED_TRACE("room " + std::to_string(expected.room));
        EXPECT_EQ(chapter_of_stage(expected.room), expected.chapter);
        EXPECT_EQ(room->heroine.x, expected.heroine.x);
        EXPECT_EQ(room->heroine.y, expected.heroine.y);
        EXPECT_EQ(room->cursor.x, expected.cursor.x);
        EXPECT_EQ(room->cursor.y, expected.cursor.y);
        EXPECT_EQ(room->orbs_required, expected.orbs_required);
        for (int k = 0; k < NUIKA_KIND_COUNT; k++)
            EXPECT_EQ(room->stock[k], expected.stock[k]) << "kind " << k;
        EXPECT_EQ(room->music, expected.music);

        std::map<int32_t, int> objects;
        // Counts the room's object placements by type, to compare with the counts parsed from the
        // row's text.
        for (const ObjectPlacement& o : room->objects) objects[o.type]++;
        EXPECT_EQ(objects, expected_objects(expected.objects));

        std::multiset<std::pair<int32_t, int32_t>> enemies;
        // Only type and hit points are compared here; positions and special values are left to the
        // other tests.
        for (const EnemyPlacement& e : room->enemies) enemies.insert({e.type, e.hit_points});
        EXPECT_EQ(enemies, expected_enemies(expected.enemies));
    }
}

// Walks every room in the table and checks per-type geometry and parameter limits, slot indices
// and enemy values. It also checks the gate and orb rule, then confirms each SPECIAL_ENEMIES entry
// exists.
TEST(RoomTable, EveryRoomObeysTheContentRules) {
    for (const RoomDefinition& room : room_table()) {
        SCOPED_TRACE("room " + std::to_string(room.room));
        int gates = 0;
        int orbs = 0;
        std::set<int32_t> object_indices;
        for (const ObjectPlacement& o : room.objects) {
            // The index must fall within STAGE_OBJECT_COUNT and be unused so far in this room.
            // set::insert returns false in .second for a duplicate, which fails the check.
            EXPECT_TRUE(o.index >= 0 && o.index < STAGE_OBJECT_COUNT && object_indices.insert(o.index).second)
                << "object index " << o.index;
            // Adds a bool, which converts to 0 or 1, so these two lines count gates and orbs
            // without branches.
            gates += o.type == OBJ_GATE;
            orbs += o.type == OBJ_ORB;
            // True when both params are zero. Gates, orbs, water, fire, thunder, lake and block
            // require this, while glass, swing and arrow use a param with their own allowed
            // values.
            const bool plain = o.param1 == 0 && o.param2 == 0;
            switch (o.type) {
                case OBJ_GATE:
                    EXPECT_EQ(o.radius, 30);
                    EXPECT_TRUE(plain);
                    break;
                case OBJ_ORB:
                    EXPECT_EQ(o.radius, 5);
                    EXPECT_TRUE(plain);
                    break;
                case OBJ_WATER:
                    EXPECT_TRUE(o.radius >= 25 && o.radius <= 100) << o.radius;
                    EXPECT_TRUE(plain);
                    break;
                case OBJ_FIRE:
                    EXPECT_EQ(o.width, 100);
                    EXPECT_TRUE(one_of(o.height, {25, 30})) << o.height;
                    EXPECT_TRUE(plain);
                    break;
                case OBJ_THUNDER:
                    EXPECT_TRUE(one_of(o.width, {25, 30})) << o.width;
                    EXPECT_TRUE(one_of(o.height, {90, 100})) << o.height;
                    EXPECT_TRUE(plain);
                    break;
                case OBJ_LAKE:
                    // A lake must start at x 0 and be 640 by 480; its y is not checked here (room
                    // 51 puts it at 500).
                    EXPECT_EQ(o.x, 0);
                    EXPECT_EQ(o.width, 640);
                    EXPECT_EQ(o.height, 480);
                    EXPECT_TRUE(plain);
                    break;
                case OBJ_BLOCK:
                case OBJ_GLASS:
                case OBJ_SWING:
                case OBJ_ARROW:
                    // Block, glass, swing and arrow share one size range: width 25 to 800 and
                    // height 20 to 525.
                    EXPECT_TRUE(o.width >= 25 && o.width <= 800) << o.width;
                    EXPECT_TRUE(o.height >= 20 && o.height <= 525) << o.height;
                    if (o.type == OBJ_BLOCK) {
                        EXPECT_TRUE(plain);
                    }
                    if (o.type == OBJ_GLASS) {
                        // Glass allows only these param1 values, with param2 zero.
                        EXPECT_TRUE(one_of(o.param1, {20, 50, 100, 150, 200, 300})) << o.param1;
                        EXPECT_EQ(o.param2, 0);
                    }
                    if (o.type == OBJ_SWING) {
                        EXPECT_EQ(o.param1, 0);
                        // Swing uses param2, never param1. The allowed set skips -1 and 0, so a
                        // swing always has one of these five values.
                        EXPECT_TRUE(one_of(o.param2, {-3, -2, 1, 2, 3})) << o.param2;
                    }
                    if (o.type == OBJ_ARROW) {
                        EXPECT_TRUE(one_of(o.param1, {-3, -1, 1, 3})) << o.param1;
                        EXPECT_EQ(o.param2, 0);
                    }
                    break;
                // Any type not listed above fails, so a new object type must be given rules here
                // before its rooms pass.
                default: ADD_FAILURE() << "object type " << o.type;
            }
        }

        bool boss = false;
        std::set<int32_t> enemy_indices;
        for (const EnemyPlacement& e : room.enemies) {
            // Enemy slot indices must fall within ENEMY_COUNT and be unique within the room,
            // checked the same way as object indices.
            EXPECT_TRUE(e.index >= 0 && e.index < ENEMY_COUNT && enemy_indices.insert(e.index).second)
                << "enemy index " << e.index;
            // Relies on every boss type being numbered at or above FIRST_BOSS_TYPE and every plain
            // enemy below it.
            boss = boss || e.type >= FIRST_BOSS_TYPE;
            // Starts as a default EnemyValues and is replaced only if SPECIAL_ENEMIES lists this
            // room and index. Every other enemy must therefore match the defaults in all six
            // fields.
            EnemyValues expected;
            for (const SpecialEnemy& special : SPECIAL_ENEMIES) {
                // Matches on room and slot index, not on type; the type is then checked
                // separately, so an entry naming the wrong type fails rather than being skipped.
                if (special.room != room.room || special.index != e.index) continue;
                EXPECT_EQ(e.type, special.type);
                expected = special.values;
            }
            // Each field is compared separately so a failure names the field and enemy index. aux1
            // is compared exactly, which works for a constant like 1.75.
            EXPECT_EQ(e.values.param1, expected.param1) << "enemy " << e.index;
            EXPECT_EQ(e.values.param2, expected.param2) << "enemy " << e.index;
            EXPECT_EQ(e.values.param3, expected.param3) << "enemy " << e.index;
            EXPECT_EQ(e.values.aux1, expected.aux1) << "enemy " << e.index;
            EXPECT_EQ(e.values.aux2, expected.aux2) << "enemy " << e.index;
            EXPECT_EQ(e.values.random_timer, expected.random_timer) << "enemy " << e.index;
        }

        // A room that needs orbs has exactly one gate and at least as many orbs as required. Room
        // 34 needs 3 and holds 4.
        if (room.orbs_required > 0) {
            EXPECT_EQ(gates, 1);
            EXPECT_GE(orbs, room.orbs_required);
        } else {
            // A room that needs no orbs has no gate and must contain at least one boss.
            EXPECT_EQ(gates, 0);
            EXPECT_TRUE(boss);
        }
    }
    // Every special enemy is where the list says.
    for (const SpecialEnemy& special : SPECIAL_ENEMIES) {
        // A room in SPECIAL_ENEMIES that is not in the table ends this test at the ASSERT below.
        const RoomDefinition* room = find_room(special.room);
        ASSERT_NE(room, nullptr);
        const bool found = std::any_of(
            room->enemies.begin(), room->enemies.end(),
            [&](const EnemyPlacement& e) { return e.index == special.index && e.type == special.type; });
        EXPECT_TRUE(found) << "room " << special.room << " enemy " << special.index;
    }
}

// ---- The rooms given in full, and the indices bosses rely on ----

using Rooms = PlayFixture;

// Reads a slot of world.stage_objects after enter_room and checks it field by field, with
// positions compared exactly as doubles. It also requires both params to be zero, so it suits only
// objects without params.
void expect_object(int index, int32_t type, double x, double y, int32_t radius, int32_t width,
                   int32_t height) {
    const StageObject& o = world.stage_objects[index];
    // Names the slot in any failure below, since several objects are checked in a row.
    SCOPED_TRACE("object " + std::to_string(index));
    EXPECT_EQ(o.type, type);
    EXPECT_EQ(o.x, x);
    EXPECT_EQ(o.y, y);
    EXPECT_EQ(o.radius, radius);
    EXPECT_EQ(o.width, width);
    EXPECT_EQ(o.height, height);
    EXPECT_EQ(o.param1, 0);
    EXPECT_EQ(o.param2, 0);
}

// Counts object slots whose x differs from EMPTY_X, which serves as the empty-slot marker. Tests
// use this count to show that no slots beyond those they check are filled.
int placed_objects() {
    int count = 0;
    for (const StageObject& o : world.stage_objects) count += o.x != EMPTY_X;
    return count;
}

// The same count for enemy slots, using the same EMPTY_X marker on x.
int placed_enemies() {
    int count = 0;
    for (const Enemy& e : world.enemies) count += e.x != EMPTY_X;
    return count;
}

// Room 0 in full, as world holds it after enter_room.
TEST_F(Rooms, RoomZero) {
    enter_room(0);
    EXPECT_EQ(world.cursor_x, 100);
    EXPECT_EQ(world.cursor_y, 100);
    EXPECT_EQ(world.orbs_required, 3);
    EXPECT_EQ(world.player_x, 50);
    EXPECT_EQ(world.player_y, 50);
    EXPECT_EQ(world.nuika_stock[NUIKA_ASHIBA], 9);
    // Seven objects: one gate, three orbs and three blocks, as in room 0's table row. ASSERT stops
    // the test before the slot checks if the count differs.
    ASSERT_EQ(placed_objects(), 7);
    // Gate and orbs take slots 0 to 3 while the blocks start at 10, so placement indices are not
    // packed.
    expect_object(0, OBJ_GATE, 500, 300, 30, 0, 0);
    expect_object(1, OBJ_ORB, 80, 380, 5, 0, 0);
    expect_object(2, OBJ_ORB, 180, 50, 5, 0, 0);
    expect_object(3, OBJ_ORB, 480, 80, 5, 0, 0);
    expect_object(10, OBJ_BLOCK, 0, 100, 0, 200, 30);
    expect_object(11, OBJ_BLOCK, 300, 0, 0, 50, 100);
    expect_object(12, OBJ_BLOCK, 180, 80, 0, 30, 30);
    EXPECT_EQ(placed_enemies(), 0);
}

// Room 2 in full.
TEST_F(Rooms, RoomTwo) {
    enter_room(2);
    EXPECT_EQ(world.cursor_x, 50);
    EXPECT_EQ(world.cursor_y, 400);  // the first play frame's limits bring it to 358
    EXPECT_EQ(world.player_x, 150);
    EXPECT_EQ(world.player_y, 400);
    // Eight objects: a gate, three orbs, a block, a fire, a thunder and a water, matching room 2's
    // row.
    ASSERT_EQ(placed_objects(), 8);
    // Here the gate and orbs use slots 90 to 93 rather than 0 to 3, and the block and hazards take
    // 10 to 13.
    expect_object(90, OBJ_GATE, 600, 300, 30, 0, 0);
    expect_object(91, OBJ_ORB, 500, 380, 5, 0, 0);
    expect_object(92, OBJ_ORB, 80, 380, 5, 0, 0);
    expect_object(93, OBJ_ORB, 250, 150, 5, 0, 0);
    expect_object(10, OBJ_BLOCK, 100, 320, 0, 700, 30);
    expect_object(11, OBJ_FIRE, 0, 320, 0, 100, 30);
    expect_object(12, OBJ_THUNDER, 300, 330, 0, 30, 100);
    // The water is centred on the same point as orb 93 (250, 150), with radius 100.
    expect_object(13, OBJ_WATER, 250, 150, 100, 0, 0);
    EXPECT_EQ(placed_enemies(), 0);
}

// Room 12 in full, including its single boss and its special values.
TEST_F(Rooms, RoomTwelve) {
    enter_room(12);
    EXPECT_EQ(world.orbs_required, 6);
    EXPECT_EQ(world.player_x, 50);
    EXPECT_EQ(world.player_y, 350);
    // Thirteen objects: one gate, six orbs and six blocks.
    ASSERT_EQ(placed_objects(), 13);
    expect_object(0, OBJ_GATE, 275, 200, 30, 0, 0);
    const int orbs[][2] = {{150, 50}, {150, 150}, {150, 250}, {400, 50}, {400, 150}, {400, 250}};
    // The six orbs fill slots 1 to 6 in the order of the array, and the blocks fill slots 10 to 15
    // below.
    for (int i = 0; i < 6; i++) expect_object(1 + i, OBJ_ORB, orbs[i][0], orbs[i][1], 5, 0, 0);
    const int blocks[][2] = {{50, 100}, {50, 200}, {50, 300}, {300, 100}, {300, 200}, {300, 300}};
    for (int i = 0; i < 6; i++) expect_object(10 + i, OBJ_BLOCK, blocks[i][0], blocks[i][1], 0, 200, 30);
    ASSERT_EQ(placed_enemies(), 1);
    const Enemy& veil = world.enemies[0];
    EXPECT_EQ(veil.type, BOSS_VEIL);
    // count1 holds 2000, the same figure the table lists as Veil's hit points for room 12.
    EXPECT_EQ(veil.count1, 2000);
    EXPECT_EQ(veil.x, 500);
    EXPECT_EQ(veil.y, 300);
    EXPECT_EQ(veil.param1, 0);
    // param2 and param3 of 1 match room 12's SPECIAL_ENEMIES entry; param1 and the aux values stay
    // at zero.
    EXPECT_EQ(veil.param2, 1);
    EXPECT_EQ(veil.param3, 1);
    EXPECT_EQ(veil.aux1, 0);
    EXPECT_EQ(veil.aux2, 0);
}

// Rooms 50 and 247 place their water drops in rows above the top edge, one row every 100 units of
// y.
TEST_F(Rooms, WaterDropsWaitInRowsAboveTheScreen) {
    const struct {
        int32_t room;
        std::vector<std::vector<int>> rows;
    } cases[] = {
        {50, {{320, 120, 520}, {260, 60, 460}, {400, 200, 600}, {280, 80, 480}}},
        {247, {{320, 120, 520}, {260, 60, 460}, {420, 20, 220, 620}, {280, 80, 480}}},
    };
    // enter_room is called again for each case, and the count check at the end requires that only
    // the listed drops are placed.
    for (const auto& c : cases) {
        // Slots are filled in row order from 0, with no gaps between rows.
        enter_room(c.room);
        int index = 0;
        for (size_t row = 0; row < c.rows.size(); row++) {
            for (int x : c.rows[row]) {
                // y is -50 minus 100 per row: row 0 at -50, row 3 at -350. Every drop has radius
                // 30.
                expect_object(index, OBJ_WATER, x, -50.0 - 100.0 * row, 30, 0, 0);
                index++;
            }
        }
        // Room 50 ends at 12 (four rows of three) and room 247 at 13 (its third row has four),
        // matching "12 waters" and "13 waters" in the table.
        EXPECT_EQ(placed_objects(), index) << c.room;
    }
}

// Room 51 holds only a lake and one boss, which sits in enemy slot 10 rather than 0.
TEST_F(Rooms, TheLastRoomKeepsItsLakeBelowTheScreenAndItsBossAtTen) {
    enter_room(51);
    ASSERT_EQ(placed_objects(), 1);
    // The lake's y of 500 lies outside the 0 to 480 range that its own height spans; the content
    // rules leave y unchecked.
    expect_object(0, OBJ_LAKE, 0, 500, 0, 640, 480);
    ASSERT_EQ(placed_enemies(), 1);
    // Slot 10 is read directly, while placed_enemies above confirms it is the only enemy.
    const Enemy& boss = world.enemies[10];
    EXPECT_EQ(boss.type, BOSS_URAVU);
    // count1 equals the table's 50000 for this boss, and param3 of 1 matches its SPECIAL_ENEMIES
    // entry.
    EXPECT_EQ(boss.count1, 50000);
    EXPECT_EQ(boss.x, 320);
    EXPECT_EQ(boss.y, 150);
    EXPECT_EQ(boss.param3, 1);
}

// Smoke test over every room: entering must reach SCENE_PLAY, and 120 frames of holding right must
// keep the heroine within these bounds.
TEST_F(Rooms, EveryRoomCanBeEnteredAndPlayed) {
    for (const RoomDefinition& room : room_table()) {
        enter_room(room.room);
        // ASSERT stops the loop at the first room that fails to reach play, so the rooms after it
        // are not tried.
        ASSERT_EQ(world.scene, SCENE_PLAY) << room.room;
        // Plays 120 frames holding only the right button.
        play(120, {BUTTON_RIGHT});
        // The two checks bound the heroine's x from below and her y from above after play,
        // whatever the room's layout.
        EXPECT_GE(world.player_x, 0) << room.room;
        EXPECT_LE(world.player_y, 400) << room.room;
    }
}

}  // namespace
