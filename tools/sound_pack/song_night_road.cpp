// "夜道に見る未来": the second ending, under the credits. A hopeful walk home at night
// in D major: an easy groove, an electric piano and bells like stars.
#include "tools/sound_pack/patches.h"
#include "tools/sound_pack/songs.h"

namespace sound_pack {

using namespace patches;

namespace {

// A rounder, darker cousin of the stage lead.
constexpr Patch NIGHT_LEAD = {.kind = PATCH_ANALOG,
                              .wave = WAVE_SQUARE,
                              .wave2 = WAVE_TRIANGLE,
                              .mix2 = 0.8f,
                              .amp = {0.01f, 0.5f, 0.7f, 0.2f},
                              .cutoff = 1400,
                              .cutoff_env = 1200,
                              .filter_decay = 0.2f,
                              .key_track = 0.8f,
                              .vibrato = 0.15f,
                              .vibrato_rate = 5,
                              .vibrato_delay = 0.3f,
                              .gain = 0.35f};

constexpr const char* STARS = "3 . . 2 . . 1 . . 0 . . 2 . 1 .";
constexpr const char* COMPING = "* . . . . . * . . . - - * . . .";
constexpr const char* WALKING_BASS = "0 . . . . . 0 . 2 . . . 0' . . .";
constexpr const char* GROOVE_SHAKER = "..o...o...o...o.";
// Electric piano, bass and drums walking along under the tune.
const std::vector<Line> GROOVE = {
    {"piano", COMPING},           {"bass", WALKING_BASS},
    {"kick", "x.......x.x....."}, {"snare", "....x.......x..."},
    {"hat", "x.x.x.x.x.x.x.x."},  {"shaker", GROOVE_SHAKER},
};

constexpr const char* VERSE_CHORDS = "Dmaj7 | F#m7 | Gmaj7 | A | Bm7 | F#m7 | Gmaj7 | A7sus4 A7";
constexpr const char* VERSE =
    "F#5 . . . A5 . . . . . F#5 . E5 . D5 . | E5 . . . . . . . C#5 . . . A4 . . . |"
    "B4 . . . D5 . . . F#5 . . . A5 . . . | A5 . . . . . . . G5 . . . E5 . . . |"
    "F#5 . . . D5 . . . . . B4 . D5 . F#5 . | E5 . . . . . . . A5 . . . C#6 . . . |"
    "B5 . . . . . A5 . F#5 . . . D5 . . . | E5 . . . . . . . . . . . C#5 . . .";

}  // namespace

const Song* night_road_song() {
    // The song is laid out as a score, a bar of music to a line.
    // clang-format off
    static const Song song = {
        .file_name = "夜道に見る未来.mp3",
        .bpm = 90,
        .beats_per_bar = 4,
        .steps_per_beat = 4,
        .swing = 0.12f,
        .seed = 0x2a17,
        .loudness = -16.5f,
        .reverb_room = 0.8f,
        .reverb_damping = 0.4f,
        .reverb_level = 1.0f,
        .echo_steps = 6,
        .echo_feedback = 0.35f,
        .voices =
            {
                // name, patch, low note, root position, volume, pan, reverb, echo, gate
                {"lead", NIGHT_LEAD, 60, false, 0.55f, 0.05f, 0.35f, 0.2f, 0.95f},
                {"flute", FLUTE, 60, false, 0.4f, -0.2f, 0.45f, 0.2f, 0.95f},
                {"piano", ELECTRIC_PIANO, 54, false, 0.4f, -0.25f, 0.35f, 0.0f},
                {"bells", BELL, 74, false, 0.32f, 0.55f, 0.5f, 0.3f},
                {"strings", STRINGS, 57, false, 0.22f, 0.2f, 0.5f, 0.0f},
                {"bass", FINGER_BASS, 38, true, 0.7f, 0.0f, 0.1f, 0.0f, 0.9f},
                {"kick", SOFT_KICK, 0, false, 0.75f, 0.0f, 0.05f, 0.0f},
                {"snare", SNARE, 0, false, 0.35f, 0.05f, 0.35f, 0.0f},
                {"hat", CLOSED_HAT, 0, false, 0.85f, -0.45f, 0.1f, 0.0f},
                {"shaker", SHAKER, 0, false, 0.8f, 0.5f, 0.2f, 0.0f},
            },
        .sections =
            {
                // Stars come out.
                {"dusk", 4, "Gmaj7 | F#m7 | Em7 | A7sus4 A7",
                 {
                     {"bells", STARS},
                     {"piano", COMPING},
                     {"strings", "* ~"},
                     {"bass", "0 ~ | 0 ~ | 0 ~ | 0 . . . . . . . 0 . . . 0' . . ."},
                     {"shaker", "/ | / | ..o...o...o...o. | ..o...o...o...o."},
                     {"hat", "/ | / | / | ........x.x.x.xx"},
                 }},
                {"walk", 8, VERSE_CHORDS, layer(GROOVE, {{"lead", VERSE}})},
                // Looking up: the tune rises, strings open out.
                {"look up", 8, "Gmaj7 | A | F#m7 | Bm7 | Em7 | F#m7 | Gmaj7 | A7",
                 layer(GROOVE, {
                     {"lead", "D6 . . . . . B5 . A5 . . . G5 . . . | A5 . . . . . . . E5 ~ |"
                              "C#6 . . . . . A5 . F#5 . . . E5 . . . | D5 . . . . . . . . . . . / |"
                              "G5 . . . . . F#5 . G5 . . . B5 . . . | A5 . . . . . E5 . F#5 . . . A5 . . . |"
                              "B5 . . . . . . . D6 . . . C#6 . . . | C#6 . . . . . . . B5 . . . A5 . . ."},
                     {"strings", "* ~"},
                 })},
                // The walk again, the flute along and the stars out in full.
                {"walk on", 8, VERSE_CHORDS,
                 layer(GROOVE, {
                     {"lead", VERSE},
                     {"flute", VERSE},
                     {"bells", STARS},
                     {"strings", "* ~"},
                 })},
                {"home", 4, "Gmaj7 | A7 | Dmaj7 | Dmaj7",
                 {
                     {"lead", "D6 ~ | C#6 ~ | A5 ~ | A5 . . . . . . . /"},
                     {"bells", STARS},
                     {"piano", COMPING},
                     {"strings", "* ~"},
                     {"bass", "0 ~ | 0 ~ | 0 ~ | 0 . . . . . . . /"},
                     {"shaker", GROOVE_SHAKER},
                 }},
            },
        .order = {"dusk", "walk", "look up", "walk on", "home"},
    };
    // clang-format on
    return &song;
}

}  // namespace sound_pack
