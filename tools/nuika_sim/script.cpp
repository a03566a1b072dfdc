/*
 * Turns input script text into steps of held input plus leading room, seed and set directives,
 * then hands that input out one frame at a time. parse_script reads line by line. It drops
 * everything after '#' and treats a line that starts with a count as a step; any other line is a
 * directive, which must come before every step. Key names become a HeldInput through
 * hold_key_name. next_frame_input walks the steps with a ScriptCursor the caller keeps between
 * frames. read_script adds a size-bounded file read in front of the parser.
 */
#include "tools/nuika_sim/script.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

#include "platform/files.h"

namespace {

// code is a key index for GAME_KEYS and a bit mask for PAD_DIRECTIONS.
struct NamedKey {
    const char* name;
    uint8_t code;
};

// The game's keyboard keys by the names scripts use.
constexpr NamedKey GAME_KEYS[] = {
    {"up", KEY_UP},
    {"down", KEY_DOWN},
    {"left", KEY_LEFT},
    {"right", KEY_RIGHT},
};

// DirectInput codes of the letters a to z and the digits 0 to 9.
constexpr uint8_t LETTER_CODES[26] = {
    KEY_A, KEY_B, KEY_C, KEY_D, KEY_E, KEY_F, KEY_G, KEY_H, KEY_I, KEY_J, KEY_K, KEY_L, KEY_M,
    KEY_N, KEY_O, KEY_P, KEY_Q, KEY_R, KEY_S, KEY_T, KEY_U, KEY_V, KEY_W, KEY_X, KEY_Y, KEY_Z,
};
// Indexed by the digit's offset from '0', as LETTER_CODES is by the offset from 'a'.
constexpr uint8_t DIGIT_CODES[10] = {KEY_0, KEY_1, KEY_2, KEY_3, KEY_4, KEY_5, KEY_6, KEY_7, KEY_8, KEY_9};

constexpr NamedKey PAD_DIRECTIONS[] = {
    {"pad-up", PAD_UP},
    {"pad-down", PAD_DOWN},
    {"pad-left", PAD_LEFT},
    {"pad-right", PAD_RIGHT},
};

// Only plain decimal digits, at most nine of them, so the value stays below one billion and fits
// an int. "120" gives 120, "0" is accepted, and "-5", "+5" or "1e3" are refused.
bool parse_count(const std::string& word, long& value) {
    if (word.empty() || word.size() > 9) return false;
    for (char c : word) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    value = std::strtol(word.c_str(), nullptr, 10);
    return true;
}

// Everything from the first '#' on is dropped, so no word can contain '#'.
std::string strip_comment(const std::string& line) {
    const size_t hash = line.find('#');
    return hash == std::string::npos ? line : line.substr(0, hash);
}

// A directive takes exactly one value word. room and seed need a count, and set needs an '='
// somewhere in the value. An unknown directive or a bad value returns false.
bool parse_directive(const std::string& word, std::istringstream& rest, Script& script) {
    std::string value;
    if (!(rest >> value)) return false;
    long number = 0;
    if (word == "room" && parse_count(value, number)) {
        script.has_room = true;
        script.room = static_cast<int>(number);
    } else if (word == "seed" && parse_count(value, number)) {
        script.has_seed = true;
        script.seed = static_cast<unsigned>(number);
    } else if (word == "set" && value.find('=') != std::string::npos) {
        script.sets.push_back(value);
    } else {
        return false;
    }
    std::string extra;
    // Succeeds only when nothing follows the value.
    return !(rest >> extra);
}

bool parse_keys(const std::string& keys, HeldInput& input, std::string& bad) {
    // Cleared first so no earlier keys carry over; "-" holds nothing.
    input = {};
    if (keys == "-") return true;
    std::istringstream names(keys);
    std::string name;
    // Split on '+': "x+up" holds both keys. An empty name, as in "+x" or "x++y", matches nothing
    // and is refused.
    while (std::getline(names, name, '+')) {
        if (!hold_key_name(name, input)) {
            bad = name;
            return false;
        }
    }
    return true;
}

}  // namespace

// Checks named keys first, then pad directions, "pad1" to "pad8" and single letters and digits.
// Names are case-sensitive, so "X" is refused. "pad3" sets bit 1 << 2, which is 4. Keys are set
// and bits ORed, so naming a key twice changes nothing.
bool hold_key_name(const std::string& name, HeldInput& input) {
    for (const NamedKey& key : GAME_KEYS) {
        if (name == key.name) {
            input.keys[key.code] = 1;
            return true;
        }
    }
    for (const NamedKey& direction : PAD_DIRECTIONS) {
        if (name == direction.name) {
            input.pad_dirs |= direction.code;
            return true;
        }
    }
    if (name.size() == 4 && name.compare(0, 3, "pad") == 0 && name[3] >= '1' && name[3] <= '8') {
        input.pad_buttons |= 1 << (name[3] - '1');
        return true;
    }
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
        input.keys[LETTER_CODES[name[0] - 'a']] = 1;
        return true;
    }
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        input.keys[DIGIT_CODES[name[0] - '0']] = 1;
        return true;
    }
    return false;
}

// Steps and sets are appended to whatever the script already holds. Line numbers count every line,
// blank and comment-only ones included.
bool parse_script(const std::string& text, Script& script, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); number++) {
        std::istringstream words(strip_comment(line));
        std::string first;
        if (!(words >> first)) continue;
        const std::string where = "line " + std::to_string(number) + ": ";
        long count = 0;
        // A first word that is not a count is read as a directive.
        if (!parse_count(first, count)) {
            if (!script.steps.empty()) {
                error = where + "directives stand before the first step";
                return false;
            }
            if (!parse_directive(first, words, script)) {
                error = where + "expected 'COUNT KEYS', 'room N', 'seed N' or 'set NAME=VALUE'";
                return false;
            }
            continue;
        }
        std::string keys;
        std::string extra;
        // A step is exactly two words: the count and one KEYS word.
        if (!(words >> keys) || (words >> extra)) {
            error = where + "expected 'COUNT KEYS' (KEYS is '-' or names joined by '+')";
            return false;
        }
        // The cast is safe because parse_count caps counts at nine digits. A zero-frame step is
        // kept, and next_frame_input skips over it.
        ScriptStep step = {static_cast<int>(count), {}};
        std::string bad;
        if (!parse_keys(keys, step.input, bad)) {
            error = where + "unknown key name '" + bad + "'";
            return false;
        }
        script.steps.push_back(step);
    }
    return true;
}

// Skips every used-up step, zero-frame ones included, before counting the frame. With "2 x" then
// "1 -", successive calls give x, x, nothing held, and then empty input for ever while the cursor
// stays past the end.
HeldInput next_frame_input(const Script& script, ScriptCursor& cursor) {
    while (cursor.step < script.steps.size() && cursor.used >= script.steps[cursor.step].frames) {
        cursor.step++;
        cursor.used = 0;
    }
    if (cursor.step >= script.steps.size()) return HeldInput{};
    cursor.used++;
    return script.steps[cursor.step].input;
}

long script_length(const Script& script) {
    long total = 0;
    for (const ScriptStep& step : script.steps) total += step.frames;
    return total;
}

namespace {

// 64 MiB: 64 << 20 = 67,108,864 bytes.
constexpr int64_t SCRIPT_LIMIT = int64_t{64} << 20;

// Regular files only, and of a size a script can have: /dev/zero, a FIFO or a
// folder given by mistake is refused rather than read for ever.
bool read_script_file(const std::string& path, std::string& text, std::string& error) {
    const int64_t size = regular_file_size(path.c_str());
    if (size < 0) {
        error = "cannot read script " + path + " (not a readable regular file)";
        return false;
    }
    if (size > SCRIPT_LIMIT) {
        error = "script " + path + " is larger than 64 MiB";
        return false;
    }
    text.resize(static_cast<size_t>(size));
    // The buffer is sized to the reported file size. The text is then cut to the bytes actually
    // read.
    const int64_t got = read_file_head(path.c_str(), reinterpret_cast<uint8_t*>(text.data()), text.size());
    if (got < 0) {
        error = "cannot read script " + path;
        return false;
    }
    text.resize(static_cast<size_t>(got));
    return true;
}

}  // namespace

bool read_script(const std::string& path, Script& script, std::string& error) {
    std::string text;
    if (!read_script_file(path, text, error)) return false;
    if (!parse_script(text, script, error)) {
        // The parser's "line N: " message gets the path in front.
        error = path + ": " + error;
        return false;
    }
    return true;
}
