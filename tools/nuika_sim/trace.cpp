/*
 * Builds the body of one trace JSON line. First come the traced world fields, in the order of the
 * world_fields table. On request it adds the occupied records of the stage object, enemy and
 * projectile tables and the nuika slots. Each record carries its table index, so the gaps left by
 * free records stay visible.
 */
#include "tools/nuika_sim/trace.h"

#include "core/world.h"
#include "tools/nuika_sim/world_fields.h"

namespace {

// Integers are printed with to_string and doubles with json_double so they read back exactly. The
// keys come in a fixed order after "index".
std::string body_json(int index, const Body& b) {
    std::string out = "{\"index\":" + std::to_string(index);
    auto add = [&out](const char* name, const std::string& value) {
        out += std::string(",\"") + name + "\":" + value;
    };
    add("radius", std::to_string(b.radius));
    add("width", std::to_string(b.width));
    add("height", std::to_string(b.height));
    add("type", std::to_string(b.type));
    add("timer", std::to_string(b.timer));
    add("count1", std::to_string(b.count1));
    add("count2", std::to_string(b.count2));
    add("param1", std::to_string(b.param1));
    add("param2", std::to_string(b.param2));
    add("param3", std::to_string(b.param3));
    add("param4", std::to_string(b.param4));
    add("param5", std::to_string(b.param5));
    add("burst_timer", std::to_string(b.burst_timer));
    add("x", json_double(b.x));
    add("y", json_double(b.y));
    add("dx", json_double(b.dx));
    add("dy", json_double(b.dy));
    add("aux1", json_double(b.aux1));
    add("aux2", json_double(b.aux2));
    return out + "}";
}

std::string table_json(const Body* table, int count) {
    std::string out = "[";
    for (int i = 0; i < count; i++) {
        // Records whose x is EMPTY_X are free and left out. A comma comes only once something
        // follows the opening "[".
        if (table[i].x == EMPTY_X) continue;
        if (out.size() > 1) out += ",";
        out += body_json(i, table[i]);
    }
    return out + "]";
}

std::string nuika_json() {
    const NuikaSlots& n = world.nuika;
    std::string out = "[";
    for (int i = 0; i < NUIKA_SLOT_COUNT; i++) {
        // Slots whose x is EMPTY_SLOT are free, so they are skipped as the tables skip theirs.
        if (n.x[i] == EMPTY_SLOT) continue;
        if (out.size() > 1) out += ",";
        out += "{\"index\":" + std::to_string(i) + ",\"x\":" + std::to_string(n.x[i]) +
               ",\"y\":" + std::to_string(n.y[i]) + ",\"kind\":" + std::to_string(n.kind[i]) +
               ",\"anim\":" + std::to_string(n.anim[i]) + "}";
    }
    return out + "]";
}

}  // namespace

// The output has no leading comma; the caller places it after "frame". The table prefixes need no
// check because the field table always holds traced entries, so out is never empty by then.
std::string trace_fields(bool with_tables) {
    std::string out;
    for (int i = 0; i < world_field_count(); i++) {
        const WorldField& field = world_fields()[i];
        if (!field.traced) continue;
        if (!out.empty()) out += ",";
        out += std::string("\"") + field.name + "\":" + field_json(field);
    }
    if (with_tables) {
        out += ",\"objects\":" + table_json(world.stage_objects, STAGE_OBJECT_COUNT);
        out += ",\"enemies\":" + table_json(world.enemies, ENEMY_COUNT);
        out += ",\"shots\":" + table_json(world.projectiles, PROJECTILE_COUNT);
        out += ",\"nuika\":" + nuika_json();
    }
    return out;
}
