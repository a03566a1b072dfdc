// The asset catalogue: every picture, sound and font the game loads at start-up,
// in fixed handle tables that the screens and play systems index by slot.
#pragma once

#include <cstdint>

constexpr int NUIKA_IMAGE_ROWS = 8;
constexpr int HEROINE_IMAGE_ROWS = 12;
constexpr int ENEMY_IMAGE_ROWS = 94;
constexpr int SHOT_IMAGE_ROWS = 48;
constexpr int GIMMICK_IMAGE_ROWS = 13;
constexpr int IMAGE_ROW_SLOTS = 10;
constexpr int GIMMICK_ROW_SLOTS = 20;
constexpr int BACKGROUND_IMAGES = 13;  // index 1 to 12, by chapter
constexpr int PREVIEW_IMAGES = 52;
constexpr int STORY_IMAGES = 13;
constexpr int PORTRAIT_IMAGES = 10;
constexpr int BURST_CELLS = 16;
constexpr int BURST_CELL_SIZE = 96;
constexpr int SOUND_SLOTS = 100;

// Rows of heroine_images.
enum HeroineRow {
    HEROINE_PLAIN = 0,  // rows 0 to 3 by element
    HEROINE_CLEAR_BANNER = 4,
    HEROINE_STRUCK = 5,
    HEROINE_CUT = 6,
    HEROINE_SHOCKED_BY_SUUJI = 7,
    HEROINE_DROWNED = 9,
    HEROINE_BURNED = 10,
    HEROINE_ELECTROCUTED = 11,
};

// Rows of gimmick_images (row = object type) hold these extra slots.
constexpr int GATE_CLOSED_SLOT = 4;
constexpr int ROCK_TEXTURE_ROW = 0;  // slot = chapter (1 to 12)

// Rows of enemy_images past the enemy types: アガナサク asleep uses slots 4 to 9.
constexpr int AGANASAKU_ASLEEP_SLOT = 4;

enum SoundSlot {
    SOUND_STAGE_MUSIC = 0,       // 空中終了
    SOUND_BOSS_MUSIC = 1,        // 最強の敵達
    SOUND_ENDING1_MUSIC = 2,     // 終わりに備えて
    SOUND_SAFE_MUSIC = 3,        // 安全地帯
    SOUND_HEAVY_MUSIC = 4,       // 重い戦い
    SOUND_LAST_BOSS_MUSIC = 5,   // 小さな悪魔の物語
    SOUND_ENDING2_MUSIC = 6,     // 夜道に見る未来
    SOUND_THUNDER = 11,
    SOUND_CRY = 12,
};

struct ImageCatalogue {
    int32_t nuika_images[NUIKA_IMAGE_ROWS][IMAGE_ROW_SLOTS];
    int32_t heroine_images[HEROINE_IMAGE_ROWS][IMAGE_ROW_SLOTS];
    int32_t enemy_images[ENEMY_IMAGE_ROWS][IMAGE_ROW_SLOTS];
    int32_t shot_images[SHOT_IMAGE_ROWS][IMAGE_ROW_SLOTS];
    int32_t gimmick_images[GIMMICK_IMAGE_ROWS][GIMMICK_ROW_SLOTS];
    int32_t background_images[BACKGROUND_IMAGES];
    int32_t preview_images[PREVIEW_IMAGES];
    int32_t story_images[STORY_IMAGES];
    int32_t portrait_images[PORTRAIT_IMAGES];
    int32_t burst_cells[BURST_CELLS];
    int32_t glow_cells[BURST_CELLS];
    int32_t title_image;
    int32_t logo_image;
    int32_t grass_cursor_image;
    int32_t place_cursor_image;
    int32_t time_label_image;
    int32_t element_icons[4];  // by Element
    int32_t katana_image;
};

// The sounds of actions and menus. They live apart from the sound table, so the
// scene reset (which stops the whole table) does not cut off the confirm that led to it.
enum ActionEffect {
    EFFECT_JUMP,
    EFFECT_LANDING,
    EFFECT_PLACE_FIRST,  // one per nuika kind, in kind order
    EFFECT_REFUSED = EFFECT_PLACE_FIRST + NUIKA_IMAGE_ROWS,
    EFFECT_ORB,
    EFFECT_GATE,
    EFFECT_CLEAR,
    EFFECT_FAILURE,
    EFFECT_BOSS_HIT,
    EFFECT_BOSS_DEFEAT,
    EFFECT_MENU_MOVE,
    EFFECT_CONFIRM,
    EFFECT_CANCEL,
    EFFECT_COUNT
};

// The placing sound of a nuika kind.
constexpr int place_effect(int kind) {
    return EFFECT_PLACE_FIRST + kind;
}

// Rows of FAMILY_SOUND.
enum SoundRow { SOUND_ROW_TABLE, SOUND_ROW_EFFECTS };

struct SoundCatalogue {
    int32_t sounds[SOUND_SLOTS];
    int32_t effects[EFFECT_COUNT];
};

struct FontCatalogue {
    int32_t font_small;
    int32_t font_main;
    int32_t font_credits;
};

extern ImageCatalogue images;
extern SoundCatalogue sound_table;
extern FontCatalogue fonts;

// The slot of a nuika kind's card picture in its nuika_images row.
int card_slot(int kind);

// ---- The file list ---------------------------------------------------------------

enum AssetFamily {
    FAMILY_NUIKA,
    FAMILY_HEROINE,
    FAMILY_ENEMY,
    FAMILY_GIMMICK,
    FAMILY_SHOT,
    FAMILY_SINGLE,
    FAMILY_BACKGROUND,
    FAMILY_STORY,
    FAMILY_PORTRAIT,
    FAMILY_BURST_CELLS,
    FAMILY_GLOW_CELLS,
    FAMILY_KATANA,
    FAMILY_PREVIEW,
    FAMILY_SOUND,
};

// Single pictures, the rows of FAMILY_SINGLE.
enum SinglePicture {
    SINGLE_TITLE,
    SINGLE_LOGO,
    SINGLE_GRASS_CURSOR,
    SINGLE_PLACE_CURSOR,
    SINGLE_TIME_LABEL,
    SINGLE_ICON_NONE,
    SINGLE_ICON_FIRE,
    SINGLE_ICON_THUNDER,
    SINGLE_ICON_WATER,
};

// One file the game loads: its name within "../Graph/" (pictures) or "../Sound/"
// (sounds), and the slot its handle goes to.
struct AssetFile {
    AssetFamily family;
    int row;
    int slot;
    const char* name;
};

// Every file in load order. A file loaded into several slots appears once per slot.
const AssetFile* catalogue_files();
int catalogue_file_count();

// Where the handle of a catalogue entry lives.
int32_t* catalogue_handle(const AssetFile& file);

constexpr const char* GRAPH_DIR = "../Graph/";
constexpr const char* SOUND_DIR = "../Sound/";
constexpr const char* SPLASH_FILE = "ヌラリ工房.jpg";
