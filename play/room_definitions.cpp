/*
 * Turns the room table's definition for world.stage_no into world state: the start positions and
 * orbs, the nuika stock, each placed object and enemy, and the music. define_room looks the number
 * up and either builds the room or, when there is no definition, calls complete_stage.
 * place_object and place_enemy write straight into world's records and skip any index outside
 * their tables.
 */
#include "play/room_definitions.h"

#include "core/assets.h"
#include "platform/kit.h"
#include "play/room_table.h"
#include "play/stage_flow.h"
#include "core/world.h"

namespace {

void build_room(const RoomDefinition& room) {
    set_room_start(room.cursor.x, room.cursor.y, room.orbs_required, room.heroine.x, room.heroine.y);
    const int32_t* s = room.stock;
    // The stock array is in kind order, which is also the order of set_nuika_stock's parameters.
    set_nuika_stock(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]);
    for (const ObjectPlacement& o : room.objects) {
        place_object(o.index, o.radius, o.width, o.x, o.y, o.height, o.type, o.param1, o.param2);
    }
    for (const EnemyPlacement& e : room.enemies) {
        const EnemyValues& v = e.values;
        // With random_timer 30 the enemy's timer starts anywhere random_int(30) gives; 0 or below
        // starts it at 0.
        const int32_t start_timer = v.random_timer > 0 ? random_int(v.random_timer) : 0;
        place_enemy(e.index, e.hit_points, start_timer, e.x, e.y, e.type, v.param1, v.param2, v.param3,
                    v.aux1, v.aux2);
    }
    // The music restarts at every start or retry and plays on through the later rooms.
    if (room.music != NO_MUSIC) play_sound(sound_table.sounds[room.music], PLAY_LOOP, 1);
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
    // The counters and the parameters a placement does not give are reset, so a record left over
    // from an earlier room starts fresh.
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
    // The size fields start at 0; each type's update sets radius itself on every step.
    e.radius = 0;
    e.width = 0;
    e.height = 0;
    e.type = type;
    e.timer = start_timer;
    // Both start at hit_points; count1 is the one a ゴーストタン drains by one per frame.
    e.count1 = hit_points;
    e.count2 = hit_points;
    e.param1 = param1;
    e.param2 = param2;
    e.param3 = param3;
    // The integer copies are truncated toward zero, so aux1 2.7 gives param4 2 and -2.7 gives -2.
    e.param4 = static_cast<int32_t>(aux1);
    e.param5 = static_cast<int32_t>(aux2);
    e.aux1 = aux1;
    e.aux2 = aux2;
    e.x = x;
    e.y = y;
}

void define_room() {
    if (const RoomDefinition* room = find_room(world.stage_no)) {
        build_room(*room);
    } else {
        complete_stage();
    }
}
