#include "play/room_definitions.h"

#include "app/assets.h"
#include "app/scenes.h"
#include "menus/story_files.h"
#include "platform/kit.h"
#include "play/best_times.h"
#include "play/counters.h"
#include "play/room_table.h"
#include "play/world.h"

namespace {

// Numbers past a stage's last room that start an ending instead.
constexpr int32_t AFTER_LAST_STAGE = 151;
constexpr int32_t AFTER_STAGE_47 = 347;
constexpr int32_t STAGES_BEFORE_47 = 47;

void build_room(const RoomDefinition& room) {
    set_room_start(room.cursor.x, room.cursor.y, room.orbs_required, room.heroine.x, room.heroine.y);
    const int32_t* s = room.stock;
    set_nuika_stock(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]);
    for (const ObjectPlacement& o : room.objects) {
        place_object(o.index, o.radius, o.width, o.x, o.y, o.height, o.type, o.param1, o.param2);
    }
    for (const EnemyPlacement& e : room.enemies) {
        const EnemyValues& v = e.values;
        const int32_t start_timer = v.random_timer > 0 ? random_int(v.random_timer) : 0;
        place_enemy(e.index, e.hit_points, start_timer, e.x, e.y, e.type, v.param1, v.param2, v.param3,
                    v.aux1, v.aux2);
    }
    // The music restarts at every start or retry and plays on through the later rooms.
    if (room.music != NO_MUSIC) play_sound(sound_table.sounds[room.music], PLAY_LOOP, 1);
}

bool stage_in_range(int32_t stage) {
    return stage >= 0 && stage < STAGE_ROWS;
}

void count_clear(bool opens_next) {
    const int32_t stage = world.selected_stage;
    SaveData& save = world.save;
    if (opens_next && save.highest_cleared < stage) save.highest_cleared = stage;
    if (stage_in_range(stage)) count_up(save.stage_clears[stage]);  // a loaded file may hold any count
}

// Stage 47 opens the last chapter only when every earlier stage was cleared once.
bool all_stages_before_47_cleared() {
    int cleared = 0;
    for (int stage = 0; stage < STAGES_BEFORE_47; stage++) {
        if (world.save.stage_clears[stage] > 0) cleared++;
    }
    return cleared == STAGES_BEFORE_47;
}

// The stage is filed as any other, then the ending takes over from the stage select.
void complete_stage_with_ending(bool opens_next, int32_t kind, int music) {
    count_clear(opens_next);
    world.ending_timer = 0;
    world.ending_clock = 0;
    insert_best_time();
    write_story_file();
    world.scene = SCENE_ENDING;
    world.ending_kind = kind;
    reset_scene();
    play_sound(sound_table.sounds[music], PLAY_LOOP, 1);
}

}  // namespace

void set_room_start(int32_t cursor_x, int32_t cursor_y, int32_t orbs_required, int32_t heroine_x,
                    int32_t heroine_y) {
    world.cursor_x = cursor_x;
    world.cursor_y = cursor_y;
    world.orbs_required = orbs_required;
    world.player_x = heroine_x;
    world.player_y = heroine_y;
}

void set_nuika_stock(int32_t ashiba, int32_t ghosttan, int32_t suuji, int32_t rock, int32_t graviru,
                     int32_t firearu, int32_t biriga, int32_t amamori) {
    const int32_t stock[NUIKA_KIND_COUNT] = {ashiba,  ghosttan, suuji,  rock,
                                             graviru, firearu,  biriga, amamori};
    for (int k = 0; k < NUIKA_KIND_COUNT; k++) world.nuika_stock[k] = stock[k];
}

void place_object(int32_t index, int32_t radius, int32_t width, int32_t x, int32_t y, int32_t height,
                  int32_t type, int32_t param1, int32_t param2) {
    if (index < 0 || index >= STAGE_OBJECT_COUNT) return;
    StageObject& o = world.stage_objects[index];
    o.radius = radius;
    o.width = width;
    o.height = height;
    o.type = type;
    o.param1 = param1;
    o.param2 = param2;
    o.x = x;
    o.y = y;
    o.timer = 0;
    o.count1 = 0;
    o.param3 = 0;
    o.param4 = 0;
    o.param5 = 0;
}

void place_enemy(int32_t index, int32_t hit_points, int32_t start_timer, int32_t x, int32_t y, int32_t type,
                 int32_t param1, int32_t param2, int32_t param3, double aux1, double aux2) {
    if (index < 0 || index >= ENEMY_COUNT) return;
    Enemy& e = world.enemies[index];
    e.radius = 0;
    e.width = 0;
    e.height = 0;
    e.type = type;
    e.timer = start_timer;
    e.count1 = hit_points;
    e.count2 = hit_points;
    e.param1 = param1;
    e.param2 = param2;
    e.param3 = param3;
    e.param4 = static_cast<int32_t>(aux1);
    e.param5 = static_cast<int32_t>(aux2);
    e.aux1 = aux1;
    e.aux2 = aux2;
    e.x = x;
    e.y = y;
}

void define_room() {
    const int32_t number = world.stage_no;
    if (const RoomDefinition* room = find_room(number)) {
        build_room(*room);
        return;
    }
    if (number == AFTER_LAST_STAGE) {
        complete_stage_with_ending(true, 2, SOUND_ENDING2_MUSIC);
        return;
    }
    if (number == AFTER_STAGE_47) {
        complete_stage_with_ending(all_stages_before_47_cleared(), 1, SOUND_ENDING1_MUSIC);
        return;
    }
    count_clear(true);
    insert_best_time();
    write_story_file();
    world.scene = SCENE_LEAVE_CLEARED;
}
