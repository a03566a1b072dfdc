// The picture table: one row per run of files ("name.png", "name2.png", ...), with
// the canvas size each is drawn at. Sizes follow how the game draws them: the
// heroine at scale 1.5 round a 16 x 16 box, nuika as 50 x 50 squares, creatures
// a little wider than their hit circle, shots by their hit shapes.
#include "tools/asset_pack/picture_table.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <set>

#include "core/assets.h"
#include "core/world.h"
#include "tools/asset_pack/painters.h"

namespace {

struct PictureRun {
    const char* name;
    int frames;
    int width;
    int height;
    Painter paint;
    int variant;
};

// Creature canvases: the hit circle plus a margin for horns, tails and outlines.
constexpr int creature_canvas(int radius) {
    return 2 * radius + 12;
}
constexpr int SMALL = creature_canvas(25);
constexpr int BOSS = creature_canvas(80);
constexpr int HUGE_BOSS = creature_canvas(130);

constexpr PictureRun RUNS[] = {
    // Nuika tokens and their cards.
    {"アシバ.png", 1, 50, 50, paint_nuika, NUIKA_ASHIBA},
    {"ゴーストタン.png", 4, 50, 50, paint_nuika, NUIKA_GHOSTTAN},
    {"スウジ.png", 4, 50, 50, paint_nuika, NUIKA_SUUJI},
    {"ロック.png", 1, 50, 50, paint_nuika, NUIKA_ROCK},
    {"グラビール.png", 4, 50, 50, paint_nuika, NUIKA_GRAVIRU},
    {"ファイアール.png", 4, 50, 50, paint_nuika, NUIKA_FIREARU},
    {"ビリガー.png", 4, 50, 50, paint_nuika, NUIKA_BIRIGA},
    {"アマモリ.png", 4, 50, 50, paint_nuika, NUIKA_AMAMORI},
    {"フダアシバ.png", 1, 44, 66, paint_nuika_card, NUIKA_ASHIBA},
    {"フダゴーストタン.png", 1, 44, 66, paint_nuika_card, NUIKA_GHOSTTAN},
    {"フダスウジ.png", 1, 44, 66, paint_nuika_card, NUIKA_SUUJI},
    {"フダオチバ.png", 1, 44, 66, paint_nuika_card, NUIKA_ROCK},
    {"フダグラビール.png", 1, 44, 66, paint_nuika_card, NUIKA_GRAVIRU},
    {"フダファイアール.png", 1, 44, 66, paint_nuika_card, NUIKA_FIREARU},
    {"フダビリガー.png", 1, 44, 66, paint_nuika_card, NUIKA_BIRIGA},
    {"フダアマモリ.png", 1, 44, 66, paint_nuika_card, NUIKA_AMAMORI},

    // The heroine: walking by element, the clear banner, the failure families.
    {"vu.png", 4, 24, 32, paint_heroine_walk, ELEMENT_NONE},
    {"火vu.png", 4, 24, 32, paint_heroine_walk, ELEMENT_FIRE},
    {"雷vu.png", 4, 24, 32, paint_heroine_walk, ELEMENT_THUNDER},
    {"水vu.png", 4, 24, 32, paint_heroine_walk, ELEMENT_WATER},
    {"クリア.png", 9, 320, 120, paint_clear_banner, 0},
    // Failures: her figure at the walking pictures' on-screen size, and room round it.
    {"vuシ.png", 5, 80, 80, paint_heroine_failure, FAIL_STRUCK},
    {"vu死ざん.png", 5, 80, 80, paint_heroine_failure, FAIL_CUT},
    {"vu死せん.png", 5, 80, 80, paint_heroine_failure, FAIL_SHOCKED},
    {"vu死水.png", 5, 80, 80, paint_heroine_failure, FAIL_DROWNED},
    {"vu死火.png", 5, 80, 80, paint_heroine_failure, FAIL_BURNED},
    {"vu死雷.png", 5, 80, 80, paint_heroine_failure, FAIL_ELECTROCUTED},

    // Enemies, sized to their hit circles.
    {"ショットン.png", 1, SMALL, SMALL, paint_creature, ENEMY_SHOTTON},
    {"ランチャード.png", 1, SMALL, SMALL, paint_creature, ENEMY_LAUNCHARD},
    {"かりゅう.png", 1, creature_canvas(20), creature_canvas(20), paint_creature, ENEMY_KARYUU},
    {"くもぱち.png", 4, SMALL, SMALL, paint_creature, ENEMY_KUMOPACHI},
    {"コルフィ.png", 1, SMALL, SMALL, paint_creature, ENEMY_KORUFI},
    {"バグムシ.png", 1, SMALL, SMALL, paint_creature, 13},
    {"バグアシ.png", 1, SMALL, SMALL, paint_creature, 14},
    {"ハグルマン.png", 1, SMALL, SMALL, paint_creature, ENEMY_HAGURUMAN},
    {"コルフィオ.png", 1, SMALL, SMALL, paint_creature, 16},
    {"イカルケンシ.png", 3, SMALL, SMALL, paint_creature, ENEMY_IKARUKENSHI},
    {"ウチアイ.png", 5, SMALL, SMALL, paint_creature, ENEMY_UCHIAI},
    {"ハコマスター.png", 3, SMALL, SMALL, paint_creature, ENEMY_HAKOMASTER},

    // Bosses.
    {"裏vu.png", 4, HUGE_BOSS, HUGE_BOSS, paint_creature, BOSS_URAVU},
    {"ペジョン.png", 3, BOSS, BOSS, paint_creature, BOSS_PEJON},
    {"グロウ.png", 1, BOSS, BOSS, paint_creature, BOSS_GUROU},
    {"ヴェール.png", 1, BOSS, BOSS, paint_creature, BOSS_VEIL},
    {"ガーゴイル.png", 1, BOSS, BOSS, paint_creature, BOSS_GARGOYLE},
    {"ハガネイヌ.png", 1, creature_canvas(50), creature_canvas(50), paint_creature, BOSS_HAGANEINU},
    {"オウセンカ.png", 4, BOSS, BOSS, paint_creature, BOSS_OUSENKA},
    {"死神ゴッド.png", 4, BOSS, BOSS, paint_creature, BOSS_SHINIGAMI_GOD},
    {"リタルジオ.png", 3, BOSS, BOSS, paint_creature, BOSS_RITARUJIO},
    {"ワタバチバチ.png", 1, creature_canvas(120), creature_canvas(120), paint_creature, BOSS_WATABACHIBACHI},
    {"コルフィゼータ.png", 4, HUGE_BOSS, HUGE_BOSS, paint_creature, BOSS_KORUFI_ZETA},
    {"ヨタ.png", 3, HUGE_BOSS, HUGE_BOSS, paint_creature, BOSS_YOTA},
    {"アガナサク.png", 4, HUGE_BOSS, HUGE_BOSS, paint_creature, BOSS_AGANASAKU},
    // The sleeping picture and the five waking pictures drawn over it.
    {"ヨタサク.png", 1, HUGE_BOSS, HUGE_BOSS, paint_waking_bud, 0},
    {"ヨタサク1.png", 1, HUGE_BOSS, HUGE_BOSS, paint_waking_bud, 1},
    {"ヨタサク2.png", 1, HUGE_BOSS, HUGE_BOSS, paint_waking_bud, 2},
    {"ヨタサク3.png", 1, HUGE_BOSS, HUGE_BOSS, paint_waking_bud, 3},
    {"ヨタサク4.png", 1, HUGE_BOSS, HUGE_BOSS, paint_waking_bud, 4},
    {"ヨタサク5.png", 1, HUGE_BOSS, HUGE_BOSS, paint_waking_bud, 5},

    // Stage objects.
    {"岩.png", 12, 64, 64, paint_rock_texture, 1},  // frame n: month n + 1
    {"水.png", 1, 100, 100, paint_water, 0},        // radius 50 at scale 1 (radius x 0.02)
    {"解放玉.png", 1, 36, 36, paint_orb, 0},  // hit radius 5, drawn large to be seen
    {"解放玉1-2.png", 1, 36, 36, paint_orb, 1},
    {"解放玉1-3.png", 1, 36, 36, paint_orb, 2},
    {"解放玉1-4.png", 1, 36, 36, paint_orb, 3},
    {"ゲート.png", 1, 68, 68, paint_gate, 0},
    {"ゲート1-2.png", 1, 68, 68, paint_gate, 1},
    {"ゲート1-3.png", 1, 68, 68, paint_gate, 2},
    {"ゲート1-4.png", 1, 68, 68, paint_gate, 3},
    {"ゲート2.png", 1, 68, 68, paint_gate, -1},  // closed
    {"ガラス.png", 5, 64, 64, paint_glass, 0},
    {"矢印.png", 1, 64, 64, paint_arrow_block, 0},   // moves up
    {"矢印2.png", 1, 64, 64, paint_arrow_block, 1},  // moves down
    {"火.png", 4, 100, 35, paint_fire, 0},           // drawn at (x, y - 5) on 100 x 25..30
    {"雷.png", 4, 40, 100, paint_thunder, 0},        // drawn at (x - 5, y) on 25..30 x 90..100
    {"湖.png", 1, 320, 240, paint_lake, 0},          // stretched over 640 x 480

    // Shots, by hit shape.
    {"ガン.png", 1, 14, 14, paint_shot, SHOT_GUN},                 // circle 5
    {"ガン2.png", 1, 12, 12, paint_shot, SHOT_GUN_SQUARE},         // box 10 x 10
    {"リタルホウ.png", 1, 68, 68, paint_shot, SHOT_RITARU_SHELL},  // circle 30
    {"ホウ.png", 3, 46, 46, paint_shot, SHOT_CANNONBALL},          // circle 20 (100 at scale 5)
    {"カエン.png", 1, 56, 56, paint_shot, SHOT_FLAME},             // circle 25; box 40 at scale 1.5
    {"ウチ.png", 1, 26, 26, paint_shot, SHOT_SPINNER},             // circle 10
    {"アイス.png", 1, 26, 26, paint_shot, SHOT_ICE},               // circle 10
    {"ツブ.png", 1, 14, 14, paint_shot, SHOT_GRAIN},               // circle 5
    {"カクサン.png", 1, 78, 78, paint_shot, SHOT_SPREADER},        // circle 35
    {"ナイフ.png", 1, 60, 280, paint_shot, SHOT_KNIFE},            // box 60 x 280
    {"ライゲキ.png", 3, 46, 364, paint_shot, SHOT_LIGHTNING},      // box 50 x 400 at scale 1.1

    // The title and the HUD.
    {"タイトル画面.png", 1, 640, 480, paint_title, 0},
    {"ぬいか.png", 1, 420, 160, paint_logo, 0},
    {"下草カーソル.png", 1, 52, 76, paint_card_highlight, 0},
    {"ヌイカカーソル.png", 1, 50, 50, paint_place_cursor, 0},
    {"時間表示.png", 1, 128, 52, paint_time_frame, 0},
    {"fps画像.png", 1, 48, 48, paint_element_icon, ELEMENT_NONE},
    {"fpf.png", 1, 48, 48, paint_element_icon, ELEMENT_FIRE},
    {"fps.png", 1, 48, 48, paint_element_icon, ELEMENT_THUNDER},
    {"fpw.png", 1, 48, 48, paint_element_icon, ELEMENT_WATER},

    // Scenery: backgrounds by month ("背景.jpg" is January), the splash.
    {"背景.jpg", 12, 640, 480, paint_background, 1},  // frame n: month n + 1
    {"ヌラリ工房.jpg", 1, 640, 480, paint_splash, 0},

    // The endings: story pictures, portraits.
    {"vua12a.jpg", 1, 640, 480, paint_story, 13},
    {"vuアシバ.png", 1, 280, 360, paint_portrait, NUIKA_ASHIBA},
    {"vuゴーストタン.png", 1, 280, 360, paint_portrait, NUIKA_GHOSTTAN},
    {"vuスウジ.png", 1, 280, 360, paint_portrait, NUIKA_SUUJI},
    {"vuグラビール.png", 1, 280, 360, paint_portrait, NUIKA_GRAVIRU},
    {"vuロック.png", 1, 280, 360, paint_portrait, NUIKA_ROCK},
    {"vuファイアール.png", 1, 280, 360, paint_portrait, NUIKA_FIREARU},
    {"vuビリガー.png", 1, 280, 360, paint_portrait, NUIKA_BIRIGA},
    {"vuアマモリ.png", 1, 280, 360, paint_portrait, NUIKA_AMAMORI},
    {"vuラスト.jpg", 1, 640, 480, paint_last_portrait, 0},

    // Effects: the two additive burst strips (8 x 2 cells of 96), the sword spark.
    {"敵ヌイカやられ.png", 1, 8 * BURST_CELL_SIZE, 2 * BURST_CELL_SIZE, paint_burst_strip, 0},
    {"白淡い拡散.png", 1, 8 * BURST_CELL_SIZE, 2 * BURST_CELL_SIZE, paint_burst_strip, 1},
    {"刀.png", 1, 64, 20, paint_katana, 0},
};

// Runs numbered from their first file on: "コル1.png" ... "コル7.png".
struct NumberedRun {
    const char* format;
    int first_number;
    int count;
    int width;
    int height;
    Painter paint;
    int variant;
};

constexpr NumberedRun NUMBERED_RUNS[] = {
    {"コル%d.png", 1, 7, 36, 36, paint_shot, SHOT_KORU},  // circle 15
    {"vua%d.jpg", 1, 12, 640, 480, paint_story, 1},       // "vua12a.jpg" is story picture 13
};

constexpr int NAME_SIZE = 96;

// "name.png" with frame n (from 2) is "name<n>.png".
void run_file_name(const char* name, int frame, char* out) {
    const char* dot = std::strrchr(name, '.');
    if (frame == 1)
        std::snprintf(out, NAME_SIZE, "%s", name);
    else
        std::snprintf(out, NAME_SIZE, "%.*s%d%s", static_cast<int>(dot - name), name, frame, dot);
}

std::map<std::string, PictureRecipe> build_recipe_index() {
    std::map<std::string, PictureRecipe> index;
    for (const PictureRun& run : RUNS) {
        for (int frame = 0; frame < run.frames; frame++) {
            char name[NAME_SIZE];
            run_file_name(run.name, frame + 1, name);
            index[name] = {run.width, run.height, run.paint, run.variant, frame};
        }
    }
    for (const NumberedRun& run : NUMBERED_RUNS) {
        for (int i = 0; i < run.count; i++) {
            char name[NAME_SIZE];
            std::snprintf(name, NAME_SIZE, run.format, run.first_number + i);
            index[name] = {run.width, run.height, run.paint, run.variant, i};
        }
    }
    return index;
}

const std::map<std::string, PictureRecipe>& recipe_index() {
    static const std::map<std::string, PictureRecipe> index = build_recipe_index();
    return index;
}

}  // namespace

const PictureRecipe* find_recipe(const std::string& name) {
    const auto it = recipe_index().find(name);
    return it == recipe_index().end() ? nullptr : &it->second;
}

cairo_surface_t* render_picture(const std::string& name) {
    const PictureRecipe* recipe = find_recipe(name);
    if (!recipe) return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, recipe->width, recipe->height);
    cairo_t* cr = cairo_create(surface);
    // Pictures without alpha start from black.
    const std::string ext = name.substr(name.rfind('.'));
    if (ext != ".png") {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
    }
    cairo_save(cr);
    recipe->paint({cr, recipe->width, recipe->height, recipe->variant, recipe->frame});
    cairo_restore(cr);
    cairo_destroy(cr);
    return surface;
}

std::vector<std::string> pack_picture_names() {
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (int i = 0; i < catalogue_file_count(); i++) {
        const AssetFile& file = catalogue_files()[i];
        if (file.family == FAMILY_SOUND || file.family == FAMILY_PREVIEW) continue;
        if (seen.insert(file.name).second) names.push_back(file.name);
    }
    return names;
}
