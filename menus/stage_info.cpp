// What the stage select tells about each stage: its name, release orbs, rooms,
// difficulty and nuika stock. Display data; the rooms played are the room table's.
#include "menus/stage_info.h"

#include <cstdio>

#include "menus/calendar.h"

const StageInfo STAGE_INFO[STAGE_COUNT] = {
    {"足場", 3, "1", "☆", {9, 0, 0, 0, 0, 0, 0, 0}},                    // 0: February, Sunday 1
    {"戦闘", 3, "1", "☆", {0, 5, 0, 2, 0, 0, 0, 0}},                    // 1: February, Sunday 2
    {"無効状態", 3, "3", "☆", {0, 0, 0, 0, 0, 5, 5, 5}},                // 2: February, Sunday 3
    {"迫りくる悪魔", 4, "2", "☆☆", {0, 0, 0, 0, 0, 0, 0, 0}},           // 3: February, Sunday 4
    {"重力", 5, "1", "☆", {0, 0, 0, 3, 4, 0, 0, 0}},                    // 4: March, Sunday 1
    {"攻撃の滝", 3, "2", "☆", {5, 0, 3, 0, 0, 0, 0, 0}},                // 5: March, Sunday 2
    {"全員で進む", 3, "1", "☆☆", {2, 2, 2, 2, 2, 2, 2, 2}},             // 6: March, Sunday 3
    {"砲撃", 3, "2", "☆☆☆", {8, 0, 0, 8, 0, 0, 0, 0}},                  // 7: March, Sunday 4
    {"穏やかな世界", 2, "1", "☆", {0, 0, 0, 0, 5, 0, 0, 0}},            // 8: April, Sunday 1
    {"囲い", 1, "2", "☆☆", {8, 5, 0, 8, 0, 6, 6, 0}},                   // 9: April, Sunday 2
    {"走れ！", 5, "1", "☆☆", {2, 6, 2, 0, 0, 3, 3, 0}},                 // 10: April, Sunday 3
    {"狂い始めた世界", 2, "1", "☆☆", {5, 0, 0, 5, 0, 0, 0, 0}},         // 11: April, Sunday 4
    {"突進兵", 6, "2", "☆☆☆", {7, 0, 7, 0, 0, 0, 0, 0}},                // 12: April, Sunday 5
    {"死ぬか生きるか", 3, "1", "☆☆", {3, 0, 2, 0, 0, 1, 0, 0}},         // 13: May, Sunday 1
    {"重い一日", 5, "2", "☆☆☆", {3, 0, 0, 0, 0, 1, 1, 1}},              // 14: May, Sunday 2
    {"逃げる戦い", 3, "1", "☆☆☆", {0, 0, 0, 6, 0, 0, 0, 0}},            // 15: May, Sunday 3
    {"刃", 3, "2", "☆☆☆☆", {7, 0, 0, 4, 1, 0, 0, 0}},                   // 16: May, Sunday 4
    {"二人のつながり", 5, "1", "☆☆", {0, 8, 1, 0, 0, 0, 0, 0}},         // 17: June, Sunday 1
    {"支配者と民", 3, "2", "☆☆☆", {8, 4, 0, 0, 0, 2, 2, 0}},            // 18: June, Sunday 2
    {"偽物の道", 5, "1", "☆☆☆", {5, 1, 3, 1, 0, 2, 1, 1}},              // 19: June, Sunday 3
    {"鋼の犬", 5, "2", "☆☆☆☆", {8, 0, 0, 0, 0, 0, 0, 0}},               // 20: June, Sunday 4
    {"基の試練", 4, "1", "☆☆", {0, 5, 0, 9, 0, 1, 1, 0}},               // 21: July, Sunday 1
    {"戦の試練", 4, "1", "☆☆☆", {5, 5, 2, 0, 0, 0, 0, 0}},              // 22: July, Sunday 2
    {"知の試練", 2, "1", "☆☆☆", {0, 0, 0, 1, 2, 0, 0, 0}},              // 23: July, Sunday 3
    {"全の試練", 4, "1", "☆☆☆☆", {0, 9, 9, 4, 2, 2, 9, 9}},             // 24: July, Sunday 4
    {"境界", 4, "3", "☆☆☆☆", {0, 0, 0, 0, 0, 6, 6, 6}},                 // 25: July, Sunday 5
    {"孤独の世界", 8, "1", "☆☆☆☆", {0, 9, 9, 0, 1, 0, 0, 0}},           // 26: August, Sunday 1
    {"命のない場所", 4, "1", "☆☆☆☆", {0, 9, 9, 6, 0, 1, 1, 0}},         // 27: August, Sunday 2
    {"荒れ果てた大地", 6, "1", "☆☆☆☆", {0, 9, 9, 1, 1, 1, 1, 1}},       // 28: August, Sunday 3
    {"死神", 1, "3", "☆☆☆☆", {0, 0, 0, 0, 4, 0, 0, 0}},                 // 29: August, Sunday 4
    {"完全包囲", 2, "1", "☆☆☆☆", {8, 1, 0, 0, 0, 1, 1, 0}},             // 30: September, Sunday 1
    {"混沌の道", 1, "1", "☆☆☆☆", {0, 0, 0, 0, 0, 0, 0, 9}},             // 31: September, Sunday 2
    {"狩る者と狩られる者", 5, "1", "☆☆☆☆☆", {0, 0, 0, 0, 0, 9, 9, 9}},  // 32: September, Sunday 3
    {"咆哮", 3, "3", "☆☆☆☆☆", {7, 0, 0, 0, 7, 0, 0, 0}},                // 33: September, Sunday 4
    {"裏と表", 4, "1", "☆☆☆☆", {0, 0, 0, 1, 1, 1, 1, 0}},               // 34: October, Sunday 1
    {"生まれるもの", 3, "1", "☆☆☆☆☆", {0, 1, 0, 0, 0, 1, 1, 1}},        // 35: October, Sunday 2
    {"夢の檻", 2, "1", "☆☆☆☆☆", {2, 0, 0, 2, 1, 1, 0, 0}},              // 36: October, Sunday 3
    {"最大防衛ライン", 4, "1", "☆☆☆☆☆", {9, 0, 0, 9, 9, 0, 0, 0}},      // 37: October, Sunday 4
    {"恐怖", 1, "3", "★★★★★", {1, 0, 0, 0, 8, 8, 8, 8}},                // 38: October, Sunday 5
    {"異次元", 4, "1", "★★★★★", {2, 3, 0, 0, 1, 2, 1, 2}},              // 39: November, Sunday 1
    {"魔物の道", 6, "1", "☆☆☆☆☆", {0, 9, 0, 0, 1, 1, 1, 1}},            // 40: November, Sunday 2
    {"水が消えた後で", 3, "1", "☆☆☆☆☆", {9, 0, 0, 9, 0, 0, 0, 0}},      // 41: November, Sunday 3
    {"最大の敵", 4, "3", "★★★★★", {9, 0, 9, 0, 0, 9, 9, 0}},            // 42: November, Sunday 4
    {"神の世界の隣", 1, "1", "☆☆☆☆☆", {0, 0, 0, 0, 0, 0, 0, 9}},        // 43: December, Sunday 1
    {"記憶の鏡", 0, "3", "★★★★★", {0, 3, 0, 2, 0, 0, 0, 0}},            // 44: December, Sunday 2
    {"果ての真ん中", 0, "3", "★★★★★", {0, 1, 0, 0, 2, 0, 0, 0}},        // 45: December, Sunday 3
    {"ヌイカ大戦", 0, "4", "★★★★★", {0, 9, 0, 0, 0, 0, 0, 0}},          // 46: December, Sunday 4
    {"ヌイカ", 2, "?", "★★★★★★", {9, 0, 9, 9, 9, 0, 0, 0}},             // 47: December, Sunday 5
    {"悪魔からの挑戦", 1, "1", "★★★★★", {0, 0, 0, 0, 0, 0, 0, 0}},      // 48: January, Sunday 1
    {"真実の道", 5, "1", "★★★★★", {0, 1, 3, 1, 1, 1, 0, 1}},            // 49: January, Sunday 2
    {"最強の記録", 0, "1", "★★★★★", {9, 9, 9, 9, 9, 9, 9, 9}},          // 50: January, Sunday 3
    {"vu", 0, "1", "★★★★★★", {9, 9, 9, 9, 9, 9, 9, 9}},                 // 51: January, Sunday 4
};

void write_stage_lines(int stage) {
    if (stage < 0 || stage >= STAGE_COUNT) return;
    const StageInfo& info = STAGE_INFO[stage];
    const int32_t* stock = info.stock;
    const CalendarDate date = stage_date(stage);
    char(*lines)[STAGE_LINE_SIZE] = world.stage_lines;
    std::snprintf(lines[LINE_NAME], STAGE_LINE_SIZE, "%s", info.name);
    std::snprintf(lines[LINE_DATE], STAGE_LINE_SIZE, "%d月、第%d日曜日", date.month, date.sunday);
    std::snprintf(lines[LINE_INFO], STAGE_LINE_SIZE, "解放玉%d  ステージ数%s　難易度%s", info.orbs,
                  info.rooms, info.difficulty);
    std::snprintf(lines[LINE_STOCK_1], STAGE_LINE_SIZE, "アシバ    %d ゴーストタン%d   スウジ%d   ロック%d",
                  stock[NUIKA_ASHIBA], stock[NUIKA_GHOSTTAN], stock[NUIKA_SUUJI], stock[NUIKA_ROCK]);
    std::snprintf(lines[LINE_STOCK_2], STAGE_LINE_SIZE, "グラビール%d ファイアール%d ビリガー%d アマモリ%d",
                  stock[NUIKA_GRAVIRU], stock[NUIKA_FIREARU], stock[NUIKA_BIRIGA], stock[NUIKA_AMAMORI]);
}
