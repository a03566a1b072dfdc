/*
 * Checks a replay's final runner line against its golden file, or rewrites that file. members
 * splits JSON text into top-level fields with a scanner that tracks quotes and nesting. flatten
 * turns a line into a map from field paths to raw value text, and end_state_differences compares
 * two such maps. layout_object adds only newlines, so expect_golden_end_state can first compare
 * both texts with newlines stripped and build the field report only when they differ.
 */
#include "tests/golden_end_state.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "tests/runner_process.h"

// While true, expect_golden_end_state overwrites each golden file with the current line and
// compares nothing.
bool update_golden = false;

namespace {

// The parts of a JSON object's or array's text between its top-level commas,
// brackets stripped; quoted text may hold anything.
std::vector<std::string> members(const std::string& text) {
    std::vector<std::string> parts;
    if (text.size() < 2) return parts;
    int depth = 0;
    bool quoted = false;
    size_t start = 1;
    // The scan skips the outer brackets and splits only at commas at depth 0 outside quotes, so
    // {"a":1,"b":[2,3]} yields "a":1 and "b":[2,3].
    for (size_t i = 1; i + 1 < text.size(); i++) {
        const char c = text[i];
        if (quoted) {
            if (c == '\\') {
                i++;  // an escaped character, perhaps a quote
            } else if (c == '"') {
                quoted = false;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == '[' || c == '{') {
            depth++;
        } else if (c == ']' || c == '}') {
            depth--;
        } else if (c == ',' && depth == 0) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    // The last part has no comma after it; "{}" is exactly two long and gives no parts instead of
    // one empty part.
    if (text.size() > 2) parts.push_back(text.substr(start, text.size() - 1 - start));
    return parts;
}

// "\"name\":value" split at the colon after the quoted name.
std::pair<std::string, std::string> key_and_value(const std::string& member) {
    const size_t end_of_key = member.find("\":");
    // Offsets 1 and +2 drop the key's opening quote and the quote-colon pair; the value keeps
    // everything after them, nested brackets included.
    return {member.substr(1, end_of_key - 1), member.substr(end_of_key + 2)};
}

bool is_record_table(const std::string& value) {
    // A starts-with test: only arrays of objects count as tables, and an array of scalars stays
    // one value compared whole.
    return value.rfind("[{", 0) == 0;
}

bool is_object(const std::string& value) {
    return value.rfind("{", 0) == 0;
}

// Every scalar of a final line by a path such as "player_x", "enemies[3].x" or
// "room_end.enemies[3].x": records of a table are named by their "index", so one
// record gone or added does not shift the others.
void flatten(const std::string& prefix, const std::string& object, std::map<std::string, std::string>& out) {
    for (const std::string& member : members(object)) {
        const auto [key, value] = key_and_value(member);
        const std::string path = prefix + key;
        if (is_object(value)) {
            flatten(path + ".", value, out);
        } else if (is_record_table(value)) {
            for (const std::string& record : members(value)) {
                flatten(path + "[" + json_value(record, "index") + "].", record, out);
            }
        } else {
            // Values are kept as raw JSON text, so 10 and 10.0 count as different.
            out[path] = value;
        }
    }
}

// One field a line, and one record of a table a line.
std::string layout_object(const std::string& object) {
    std::string out = "{";
    const std::vector<std::string> fields = members(object);
    for (size_t i = 0; i < fields.size(); i++) {
        const auto [key, value] = key_and_value(fields[i]);
        out += "\"" + key + "\":";
        if (is_object(value)) {
            out += layout_object(value);
        } else if (is_record_table(value)) {
            out += "[\n";
            const std::vector<std::string> records = members(value);
            for (size_t r = 0; r < records.size(); r++) {
                out += records[r] + (r + 1 < records.size() ? ",\n" : "]");
            }
        } else {
            out += value;
        }
        out += i + 1 < fields.size() ? ",\n" : "}";
    }
    return out;
}

std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string without_newlines(std::string text) {
    std::erase(text, '\n');
    return text;
}

std::string golden_path(const std::string& replay) {
    const std::string path = replay_file(replay);
    // Everything from the last ".txt" is replaced, so a replay ending room0.txt pairs with
    // room0.end.json beside it.
    return path.substr(0, path.rfind(".txt")) + ".end.json";
}

}  // namespace

std::string golden_layout(const std::string& final_line) {
    return layout_object(without_newlines(final_line)) + "\n";
}

std::string end_state_differences(const std::string& golden, const std::string& now) {
    std::map<std::string, std::string> before, after;
    flatten("", without_newlines(golden), before);
    flatten("", without_newlines(now), after);
    std::string out;
    // An empty string marks a path missing on that side, printed as absent; paths come out in the
    // map's sorted order, not field order.
    auto report = [&out](const std::string& path, const std::string& was, const std::string& is) {
        out += path + ": golden " + (was.empty() ? "absent" : was) + ", now " + (is.empty() ? "absent" : is) +
               "\n";
    };
    for (const auto& [path, value] : before) {
        const auto found = after.find(path);
        if (found == after.end()) {
            report(path, value, "");
        } else if (found->second != value) {
            report(path, value, found->second);
        }
    }
    // This pass reports only fields new in the current line; changed ones were reported by the
    // first pass.
    for (const auto& [path, value] : after) {
        if (!before.count(path)) report(path, "", value);
    }
    return out;
}

void expect_golden_end_state(const std::string& replay, const std::string& final_line) {
    const std::string path = golden_path(replay);
    if (update_golden) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << golden_layout(final_line);
        return;
    }
    const std::string golden = read_text(path);
    // read_text gives an empty string for a file it cannot open, so a missing golden file fails
    // here.
    ASSERT_FALSE(golden.empty()) << "no golden end state " << path
                                 << " (nuika_tests --update-golden writes it)";
    // The golden file holds the laid-out form and the final line the compact one, so both are
    // compared with newlines removed.
    if (without_newlines(golden) == without_newlines(final_line)) return;
    const std::string differences = end_state_differences(golden, final_line);
    // Equal flattened maps with unequal text mean the same fields and values in another order,
    // such as table records reordered, so the whole current line is shown.
    ADD_FAILURE() << replay << " ends differently from " << path << ":\n"
                  << (differences.empty() ? "in the order of its fields: now " + final_line : differences)
                  << "(if the change is meant, nuika_tests --update-golden rewrites the golden end states)";
}
