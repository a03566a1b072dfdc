/*
 * Reads and writes the volume settings as text, and defines the settings in force.
 * read_settings_file reads at most MOST_BYTES through read_file_head and refuses a file that fills
 * the buffer or holds a zero byte. parse then splits the text into lines, and read_line matches
 * each name against LINES. Writing prints a comment line and each entry of LINES, then replaces
 * the file through replace_file.
 */
#include "menus/settings_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "menus/save_file.h"

Settings settings;

namespace {

// A settings file is a few dozen bytes; anything near this size is not one.
constexpr size_t MOST_BYTES = 1024;

// A pointer to a Settings member lets one table drive both reading and writing.
struct SettingLine {
    const char* name;
    int32_t Settings::*field;
};

constexpr SettingLine LINES[] = {
    {"music", &Settings::music_volume},
    {"effects", &Settings::effects_volume},
};

bool read_line(const char* line, Settings& read) {
    if (line[0] == '\0' || line[0] == '#') return true;
    char name[16];
    int value = 0;
    char rest = 0;
    // Exactly two conversions are needed: "music 80 x" gives three and "music" gives one, and both
    // are refused.
    if (std::sscanf(line, "%15s %d %c", name, &value, &rest) != 2) return false;
    if (value < 0 || value > FULL_VOLUME_PERCENT) return false;
    for (const SettingLine& setting : LINES) {
        if (std::strcmp(name, setting.name) != 0) continue;
        read.*setting.field = value;
        return true;
    }
    return false;
}

// Splits the buffer in place by writing terminators over each '\n', and over a '\r' just before
// it, so CRLF files read the same.
bool parse(char* text, Settings& read) {
    for (char* line = text; line != nullptr;) {
        char* end = std::strchr(line, '\n');
        if (end != nullptr) *end = '\0';
        if (end != nullptr && end > line && end[-1] == '\r') end[-1] = '\0';
        if (!read_line(line, read)) return false;
        line = end != nullptr ? end + 1 : nullptr;
    }
    return true;
}

}  // namespace

SettingsRead read_settings_file(Settings& read) {
    // Defaults first, so every failing return leaves read holding them.
    read = Settings{};
    // One byte more than is read, for the terminator written below.
    uint8_t bytes[MOST_BYTES + 1];
    size_t got = 0;
    if (!read_file_head(SETTINGS_FILE_NAME, bytes, MOST_BYTES, got)) {
        return errno == ENOENT ? SETTINGS_MISSING : SETTINGS_UNREADABLE;
    }
    bytes[got] = 0;
    Settings parsed;
    // A file that fills all MOST_BYTES may go on further, and a zero byte would end the text
    // early, so either one is refused.
    const bool whole = got < MOST_BYTES && std::memchr(bytes, 0, got) == nullptr;
    if (!whole || !parse(reinterpret_cast<char*>(bytes), parsed)) return SETTINGS_UNREADABLE;
    // Assigned only after the whole file parses, so a file that is partly valid never mixes its
    // values with the defaults.
    read = parsed;
    return SETTINGS_READ;
}

bool write_settings_file(const Settings& written) {
    char text[MOST_BYTES];
    int length = std::snprintf(text, sizeof text, "# ヌイカの設定: 音量 (0〜100)\n");
    for (const SettingLine& setting : LINES) {
        length += std::snprintf(text + length, sizeof text - length, "%s %d\n", setting.name,
                                static_cast<int>(written.*setting.field));
    }
    return replace_file(SETTINGS_FILE_NAME, reinterpret_cast<const uint8_t*>(text),
                        static_cast<size_t>(length));
}
