#include "tools/nuika_sim/world_fields.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "play/world.h"

namespace {

std::vector<WorldField> make_fields() {
    World& w = world;
    auto scalar = [](const char* name, int32_t& value) {
        return WorldField{name, FIELD_INT, &value, 1, 1, true};
    };
    auto real = [](const char* name, double& value) {
        return WorldField{name, FIELD_DOUBLE, &value, 1, 1, true};
    };
    auto hold = [&w](const char* name, Button button) { return WorldField{name, FIELD_INT, &w.hold[button], 1, 1, true}; };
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

const WorldField* world_fields() { return fields().data(); }

int world_field_count() { return static_cast<int>(fields().size()); }

bool set_world_field(const std::string& assignment, std::string& error) {
    const size_t equals = assignment.find('=');
    const std::string target = assignment.substr(0, equals);
    const std::string value = equals == std::string::npos ? "" : assignment.substr(equals + 1);
    const size_t bracket = target.find('[');
    const std::string name = target.substr(0, bracket);
    for (const WorldField& field : fields()) {
        if (name != field.name) continue;
        size_t pos = name.size();
        int row = 0;
        int column = 0;
        const bool is_table = field.columns > 1;
        const bool is_array = field.length > 1;
        if (is_array && !parse_index(target, pos, field.length, row)) {
            error = "'" + target + "': give an index below " + std::to_string(field.length);
            return false;
        }
        if (is_table && !parse_index(target, pos, field.columns, column)) {
            error = "'" + target + "': give a second index below " + std::to_string(field.columns);
            return false;
        }
        if (pos != target.size()) {
            error = "'" + target + "' is not a variable or element";
            return false;
        }
        const int element = row * field.columns + column;
        double real = 0;
        long whole = 0;
        if (!parse_number(value, field.kind, real, whole)) {
            error = "'" + assignment + "': the value is not a number of the variable's type";
            return false;
        }
        if (field.kind == FIELD_DOUBLE) {
            static_cast<double*>(field.data)[element] = real;
        } else {
            static_cast<int32_t*>(field.data)[element] = static_cast<int32_t>(whole);
        }
        return true;
    }
    error = "unknown variable '" + name + "'";
    return false;
}

std::string json_double(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string field_json(const WorldField& field) {
    auto element = [&field](int i) {
        return field.kind == FIELD_DOUBLE ? json_double(static_cast<const double*>(field.data)[i])
                                          : std::to_string(static_cast<const int32_t*>(field.data)[i]);
    };
    if (field.length == 1) return element(0);
    std::string out = "[";
    for (int i = 0; i < field.length * field.columns; i++) {
        if (i > 0) out += ",";
        out += element(i);
    }
    return out + "]";
}
