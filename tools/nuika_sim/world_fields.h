// The world variables the runner shows in its trace and lets --set change, by
// the names the game uses for them.
#pragma once

#include <cstdint>
#include <string>

enum FieldKind { FIELD_INT, FIELD_DOUBLE };

struct WorldField {
    const char* name;
    FieldKind kind;
    void* data;   // the first element
    int length;   // 1 for a scalar; elements of an array (rows for a table)
    int columns;  // 1, or the elements of a table row
    bool traced;  // one of the trace's keys, in trace order
};

const WorldField* world_fields();
int world_field_count();

// Applies "NAME=VALUE" where NAME is a field or an element such as
// "stage_clears[3]" or "best_times[3][0]". Returns false with a message when the
// name is unknown, the index out of range or the value not a number.
bool set_world_field(const std::string& assignment, std::string& error);

// The value of a field or element named as set_world_field names it
// ("stage_clears", "best_times[3]", "best_times[3][0]"), as JSON. Returns false
// with a message when there is no such variable or element.
bool world_value_json(const std::string& target, std::string& json, std::string& error);

// The value of a field as JSON (a number, or an array of numbers).
std::string field_json(const WorldField& field);

// Doubles printed so that they read back exactly.
std::string json_double(double value);
