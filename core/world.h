// The shared world state: every value more than one system reads or writes, held
// in one record so that a fresh game (or a fresh test) is one assignment away.
#pragma once

#include <cstdint>

// ---- Fixed numbers ---------------------------------------------------------------

constexpr double EMPTY_X = -10000.0;    // x of a free Body or burst record
constexpr int32_t EMPTY_SLOT = -10000;  // x of a free nuika slot

constexpr int SCREEN_W = 640;
constexpr int SCREEN_H = 480;

constexpr int STAGE_OBJECT_COUNT = 100;
constexpr int ENEMY_COUNT = 20;
constexpr int PROJECTILE_COUNT = 100;
constexpr int NUIKA_SLOT_COUNT = 100;
constexpr int NUIKA_KIND_COUNT = 8;
constexpr int ITEM_BOX_COUNT = 100;
constexpr int STAGE_COUNT = 52;
constexpr int STAGE_ROWS = 100;     // progress tables have 100 rows; 52 to 99 stay 0
constexpr int BEST_TIME_SLOTS = 6;  // five shown places and the hidden sixth
constexpr int EDITABLE_BINDING_COUNT = 6;
constexpr int SAVE_SLOT_COUNT = 5;
constexpr int STAGE_LINE_COUNT = 5;
constexpr int STAGE_LINE_SIZE = 100;

// π as the game takes it when it turns degrees into radians.
constexpr double GAME_PI = 3.1415;
constexpr double DEGREE = GAME_PI / 180.0;

// ---- Enumerations ---------------------------------------------------------------

enum Scene : int32_t {
    SCENE_TO_TITLE = 0,
    SCENE_TITLE = 1,
    SCENE_PLAY = 3,
    SCENE_ENDING = 4,
    SCENE_START_STAGE = 5,
    SCENE_LEAVE_FAILED = 6,
    SCENE_STAGE_SELECT = 7,
    SCENE_LEAVE_CLEARED = 8,
    SCENE_SAVE = 9,
    SCENE_LOAD = 10,
    SCENE_KEY_CONFIG = 11,
    SCENE_QUIT = 12,
};
constexpr int SCENE_TABLE_SIZE = 13;

enum PlayState : int32_t {
    PLAY_HEROINE = 0,
    PLAY_CURSOR = 1,
    PLAY_FAILED = 2,
    PLAY_PAUSED = 3,
    PLAY_CLEARED = 4,
};

// Why a room ended; 4 and 8 clear it, every other code fails it.
enum Outcome : int32_t {
    OUTCOME_NONE = 0,
    OUTCOME_STRUCK = 3,
    OUTCOME_GATE = 4,
    OUTCOME_SHOT = 5,
    OUTCOME_GHOST = 6,
    OUTCOME_SUUJI = 7,
    OUTCOME_BOSS_DEFEATED = 8,
    OUTCOME_DROWNED = 9,
    OUTCOME_BURNED = 10,
    OUTCOME_SHOCKED = 11,
    OUTCOME_GAVE_UP = 12,
    OUTCOME_PEJON = 13,
};

enum NuikaKind : int32_t {
    NUIKA_ASHIBA = 0,
    NUIKA_GHOSTTAN = 1,
    NUIKA_SUUJI = 2,
    NUIKA_ROCK = 3,
    NUIKA_GRAVIRU = 4,
    NUIKA_FIREARU = 5,
    NUIKA_BIRIGA = 6,
    NUIKA_AMAMORI = 7,
};

enum Element : int32_t {
    ELEMENT_NONE = 0,
    ELEMENT_FIRE = 1,
    ELEMENT_THUNDER = 2,
    ELEMENT_WATER = 3,
};

enum ObjectType : int32_t {
    OBJ_BLOCK = 0,
    OBJ_WATER = 1,
    OBJ_ORB = 2,
    OBJ_GATE = 3,
    OBJ_GLASS = 4,
    OBJ_SWING = 5,
    OBJ_ARROW = 9,
    OBJ_FIRE = 10,
    OBJ_THUNDER = 11,
    OBJ_LAKE = 12,
};

enum EnemyType : int32_t {
    ENEMY_SHOTTON = 2,
    ENEMY_LAUNCHARD = 6,
    ENEMY_KARYUU = 7,
    ENEMY_KUMOPACHI = 9,
    ENEMY_KORUFI = 12,
    ENEMY_HAGURUMAN = 15,
    ENEMY_IKARUKENSHI = 17,
    ENEMY_UCHIAI = 18,
    ENEMY_HAKOMASTER = 19,
    BOSS_URAVU = 81,
    BOSS_PEJON = 82,
    BOSS_GUROU = 83,
    BOSS_VEIL = 84,
    BOSS_GARGOYLE = 85,
    BOSS_HAGANEINU = 86,
    BOSS_OUSENKA = 87,
    BOSS_SHINIGAMI_GOD = 88,
    BOSS_RITARUJIO = 89,
    BOSS_WATABACHIBACHI = 90,
    BOSS_KORUFI_ZETA = 91,
    BOSS_YOTA = 92,
    BOSS_AGANASAKU = 93,
};
constexpr int32_t FIRST_BOSS_TYPE = BOSS_URAVU;

// The twelve buttons in the order the hold counters are updated. The six
// editable ones (jump .. pause) are also the key configuration's lines and the
// order of the bindings in the save file.
enum Button : int32_t {
    BUTTON_DOWN,
    BUTTON_LEFT,
    BUTTON_RIGHT,
    BUTTON_UP,
    BUTTON_JUMP,
    BUTTON_SLOW,
    BUTTON_SWITCH,
    BUTTON_SUICIDE,
    BUTTON_CHANGE,
    BUTTON_PAUSE,
    BUTTON_AUX,
    BUTTON_SNAP,
    BUTTON_COUNT
};
constexpr int32_t FIRST_EDITABLE_BUTTON = BUTTON_JUMP;

// ---- Records ----------------------------------------------------------------------

// One record type for stage objects, enemies and shots; each table uses the fields
// its system needs. A record whose x is EMPTY_X is free.
struct Body {
    int32_t radius = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t type = 0;
    int32_t timer = 0;
    int32_t count1 = 0;
    int32_t count2 = 0;
    int32_t param1 = 0;
    int32_t param2 = 0;
    int32_t param3 = 0;
    int32_t param4 = 0;
    int32_t param5 = 0;
    int32_t burst_timer = 0;
    double x = EMPTY_X;
    double y = 0;
    double dx = 0;
    double dy = 0;
    double aux1 = 0;
    double aux2 = 0;
};
using StageObject = Body;
using Enemy = Body;
using Projectile = Body;

// Placed nuika, as four parallel arrays; x == EMPTY_SLOT marks a free slot.
struct NuikaSlots {
    int32_t x[NUIKA_SLOT_COUNT];
    int32_t y[NUIKA_SLOT_COUNT];
    int32_t kind[NUIKA_SLOT_COUNT];
    int32_t anim[NUIKA_SLOT_COUNT];
};

struct DefeatBurst {
    double x = EMPTY_X;
    double y = 0;
    double size = 0;
};

struct ShotBurst {
    double x = EMPTY_X;
    double y = 0;
    double size = 0;
    int32_t counter = 0;
};

// Highlight boxes shared by the menus and the play HUD.
struct ItemBoxes {
    int32_t box_x[ITEM_BOX_COUNT];
    int32_t box_y[ITEM_BOX_COUNT];
    int32_t box_w[ITEM_BOX_COUNT];
    int32_t box_h[ITEM_BOX_COUNT];
};

// The progress record, written byte for byte into a save slot (2,828 bytes).
struct SaveData {
    int32_t highest_cleared = -1;
    int32_t stage_clears[STAGE_ROWS] = {};
    int32_t saved_bindings[EDITABLE_BINDING_COUNT] = {};
    int32_t best_times[STAGE_ROWS][BEST_TIME_SLOTS] = {};
};

// The calendar date a save slot has been cleared up to, shown in its label.
struct SlotSummary {
    int32_t month = 0;
    int32_t sunday = 0;
};

// ---- The world ----------------------------------------------------------------------

struct World {
    // Scenes and stages.
    int32_t scene = SCENE_TO_TITLE;
    int32_t stage_no = 0;
    int32_t selected_stage = 0;
    int32_t play_time = 0;
    int32_t ending_kind = 1;
    int32_t ending_timer = 0;
    int32_t ending_clock = 0;

    // The frame loop.
    int32_t pause_shown = 0;
    int32_t last_frame_ms = 0;
    int32_t menu_cursor = 0;
    ItemBoxes boxes = {};

    // Input.
    int32_t bindings[BUTTON_COUNT] = {};
    int32_t hold[BUTTON_COUNT] = {};

    // The room sequence.
    int32_t play_state = PLAY_HEROINE;
    int32_t outcome = OUTCOME_NONE;
    int32_t seq_timer = 0;
    int32_t orbs_required = 0;
    int32_t orbs_collected = 0;

    // The heroine.
    double player_x = 0;
    double player_y = 0;
    int32_t prev_x = 0;
    int32_t prev_y = 0;
    int32_t contact_flag = 0;
    int32_t jump_timer = 0;
    int32_t gravity_dir = 1;
    int32_t player_pose = 0;
    int32_t player_element = ELEMENT_NONE;
    int32_t player_anim = 0;

    // Placement and nuika.
    int32_t cursor_x = 100;
    int32_t cursor_y = 100;
    int32_t sel_kind = 0;
    int32_t next_slot = 0;
    int32_t place_blocked = 0;
    int32_t nuika_stock[NUIKA_KIND_COUNT] = {};
    int32_t placed_count[NUIKA_KIND_COUNT] = {};
    uint8_t hit_spark[NUIKA_SLOT_COUNT] = {};
    NuikaSlots nuika = {};

    // The three tables and the burst pools.
    StageObject stage_objects[STAGE_OBJECT_COUNT];
    Enemy enemies[ENEMY_COUNT];
    Projectile projectiles[PROJECTILE_COUNT];
    DefeatBurst defeat_bursts[ENEMY_COUNT];
    ShotBurst shot_bursts[PROJECTILE_COUNT];

    // Progress and save slots.
    SaveData save;
    SlotSummary slot_summaries[SAVE_SLOT_COUNT];
    int32_t slot_probe = 0;

    // The stage select's five text lines, kept between frames.
    char stage_lines[STAGE_LINE_COUNT][STAGE_LINE_SIZE] = {};
};

extern World world;

// A fresh game: every value as it is when the program starts, before loading.
void reset_world();

// The outcome codes that clear the room; every other code fails it.
constexpr bool outcome_clears(int32_t outcome) {
    return outcome == OUTCOME_GATE || outcome == OUTCOME_BOSS_DEFEATED;
}
