// Every file of the catalogue and the slot it loads into, in load order.
#include <cstdio>
#include <cstring>

#include "core/assets.h"
#include "core/world.h"

// These are the tables that catalogue_handle points into; each entry of the catalogue names one
// int32_t in them.
ImageCatalogue images;
SoundCatalogue sound_table;
FontCatalogue fonts;

// Nuika kinds with one field frame fill slot 0 and put their card in slot 1. The four-frame kinds
// fill slots 0 to 3 and put their card in slot 4, which matches the card entries in RUNS.
int card_slot(int kind) {
    // Kinds with a single field picture keep their card in slot 1, the others in 4.
    return (kind == NUIKA_ASHIBA || kind == NUIKA_ROCK) ? 1 : 4;
}

namespace {

// A run of files in one row: "name.png" in the first slot, then "name2.png",
// "name3.png" ... in the following slots.
struct FileRun {
    // Picks the table in catalogue_handle that the run's files load into.
    AssetFamily family;
    // The first index into that table. The single-picture family uses it alone to pick the
    // picture.
    int row;
    // The slot of the run's first file; frame n lands in slot + n − 1.
    int slot;
    const char* name;
    // How many files and consecutive slots the run covers; 1 means the name is used as it is.
    int frames;
};

// The order here is the load order, since expand walks it front to back. A name may appear more
// than once (ペジョン.png in slots 0 and 2, ガン.png in shot rows 0 and 1), so the same file fills
// several handles. The background run starts at slot 1 with 12 frames, giving 背景.jpg in slot 1,
// then 背景2.jpg through 背景12.jpg in slots 2 to 12.
constexpr FileRun RUNS[] = {
    // Nuika: field frames, then the card.
    {FAMILY_NUIKA, NUIKA_ASHIBA, 0, "アシバ.png", 1},
    {FAMILY_NUIKA, NUIKA_ASHIBA, 1, "フダアシバ.png", 1},
    {FAMILY_NUIKA, NUIKA_GHOSTTAN, 0, "ゴーストタン.png", 4},
    {FAMILY_NUIKA, NUIKA_GHOSTTAN, 4, "フダゴーストタン.png", 1},
    {FAMILY_NUIKA, NUIKA_SUUJI, 0, "スウジ.png", 4},
    {FAMILY_NUIKA, NUIKA_SUUJI, 4, "フダスウジ.png", 1},
    {FAMILY_NUIKA, NUIKA_ROCK, 0, "ロック.png", 1},
    {FAMILY_NUIKA, NUIKA_ROCK, 1, "フダオチバ.png", 1},
    {FAMILY_NUIKA, NUIKA_GRAVIRU, 0, "グラビール.png", 4},
    {FAMILY_NUIKA, NUIKA_GRAVIRU, 4, "フダグラビール.png", 1},
    {FAMILY_NUIKA, NUIKA_FIREARU, 0, "ファイアール.png", 4},
    {FAMILY_NUIKA, NUIKA_FIREARU, 4, "フダファイアール.png", 1},
    {FAMILY_NUIKA, NUIKA_BIRIGA, 0, "ビリガー.png", 4},
    {FAMILY_NUIKA, NUIKA_BIRIGA, 4, "フダビリガー.png", 1},
    {FAMILY_NUIKA, NUIKA_AMAMORI, 0, "アマモリ.png", 4},
    {FAMILY_NUIKA, NUIKA_AMAMORI, 4, "フダアマモリ.png", 1},

    // The heroine: walking frames by element, the clear banner, failure families.
    {FAMILY_HEROINE, 0, 0, "vu.png", 4},
    {FAMILY_HEROINE, 1, 0, "火vu.png", 4},
    {FAMILY_HEROINE, 2, 0, "雷vu.png", 4},
    {FAMILY_HEROINE, 3, 0, "水vu.png", 4},
    {FAMILY_HEROINE, HEROINE_CLEAR_BANNER, 0, "クリア.png", 9},
    {FAMILY_HEROINE, HEROINE_STRUCK, 0, "vuシ.png", 5},
    {FAMILY_HEROINE, HEROINE_CUT, 0, "vu死ざん.png", 5},
    {FAMILY_HEROINE, HEROINE_SHOCKED_BY_SUUJI, 0, "vu死せん.png", 5},
    {FAMILY_HEROINE, HEROINE_DROWNED, 0, "vu死水.png", 5},
    {FAMILY_HEROINE, HEROINE_BURNED, 0, "vu死火.png", 5},
    {FAMILY_HEROINE, HEROINE_ELECTROCUTED, 0, "vu死雷.png", 5},

    // Enemies and bosses, row = type.
    {FAMILY_ENEMY, ENEMY_SHOTTON, 0, "ショットン.png", 1},
    {FAMILY_ENEMY, ENEMY_LAUNCHARD, 0, "ランチャード.png", 1},
    {FAMILY_ENEMY, ENEMY_KARYUU, 0, "かりゅう.png", 1},
    {FAMILY_ENEMY, ENEMY_KUMOPACHI, 0, "くもぱち.png", 4},
    {FAMILY_ENEMY, ENEMY_KORUFI, 0, "コルフィ.png", 1},
    {FAMILY_ENEMY, 13, 0, "バグムシ.png", 1},
    {FAMILY_ENEMY, 14, 0, "バグアシ.png", 1},
    {FAMILY_ENEMY, ENEMY_HAGURUMAN, 0, "ハグルマン.png", 1},
    {FAMILY_ENEMY, 16, 0, "コルフィオ.png", 1},
    {FAMILY_ENEMY, ENEMY_IKARUKENSHI, 0, "イカルケンシ.png", 3},
    {FAMILY_ENEMY, ENEMY_UCHIAI, 0, "ウチアイ.png", 5},
    {FAMILY_ENEMY, ENEMY_HAKOMASTER, 0, "ハコマスター.png", 3},
    {FAMILY_ENEMY, BOSS_URAVU, 0, "裏vu.png", 4},
    {FAMILY_ENEMY, BOSS_PEJON, 0, "ペジョン.png", 1},
    {FAMILY_ENEMY, BOSS_PEJON, 1, "ペジョン2.png", 1},
    {FAMILY_ENEMY, BOSS_PEJON, 2, "ペジョン.png", 1},
    {FAMILY_ENEMY, BOSS_PEJON, 3, "ペジョン3.png", 1},
    {FAMILY_ENEMY, BOSS_GUROU, 0, "グロウ.png", 1},
    {FAMILY_ENEMY, BOSS_VEIL, 0, "ヴェール.png", 1},
    {FAMILY_ENEMY, BOSS_GARGOYLE, 0, "ガーゴイル.png", 1},
    {FAMILY_ENEMY, BOSS_HAGANEINU, 0, "ハガネイヌ.png", 1},
    {FAMILY_ENEMY, BOSS_OUSENKA, 0, "オウセンカ.png", 4},
    {FAMILY_ENEMY, BOSS_SHINIGAMI_GOD, 0, "死神ゴッド.png", 4},
    {FAMILY_ENEMY, BOSS_RITARUJIO, 0, "リタルジオ.png", 3},
    {FAMILY_ENEMY, BOSS_WATABACHIBACHI, 0, "ワタバチバチ.png", 1},
    {FAMILY_ENEMY, BOSS_KORUFI_ZETA, 0, "コルフィゼータ.png", 4},
    {FAMILY_ENEMY, BOSS_YOTA, 0, "ヨタ.png", 3},
    {FAMILY_ENEMY, BOSS_AGANASAKU, 0, "アガナサク.png", 4},
    {FAMILY_ENEMY, BOSS_AGANASAKU, 4, "ヨタサク.png", 1},
    {FAMILY_ENEMY, BOSS_AGANASAKU, 5, "ヨタサク1.png", 1},
    {FAMILY_ENEMY, BOSS_AGANASAKU, 6, "ヨタサク2.png", 1},
    {FAMILY_ENEMY, BOSS_AGANASAKU, 7, "ヨタサク3.png", 1},
    {FAMILY_ENEMY, BOSS_AGANASAKU, 8, "ヨタサク4.png", 1},
    {FAMILY_ENEMY, BOSS_AGANASAKU, 9, "ヨタサク5.png", 1},

    // Stage objects, row = object type.
    {FAMILY_GIMMICK, ROCK_TEXTURE_ROW, 1, "岩.png", 12},
    {FAMILY_GIMMICK, OBJ_WATER, 0, "水.png", 1},
    {FAMILY_GIMMICK, OBJ_ORB, 0, "解放玉.png", 1},
    {FAMILY_GIMMICK, OBJ_ORB, 1, "解放玉1-2.png", 1},
    {FAMILY_GIMMICK, OBJ_ORB, 2, "解放玉1-3.png", 1},
    {FAMILY_GIMMICK, OBJ_ORB, 3, "解放玉1-4.png", 1},
    {FAMILY_GIMMICK, OBJ_GATE, 0, "ゲート.png", 1},
    {FAMILY_GIMMICK, OBJ_GATE, 1, "ゲート1-2.png", 1},
    {FAMILY_GIMMICK, OBJ_GATE, 2, "ゲート1-3.png", 1},
    {FAMILY_GIMMICK, OBJ_GATE, 3, "ゲート1-4.png", 1},
    {FAMILY_GIMMICK, OBJ_GATE, GATE_CLOSED_SLOT, "ゲート2.png", 1},
    {FAMILY_GIMMICK, OBJ_GLASS, 0, "ガラス.png", 5},
    {FAMILY_GIMMICK, OBJ_ARROW, 0, "矢印.png", 2},
    {FAMILY_GIMMICK, OBJ_FIRE, 0, "火.png", 4},
    {FAMILY_GIMMICK, OBJ_THUNDER, 0, "雷.png", 4},
    {FAMILY_GIMMICK, OBJ_LAKE, 0, "湖.png", 1},

    // Shots, row = shot kind.
    {FAMILY_SHOT, 0, 0, "ガン.png", 1},
    {FAMILY_SHOT, 1, 0, "ガン.png", 1},
    {FAMILY_SHOT, 2, 0, "リタルホウ.png", 1},
    {FAMILY_SHOT, 4, 0, "ホウ.png", 3},
    {FAMILY_SHOT, 5, 0, "リタルホウ.png", 1},
    {FAMILY_SHOT, 7, 0, "ホウ.png", 3},
    {FAMILY_SHOT, 11, 0, "カエン.png", 1},
    {FAMILY_SHOT, 15, 0, "カエン.png", 1},
    {FAMILY_SHOT, 19, 0, "ウチ.png", 1},
    {FAMILY_SHOT, 20, 0, "アイス.png", 1},
    {FAMILY_SHOT, 23, 0, "ツブ.png", 1},
    {FAMILY_SHOT, 25, 0, "カクサン.png", 1},
    {FAMILY_SHOT, 37, 0, "ナイフ.png", 1},
    {FAMILY_SHOT, 38, 0, "コル1.png", 1},
    {FAMILY_SHOT, 39, 0, "コル2.png", 1},
    {FAMILY_SHOT, 40, 0, "コル3.png", 1},
    {FAMILY_SHOT, 41, 0, "コル4.png", 1},
    {FAMILY_SHOT, 42, 0, "コル5.png", 1},
    {FAMILY_SHOT, 43, 0, "コル6.png", 1},
    {FAMILY_SHOT, 44, 0, "コル7.png", 1},
    {FAMILY_SHOT, 45, 0, "ライゲキ.png", 3},
    {FAMILY_SHOT, 46, 0, "ハグルマン.png", 1},
    {FAMILY_SHOT, 47, 0, "ガン2.png", 1},

    // Single pictures of the title and the HUD.
    {FAMILY_SINGLE, SINGLE_TITLE, 0, "タイトル画面.png", 1},
    {FAMILY_SINGLE, SINGLE_LOGO, 0, "ぬいか.png", 1},
    {FAMILY_SINGLE, SINGLE_GRASS_CURSOR, 0, "下草カーソル.png", 1},
    {FAMILY_SINGLE, SINGLE_PLACE_CURSOR, 0, "ヌイカカーソル.png", 1},
    {FAMILY_SINGLE, SINGLE_TIME_LABEL, 0, "時間表示.png", 1},
    {FAMILY_SINGLE, SINGLE_ICON_NONE, 0, "fps画像.png", 1},
    {FAMILY_SINGLE, SINGLE_ICON_FIRE, 0, "fpf.png", 1},
    {FAMILY_SINGLE, SINGLE_ICON_THUNDER, 0, "fps.png", 1},
    {FAMILY_SINGLE, SINGLE_ICON_WATER, 0, "fpw.png", 1},

    // Backgrounds by chapter; chapter 1 has the unnumbered name.
    {FAMILY_BACKGROUND, 0, 1, "背景.jpg", 12},

    // Story pictures and portraits of the endings.
    {FAMILY_STORY, 0, 0, "vua1.jpg", 1},
    {FAMILY_STORY, 0, 1, "vua2.jpg", 1},
    {FAMILY_STORY, 0, 2, "vua3.jpg", 1},
    {FAMILY_STORY, 0, 3, "vua4.jpg", 1},
    {FAMILY_STORY, 0, 4, "vua5.jpg", 1},
    {FAMILY_STORY, 0, 5, "vua6.jpg", 1},
    {FAMILY_STORY, 0, 6, "vua7.jpg", 1},
    {FAMILY_STORY, 0, 7, "vua8.jpg", 1},
    {FAMILY_STORY, 0, 8, "vua9.jpg", 1},
    {FAMILY_STORY, 0, 9, "vua10.jpg", 1},
    {FAMILY_STORY, 0, 10, "vua11.jpg", 1},
    {FAMILY_STORY, 0, 11, "vua12.jpg", 1},
    {FAMILY_STORY, 0, 12, "vua12a.jpg", 1},
    {FAMILY_PORTRAIT, 0, 0, "vuアシバ.png", 1},
    {FAMILY_PORTRAIT, 0, 1, "vuゴーストタン.png", 1},
    {FAMILY_PORTRAIT, 0, 2, "vuスウジ.png", 1},
    {FAMILY_PORTRAIT, 0, 3, "vuグラビール.png", 1},
    {FAMILY_PORTRAIT, 0, 4, "vuロック.png", 1},
    {FAMILY_PORTRAIT, 0, 5, "vuファイアール.png", 1},
    {FAMILY_PORTRAIT, 0, 6, "vuビリガー.png", 1},
    {FAMILY_PORTRAIT, 0, 7, "vuアマモリ.png", 1},
    {FAMILY_PORTRAIT, 0, 8, "vuラスト.jpg", 1},
    {FAMILY_PORTRAIT, 0, 9, SPLASH_FILE, 1},

    // Burst strips, cut into 16 cells each; the sword spark.
    {FAMILY_BURST_CELLS, 0, 0, "敵ヌイカやられ.png", 1},
    {FAMILY_GLOW_CELLS, 0, 0, "白淡い拡散.png", 1},
    {FAMILY_KATANA, 0, 0, "刀.png", 1},

    // Sounds, slot = sound table index.
    {FAMILY_SOUND, 0, SOUND_STAGE_MUSIC, "空中終了.mp3", 1},
    {FAMILY_SOUND, 0, SOUND_BOSS_MUSIC, "最強の敵達.mp3", 1},
    {FAMILY_SOUND, 0, SOUND_ENDING1_MUSIC, "終わりに備えて.mp3", 1},
    {FAMILY_SOUND, 0, SOUND_SAFE_MUSIC, "安全地帯.mp3", 1},
    {FAMILY_SOUND, 0, SOUND_HEAVY_MUSIC, "重い戦い.mp3", 1},
    {FAMILY_SOUND, 0, SOUND_LAST_BOSS_MUSIC, "小さな悪魔の物語.mp3", 1},
    {FAMILY_SOUND, 0, SOUND_ENDING2_MUSIC, "夜道に見る未来.mp3", 1},
    {FAMILY_SOUND, 0, SOUND_THUNDER, "雷.wav", 1},
    {FAMILY_SOUND, 0, SOUND_CRY, "声.wav", 1},

    // Action and menu sounds, slot = ActionEffect.
    {FAMILY_SOUND, SOUND_ROW_EFFECTS, EFFECT_JUMP, "ジャンプ.wav", 1},
    {FAMILY_SOUND, SOUND_ROW_EFFECTS, EFFECT_LANDING, "着地.wav", 1},
    {FAMILY_SOUND, SOUND_ROW_EFFECTS, place_effect(NUIKA_ASHIBA), "設置アシバ.wav", 1},
    {FAMILY_SOUND, SOUND_ROW_EFFECTS, place_effect(NUIKA_GHOSTTAN), "設置ゴーストタン.wav", 1},
    {FAMILY_SOUND, SOUND_ROW_EFFECTS, place_effect(NUIKA_SUUJI), "設置スウジ.wav", 1},
    {FAMILY_SOUND, SOUND_ROW_EFFECTS, place_effect(NUIKA_ROCK), "設置ロック.wav", 1},
    {FAMILY_SOUND, SOUND_ROW_EFFECTS, place_effect(NUIKA_GRAVIRU), "設置グラビール.wav", 1},
    {FAMILY_SOUND, SOUND_ROW_EFFECTS, place_effect(NUIKA_FIREARU), "設置ファイアール.wav", 1},
    {FAMILY_SOUND, SOUND_ROW_EFFECTS, place_effect(NUIKA_BIRIGA), "設置ビリガー.wav", 1},
    {FAMILY_SOUND, SOUND_ROW_EFFECTS, place_effect(NUIKA_AMAMORI), "設置アマモリ.wav", 1},
    {FAMILY_SOUND, SOUND_ROW_EFFECTS, EFFECT_REFUSED, "設置不可.wav", 1},
    {FAMILY_SOUND, SOUND_ROW_EFFECTS, EFFECT_ORB, "解放玉取得.wav", 1},
    {FAMILY_SOUND, SOUND_ROW_EFFECTS, EFFECT_GATE, "ゲート開放.wav", 1},
    {FAMILY_SOUND, SOUND_ROW_EFFECTS, EFFECT_CLEAR, "ルームクリア.wav", 1},
    {FAMILY_SOUND, SOUND_ROW_EFFECTS, EFFECT_FAILURE, "失敗.wav", 1},
    {FAMILY_SOUND, SOUND_ROW_EFFECTS, EFFECT_BOSS_HIT, "ボス命中.wav", 1},
    {FAMILY_SOUND, SOUND_ROW_EFFECTS, EFFECT_BOSS_DEFEAT, "ボス撃破.wav", 1},
    {FAMILY_SOUND, SOUND_ROW_EFFECTS, EFFECT_MENU_MOVE, "カーソル移動.wav", 1},
    {FAMILY_SOUND, SOUND_ROW_EFFECTS, EFFECT_CONFIRM, "決定.wav", 1},
    {FAMILY_SOUND, SOUND_ROW_EFFECTS, EFFECT_CANCEL, "キャンセル.wav", 1},
};

// add_file writes without checking bounds, so the frames of all runs plus PREVIEW_IMAGES must stay
// within 420.
constexpr int MAX_FILES = 420;
// Bytes per name, including the terminator. The Japanese names are UTF-8 at three bytes a
// character; for example, フダファイアール.png takes 28 bytes. snprintf cuts off anything longer.
constexpr int NAME_SIZE = 64;

// The expanded catalogue owns its name strings, and files[i].name points at names[i] of the same
// object.
struct ExpandedCatalogue {
    AssetFile files[MAX_FILES];
    char names[MAX_FILES][NAME_SIZE];
    // The number of entries filled so far; it is also the next free index.
    int count = 0;
};

// "name.png" with frame n (from 2) becomes "name<n>.png".
void frame_name(const char* name, int frame, char* out) {
    // The first frame keeps the run's name unchanged.
    if (frame == 1) {
        std::snprintf(out, NAME_SIZE, "%s", name);
        return;
    }
    // The frame number goes before the last dot, so ゴーストタン.png at frame 3 becomes ゴーストタン3.png.
    // Every name in RUNS has an extension for strrchr to find.
    const char* dot = std::strrchr(name, '.');
    std::snprintf(out, NAME_SIZE, "%.*s%d%s", static_cast<int>(dot - name), name, frame, dot);
}

// The name is copied into the catalogue's own storage before the entry points at it, because
// callers pass a buffer local to their loop.
void add_file(ExpandedCatalogue& c, AssetFamily family, int row, int slot, const char* name) {
    std::snprintf(c.names[c.count], NAME_SIZE, "%s", name);
    c.files[c.count] = {family, row, slot, c.names[c.count]};
    c.count++;
}

// Each run becomes one entry per frame. A four-frame run starting at slot 0 yields slots 0 to 3,
// named name.png and then name2.png through name4.png.
ExpandedCatalogue expand() {
    ExpandedCatalogue c;
    for (const FileRun& run : RUNS) {
        for (int frame = 1; frame <= run.frames; frame++) {
            char name[NAME_SIZE];
            frame_name(run.name, frame, name);
            add_file(c, run.family, run.row, run.slot + frame - 1, name);
        }
        // The previews come after the sword spark, last of the pictures.
        if (run.family == FAMILY_KATANA) {
            // Preview names count from 0 and use no frame-1 rule; each stage's number is also its
            // slot.
            for (int stage = 0; stage < PREVIEW_IMAGES; stage++) {
                char name[NAME_SIZE];
                std::snprintf(name, NAME_SIZE, "スナップ/スナップ%d.bmp", stage);
                add_file(c, FAMILY_PREVIEW, 0, stage, name);
            }
        }
    }
    return c;
}

// The catalogue is built once, on the first call, as a function-local static; both the file list
// and the count read this one instance.
const ExpandedCatalogue& catalogue() {
    static const ExpandedCatalogue expanded = expand();
    return expanded;
}

}  // namespace

// Points at the entries in load order; the count of valid entries comes from catalogue_file_count.
const AssetFile* catalogue_files() { return catalogue().files; }

int catalogue_file_count() { return catalogue().count; }

// Maps an entry to the handle it loads into, using family, then row and slot. The indexes are not
// checked here, so RUNS must stay within each table's size.
int32_t* catalogue_handle(const AssetFile& file) {
    switch (file.family) {
        case FAMILY_NUIKA: return &images.nuika_images[file.row][file.slot];
        case FAMILY_HEROINE: return &images.heroine_images[file.row][file.slot];
        case FAMILY_ENEMY: return &images.enemy_images[file.row][file.slot];
        case FAMILY_GIMMICK: return &images.gimmick_images[file.row][file.slot];
        case FAMILY_SHOT: return &images.shot_images[file.row][file.slot];
        case FAMILY_BACKGROUND: return &images.background_images[file.slot];
        case FAMILY_STORY: return &images.story_images[file.slot];
        case FAMILY_PORTRAIT: return &images.portrait_images[file.slot];
        // Both the burst strip and the glow strip go to element 0 of their arrays.
        case FAMILY_BURST_CELLS: return &images.burst_cells[0];
        case FAMILY_GLOW_CELLS: return &images.glow_cells[0];
        case FAMILY_KATANA: return &images.katana_image;
        case FAMILY_PREVIEW: return &images.preview_images[file.slot];
        case FAMILY_SOUND:
            // Rows equal to SOUND_ROW_EFFECTS index effects by ActionEffect; all other rows index
            // sounds by sound table index.
            return file.row == SOUND_ROW_EFFECTS ? &sound_table.effects[file.slot]
                                                 : &sound_table.sounds[file.slot];
        // Single pictures leave this switch and are chosen by row alone in the switch below.
        case FAMILY_SINGLE: break;
    }
    switch (file.row) {
        case SINGLE_TITLE: return &images.title_image;
        case SINGLE_LOGO: return &images.logo_image;
        case SINGLE_GRASS_CURSOR: return &images.grass_cursor_image;
        case SINGLE_PLACE_CURSOR: return &images.place_cursor_image;
        case SINGLE_TIME_LABEL: return &images.time_label_image;
        // Any row not listed above lands here and indexes element_icons by its distance from
        // SINGLE_ICON_NONE, so SINGLE_ICON_NONE itself maps to element 0.
        default: return &images.element_icons[file.row - SINGLE_ICON_NONE];
    }
}
