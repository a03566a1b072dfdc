// The fifteen story pieces. Each body, once encoded in code page 932, is exactly
// body_length bytes; tests/test_story_texts.cpp checks it.
#include "menus/story_texts.h"

const StoryPiece STORY_PIECES[STORY_PIECE_COUNT] = {
    {3, "2ペジョン.txt", 1000, 253, ""},
    {7, "3グロウ.txt", 1000, 259, ""},
    {12, "4ヴェール.txt", 1000, 380, ""},
    {16, "5ガーゴイル.txt", 1000, 399, ""},
    {20, "6ナマリイヌ.txt", 1000, 615, ""},
    {25, "7オウセンカ.txt", 1200, 686, ""},
    {29, "8死神ゴッド.txt", 1000, 416, ""},
    {33, "9リタルジオ.txt", 1000, 578, ""},
    {38, "10ワタバチバチ.txt", 2000, 807, ""},
    {42, "11コルフィゼータ.txt", 1200, 717, ""},
    {47, "12ヨタ.txt", 2000, 938, ""},
    {48, "a悪魔.txt", 1000, 614, ""},
    {49, "b真実.txt", 2000, 957, ""},
    {50, "c記録.txt", 2000, 907, ""},
    {51, "1vu.txt", 2000, 1092, ""},
};
