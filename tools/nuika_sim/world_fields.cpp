/*
 * Keeps a table of named world variables, each pointing at its storage with a kind and a shape,
 * built once on first use. A name with optional indices resolves to a Target, a span of elements.
 * set_world_field writes one element through a Target, and world_value_json and field_json print
 * them. Tables are stored flat by rows: element [i][j] is data[i * columns + j].
 */
#include "tools/nuika_sim/world_fields.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/world.h"

namespace {

// Every entry points into the global world, so the table stays valid for the program's life. The
// helpers give length 1, columns 1 and traced. Entry order is the trace's key order, and untraced
// entries serve only set and show.
std::vector<WorldField> make_fields() {
    World& w = world;
    auto scalar = [](const char* name, int32_t& value) {
        return WorldField{name, FIELD_INT, &value, 1, 1, true};
    };
    auto real = [](const char* name, double& value) {
        return WorldField{name, FIELD_DOUBLE, &value, 1, 1, true};
    };
    auto hold = [](const char* name, Button button) {
        return WorldField{name, FIELD_INT, &world.hold[button], 1, 1, true};
    };
    return {
        scalar("scene", w.scene),
        scalar("stage_no", w.stage_no),
        scalar("selected_stage", w.selected_stage),
        scalar("play_state", w.play_state),
        scalar("outcome", w.outcome),
        scalar("seq_timer", w.seq_timer),
        scalar("orbs_required", w.orbs_required),
        scalar("orbs_collected", w.orbs_collected),
        scalar("play_time", w.play_time),
        real("player_x", w.player_x),
        real("player_y", w.player_y),
        scalar("prev_x", w.prev_x),
        scalar("prev_y", w.prev_y),
        scalar("contact_flag", w.contact_flag),
        scalar("jump_timer", w.jump_timer),
        scalar("gravity_dir", w.gravity_dir),
        scalar("player_pose", w.player_pose),
        scalar("player_element", w.player_element),
        scalar("player_anim", w.player_anim),
        scalar("cursor_x", w.cursor_x),
        scalar("cursor_y", w.cursor_y),
        scalar("sel_kind", w.sel_kind),
        scalar("next_slot", w.next_slot),
        scalar("place_blocked", w.place_blocked),
        scalar("menu_cursor", w.menu_cursor),
        {"nuika_stock", FIELD_INT, w.nuika_stock, NUIKA_KIND_COUNT, 1, true},
        {"placed_count", FIELD_INT, w.placed_count, NUIKA_KIND_COUNT, 1, true},
        scalar("highest_cleared", w.save.highest_cleared),
        scalar("ending_kind", w.ending_kind),
        scalar("ending_timer", w.ending_timer),
        scalar("ending_clock", w.ending_clock),
        hold("hold_down", BUTTON_DOWN),
        hold("hold_left", BUTTON_LEFT),
        hold("hold_right", BUTTON_RIGHT),
        hold("hold_up", BUTTON_UP),
        hold("hold_jump", BUTTON_JUMP),
        hold("hold_slow", BUTTON_SLOW),
        hold("hold_switch", BUTTON_SWITCH),
        hold("hold_suicide", BUTTON_SUICIDE),
        hold("hold_change", BUTTON_CHANGE),
        hold("hold_pause", BUTTON_PAUSE),
        hold("hold_aux", BUTTON_AUX),
        hold("hold_snap", BUTTON_SNAP),
        // Settable, not traced.
        {"stage_clears", FIELD_INT, w.save.stage_clears, STAGE_ROWS, 1, false},
        {"best_times", FIELD_INT, w.save.best_times, STAGE_ROWS, BEST_TIME_SLOTS, false},
        {"saved_bindings", FIELD_INT, w.save.saved_bindings, EDITABLE_BINDING_COUNT, 1, false},
        {"bindings", FIELD_INT, w.bindings, BUTTON_COUNT, 1, false},
    };
}

// A function-local static, built by the first call and reused afterwards.
const std::vector<WorldField>& fields() {
    static const std::vector<WorldField> table = make_fields();
    return table;
}

// Reads "[n]" at text[pos], moving pos past it.
bool parse_index(const std::string& text, size_t& pos, int limit, int& index) {
    if (pos >= text.size() || text[pos] != '[') return false;
    const size_t close = text.find(']', pos);
    if (close == std::string::npos || close == pos + 1) return false;
    const std::string digits = text.substr(pos + 1, close - pos - 1);
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 6) return false;
    index = std::atoi(digits.c_str());
    pos = close + 1;
    return index < limit;
}

// strtod or strtol must consume the whole text, so "12x" fails at 'x'. Integers outside int32 fail
// either through the range check or through errno set on overflow.
bool parse_number(const std::string& text, FieldKind kind, double& real, long& whole) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    if (kind == FIELD_DOUBLE) {
        real = std::strtod(text.c_str(), &end);
    } else {
        whole = std::strtol(text.c_str(), &end, 10);
        if (whole < INT32_MIN || whole > INT32_MAX) return false;
    }
    return errno == 0 && *end == '\0';
}

}  // namespace

const WorldField* world_fields() {
    return fields().data();
}

int world_field_count() {
    return static_cast<int>(fields().size());
}

namespace {

// A variable, a row of a table, or one element.
struct Target {
    // The flat index of the first element and the number of elements chosen.
    const WorldField* field;
    int first;
    int count;
};

// Reads NAME, NAME[i] or NAME[i][j]; fewer indices than the variable has select
// the whole variable or row.
bool resolve_target(const std::string& text, Target& target, std::string& error) {
    const std::string name = text.substr(0, text.find('['));
    for (const WorldField& field : fields()) {
        if (name != field.name) continue;
        size_t pos = name.size();
        int row = 0;
        int column = 0;
        target = {&field, 0, field.length * field.columns};
        if (pos < text.size()) {
            if (field.length == 1 || !parse_index(text, pos, field.length, row)) {
                error = "'" + text + "': give an index below " + std::to_string(field.length);
                return false;
            }
            target = {&field, row * field.columns, field.columns};
        }
        if (pos < text.size()) {
            if (field.columns == 1 || !parse_index(text, pos, field.columns, column)) {
                error = "'" + text + "': give a second index below " + std::to_string(field.columns);
                return false;
            }
            target = {&field, row * field.columns + column, 1};
        }
        // Trailing text after the indices, such as "]", is refused.
        if (pos != text.size()) {
            error = "'" + text + "' is not a variable or element";
            return false;
        }
        return true;
    }
    error = "unknown variable '" + name + "'";
    return false;
}

// Reads the element through the pointer type its kind names.
std::string element_json(const WorldField& field, int i) {
    return field.kind == FIELD_DOUBLE ? json_double(static_cast<const double*>(field.data)[i])
                                      : std::to_string(static_cast<const int32_t*>(field.data)[i]);
}

std::string elements_json(const WorldField& field, int first, int count) {
    std::string out = "[";
    for (int i = first; i < first + count; i++) {
        if (i > first) out += ",";
        out += element_json(field, i);
    }
    return out + "]";
}

}  // namespace

// Without '=' the whole text is taken as the name and the value is empty, so parse_number refuses
// it. Only single elements can be set, never a whole array or row.
bool set_world_field(const std::string& assignment, std::string& error) {
    const size_t equals = assignment.find('=');
    const std::string value = equals == std::string::npos ? "" : assignment.substr(equals + 1);
    Target target;
    if (!resolve_target(assignment.substr(0, equals), target, error)) return false;
    if (target.count != 1) {
        error = "'" + assignment + "': set one element, such as " + target.field->name + "[0]";
        return false;
    }
    double real = 0;
    long whole = 0;
    if (!parse_number(value, target.field->kind, real, whole)) {
        error = "'" + assignment + "': the value is not a number of the variable's type";
        return false;
    }
    if (target.field->kind == FIELD_DOUBLE) {
        static_cast<double*>(target.field->data)[target.first] = real;
    } else {
        // The narrowing is safe because parse_number has already refused anything outside int32.
        static_cast<int32_t*>(target.field->data)[target.first] = static_cast<int32_t>(whole);
    }
    return true;
}

bool world_value_json(const std::string& text, std::string& json, std::string& error) {
    Target target;
    if (!resolve_target(text, target, error)) return false;
    // A single element prints as a bare number, and a row or whole variable as an array.
    json = target.count == 1 ? element_json(*target.field, target.first)
                             : elements_json(*target.field, target.first, target.count);
    return true;
}

// Seventeen significant digits are enough for every double to read back exactly, and 40 characters
// hold the longest such output.
std::string json_double(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// A scalar prints as a bare number. Any array, tables included, prints as one flat list of length
// * columns elements in storage order.
std::string field_json(const WorldField& field) {
    if (field.length * field.columns == 1) return element_json(field, 0);
    return elements_json(field, 0, field.length * field.columns);
}
