// "最強の敵達": a driving boss battle in D minor, guitars chugging under a saw lead.
#include "tools/sound_pack/patches.h"
#include "tools/sound_pack/songs.h"

namespace sound_pack {

using namespace patches;

namespace {

constexpr const char* HITS = "0+2 . . 0+2 . . 0+2 . . . . . 0+2 . 0+2 .";
// The stab rhythm on tone 0 alone, for the bass and timpani under HITS. Both voices are
// root-position, so tone 0 is the chord's bass: over Dm/F in the rise section it plays F, not D.
constexpr const char* HIT_BASS = "0 . . 0 . . 0 . . . . . 0 . 0 .";
constexpr const char* CHUG = "0+2 . 0+2 . 0+2 . 0+2 . 0+2 . 0+2 . 0+2 . 0+2 .";
// Eighth notes on the chord's bass, with the seventh of the eight (step 12) raised an octave by
// the ' mark. At 175 bpm and 4 steps a beat, each two-step note lasts about 0.17 s, and the bass's
// gate of 0.75 keeps the key down for 1.5 steps of it.
constexpr const char* DRIVING_BASS = "0 . 0 . 0 . 0 . 0 . 0 . 0' . 0 .";
// Kicks on steps 0, 2, 6, 8, 10 and 14. Drum lines take one character a step, so these 16
// characters fill one bar, and the line repeats through longer sections.
constexpr const char* ROCK_KICK = "x.x...x.x.x...x.";
// Accented snares on steps 4 and 12, the second and fourth beats at 4 steps a beat.
constexpr const char* BACKBEAT = "....X.......X...";
constexpr const char* EIGHTHS = "x.x.x.x.x.x.x.x.";
// Three silent bars, then a roll that thickens through the fourth: every second step for half a
// bar, every step for a quarter, then four accents. The checked bar marks make the line four bars
// long, matching the 4-bar intro and turn that use it. Because turn is last in the order and the
// loop wraps, its roll leads into the intro.
constexpr const char* ROLL_INTO_NEXT = "/ | / | / | x.x.x.x.xxxxXXXX";
// One crash on the first step of a four-bar phrase. In an 8-bar section the line repeats, so it
// strikes bars 1 and 5.
constexpr const char* CRASH_EVERY_FOUR = "x/ | / | / | /";

// The main theme, over "Dm | Bb | C | A | Dm | Bb | Gm | A7".
constexpr const char* THEME =
    "D5 . . . A5 . . . F5 . E5 . D5 . E5 . | F5 . . . D5 . . . Bb4 . . . D5 . F5 . |"
    "G5 . . . E5 . . . C5 . D5 . E5 . G5 . | A5 . . . . . . . C#6 . . . A5 . . . |"
    "D6 . . . C6 . A5 . F5 . . . D5 . . . | D6 . . . Bb5 . F5 . D5 . . . F5 . . . |"
    "G5 . . . Bb5 . D6 . Bb5 . . . G5 . . . | A5 . . . . . G5 . F5 . E5 . C#5 . E5 .";

}  // namespace

// Returns a function-local static that is built on the first call, so every caller gets the same
// pointer for the program's life. Lines find their voice by name and the order finds its sections
// by name, and theme in full plays twice. Voices that stop before gate take a gate of 1 and a
// transpose of 0, while brass low's -12 doubles THEME an octave down. The order adds up to 48
// bars, or 768 steps, about 66 s.
const Song* boss_song() {
    // The song is laid out as a score, a bar of music to a line.
    // clang-format off
    static const Song song = {
        .file_name = "最強の敵達.mp3",
        .bpm = 175,
        .beats_per_bar = 4,
        .steps_per_beat = 4,
        .swing = 0,
        .seed = 0xb055,
        .loudness = -15.5f,
        .reverb_room = 0.6f,
        .reverb_damping = 0.5f,
        .reverb_level = 0.8f,
        .echo_steps = 3,
        .echo_feedback = 0.3f,
        .voices =
            {
                // name, patch, low note, root position, volume, pan, reverb, echo, gate, transpose
                {"lead", SAW_LEAD, 60, false, 0.5f, 0.1f, 0.25f, 0.15f, 0.92f},
                {"brass", BRASS, 55, false, 0.4f, -0.25f, 0.3f, 0.0f, 0.95f},
                {"brass low", BRASS, 55, false, 0.3f, -0.4f, 0.3f, 0.0f, 0.92f, -12},
                {"guitar left", HEAVY_GUITAR, 38, true, 0.45f, -0.7f, 0.1f, 0.0f, 0.55f},
                {"guitar right", HEAVY_GUITAR, 38, true, 0.45f, 0.7f, 0.1f, 0.0f, 0.55f},
                {"bass", SYNTH_BASS, 35, true, 0.3f, 0.0f, 0.05f, 0.0f, 0.75f},
                {"strings", STRINGS, 57, false, 0.25f, 0.3f, 0.4f, 0.0f},
                {"pizzicato", PIZZICATO, 62, false, 0.4f, 0.35f, 0.3f, 0.1f},
                {"choir", CHOIR, 55, false, 0.45f, -0.1f, 0.5f, 0.0f},
                {"timpani", TIMPANI, 38, true, 0.4f, 0.0f, 0.35f, 0.0f},
                {"kick", KICK, 0, false, 0.4f, 0.0f, 0.05f, 0.0f},
                {"snare", SNARE, 0, false, 0.75f, 0.05f, 0.25f, 0.0f},
                {"hat", CLOSED_HAT, 0, false, 1.0f, -0.45f, 0.1f, 0.0f},
                {"crash", CRASH, 0, false, 0.7f, 0.45f, 0.3f, 0.0f},
                {"high tom", HIGH_TOM, 0, false, 0.6f, 0.3f, 0.2f, 0.0f},
                {"low tom", LOW_TOM, 0, false, 0.7f, -0.2f, 0.2f, 0.0f},
            },
        .sections =
            {
                // Stabs and kettle drums before the storm.
                {"intro", 4, "Dm | Dm | Bb | A",
                 {
                     {"guitar left", HITS},
                     {"guitar right", HITS},
                     {"timpani", HIT_BASS},
                     {"bass", HIT_BASS},
                     {"strings", "* ~"},
                     {"kick", "x.....x.....x.x."},
                     {"snare", ROLL_INTO_NEXT},
                     {"crash", CRASH_EVERY_FOUR},
                 }},
                {"theme", 8, "Dm | Bb | C | A | Dm | Bb | Gm | A7",
                 {
                     {"lead", THEME},
                     {"guitar left", CHUG},
                     {"guitar right", CHUG},
                     {"bass", DRIVING_BASS},
                     {"strings", "* ~"},
                     {"kick", ROCK_KICK},
                     {"snare", BACKBEAT},
                     {"hat", EIGHTHS},
                     {"crash", CRASH_EVERY_FOUR},
                 }},
                // Tension: the melody hammers repeated notes and climbs out of it.
                {"rise", 8, "Gm | Dm/F | Eb | A | Gm | Bb | Em7b5 | A7",
                 {
                     {"lead", "Bb5 . . Bb5 . . A5 . G5 . . . D5 . . . | A5 . . A5 . . G5 . F5 . . . D5 . . . |"
                              "G5 . . G5 . . F5 . Eb5 . . . Bb4 . . . | C#5 . . . E5 . . . A5 . . . C#6 . . . |"
                              "D6 . . D6 . . C6 . Bb5 . . . G5 . . . | D6 . . D6 . . C6 . Bb5 . . . F5 . . . |"
                              "G5 . . . Bb5 . . . E5 . . . G5 . . . | A5 . . . . . . . A4 Bb4 C#5 D5 E5 F5 G5 A5"},
                     {"brass", "* . . * . . * . - - - - - - - - "},
                     {"guitar left", HITS},
                     {"guitar right", HITS},
                     {"bass", HIT_BASS},
                     {"timpani", "0 / | / | 0 / | 0 . . . 0 . . . 0 . . . 0 . 0 ."},
                     {"kick", "x.....x.....x.x."},
                     {"snare", "....X.......X... | ....X.......X... | ....X.......X... | ....X.......X.xx"},
                     {"hat", EIGHTHS},
                     {"crash", CRASH_EVERY_FOUR},
                 }},
                {"theme in full", 8, "Dm | Bb | C | A | Dm | Bb | Gm | A7",
                 {
                     {"lead", THEME},
                     {"brass low", THEME},
                     {"guitar left", CHUG},
                     {"guitar right", CHUG},
                     {"bass", DRIVING_BASS},
                     {"choir", "* ~"},
                     {"kick", ROCK_KICK},
                     {"snare", BACKBEAT},
                     {"hat", EIGHTHS},
                     {"crash", "x/ | / | / | / | x/ | / | / | ........x......."},
                     {"high tom", "/ | / | / | / | / | / | / | ............xx.."},
                     {"low tom", "/ | / | / | / | / | / | / | ..............xx"},
                 }},
                // Half-time breakdown: a choir and brass over rolling kettle drums.
                {"breakdown", 8, "Bb | C | Dm | Dm | Bb | C | A | A",
                 {
                     {"brass", "D5 . . . . . . . F5 ~ | E5 . . . . . . . G5 ~ | F5 ~ | A5 . . . . . . . G5 . . . F5 . . . |"
                               "D5 . . . . . . . F5 ~ | G5 . . . . . . . E5 ~ | C#5 ~ | E5 . . . . . . . A5 ~"},
                     {"choir", "* ~"},
                     {"pizzicato", "0 1 2 3 0 1 2 3 0 1 2 3 0 1 2 3"},
                     {"bass", "0 . . . . . . . 0 . . . . . . ."},
                     {"timpani", "0 / | 0 / | 0 / | 0 . . . . . . . 0 . . . 0 . . . |"
                                 "0 / | 0 / | 0 / | 0 . . . 0 . . . 0 . 0 . 0 0 0 0"},
                     {"kick", "x.......x......."},
                     {"snare", "........X......."},
                     {"hat", "x...x...x...x..."},
                     {"crash", "x/ | / | / | / | x/ | / | / | /"},
                 }},
                // A last climb of stabs and a snare roll back into the intro.
                {"turn", 4, "Bb | C | A | A7",
                 {
                     {"lead", "F5 . . . . . . . G5 ~ | E5 . . . . . . . G5 ~ | A5 ~ | A5 . . . . . . . C#6 . . . E6 . . ."},
                     {"guitar left", HITS},
                     {"guitar right", HITS},
                     {"bass", HIT_BASS},
                     {"timpani", HIT_BASS},
                     {"kick", "x.....x.....x.x."},
                     {"snare", ROLL_INTO_NEXT},
                     {"hat", EIGHTHS},
                 }},
            },
        .order = {"intro", "theme", "rise", "theme in full", "breakdown", "theme in full", "turn"},
    };
    // clang-format on
    return &song;
}

}  // namespace sound_pack
