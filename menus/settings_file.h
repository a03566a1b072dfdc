// The player's settings: music and effect volumes, kept in "settings.txt" beside
// the save slots. The file is plain text, one "NAME VALUE" line per setting:
//     music 80
//     effects 100
// with volumes in percent, 0 to 100. Lines starting with '#' and blank lines are
// skipped; a setting the file does not name keeps its default.
#pragma once

#include <cstdint>

constexpr const char* SETTINGS_FILE_NAME = "settings.txt";
constexpr int32_t FULL_VOLUME_PERCENT = 100;
constexpr int32_t VOLUME_STEP_PERCENT = 10;

struct Settings {
    int32_t music_volume = FULL_VOLUME_PERCENT;
    int32_t effects_volume = FULL_VOLUME_PERCENT;
};

// The settings in force; they last as long as the program and are not part of play.
extern Settings settings;

enum SettingsRead { SETTINGS_READ, SETTINGS_MISSING, SETTINGS_UNREADABLE };

// Reads the file into `read`. A missing file leaves the defaults silently; a file
// that is there but cannot be read or understood (a line of another form, an
// unknown name, a volume out of range, too large) gives the defaults as well and
// says so.
SettingsRead read_settings_file(Settings& read);

// Replaces the file as a save slot is replaced: a crash at any moment leaves the
// old or the new file whole. False when it could not be written.
bool write_settings_file(const Settings& written);
