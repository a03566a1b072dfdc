// "空中終了": bright, bouncing stage music in D major, the track heard in most rooms.
#include "tools/sound_pack/patches.h"
#include "tools/sound_pack/songs.h"

namespace sound_pack {

using namespace patches;

namespace {

// A thin pulse wave flickering through the chords, as on an old game console.
constexpr Patch CHIP_ARP = {.kind = PATCH_ANALOG,
                            .wave = WAVE_PULSE,
                            .pulse_width = 0.25f,
                            .amp = {0.002f, 0.12f, 0.35f, 0.04f},
                            .cutoff = 2600,
                            .key_track = 0.5f,
                            .gain = 0.22f};

constexpr const char* ARPEGGIO = "0 1 2 3 4 3 2 1 0 1 2 3 4 3 2 1";
constexpr const char* OCTAVE_BASS = "0 . 0' . 0 . 0' . 0 . 0' . 0 . 0' .";
constexpr const char* FOUR_ON_FLOOR = "x...x...x...x...";
constexpr const char* BACKBEAT = "....x.......x...";
constexpr const char* EIGHTHS = "x.x.x.x.x.x.x.x.";
constexpr const char* CRASH_ON_ONE = "x/ | / | / | /";

}  // namespace

const Song* stage_song() {
    // The song is laid out as a score, a bar of music to a line.
    // clang-format off
    static const Song song = {
        .file_name = "空中終了.mp3",
        .bpm = 150,
        .beats_per_bar = 4,
        .steps_per_beat = 4,
        .swing = 0,
        .seed = 0x5ca1e,
        .loudness = -15.5f,
        .reverb_room = 0.55f,
        .reverb_damping = 0.5f,
        .reverb_level = 0.8f,
        .echo_steps = 3,
        .echo_feedback = 0.25f,
        .voices =
            {
                // name, patch, low note, root position, volume, pan, reverb, echo, gate
                {"lead", SQUARE_LEAD, 60, false, 0.5f, 0.0f, 0.25f, 0.16f, 0.9f},
                {"brass", BRASS, 55, false, 0.3f, -0.3f, 0.3f, 0.0f, 0.9f},
                {"arp", CHIP_ARP, 62, false, 0.3f, 0.35f, 0.2f, 0.1f, 0.6f},
                {"strings", STRINGS, 55, false, 0.2f, 0.25f, 0.4f, 0.0f},
                {"bass", SYNTH_BASS, 35, true, 0.5f, 0.0f, 0.05f, 0.0f, 0.7f},
                {"kick", KICK, 0, false, 0.65f, 0.0f, 0.05f, 0.0f},
                {"snare", SNARE, 0, false, 0.7f, 0.05f, 0.25f, 0.0f},
                {"hat", CLOSED_HAT, 0, false, 0.7f, -0.3f, 0.1f, 0.0f},
                {"open hat", OPEN_HAT, 0, false, 0.6f, -0.3f, 0.15f, 0.0f},
                {"crash", CRASH, 0, false, 0.6f, 0.3f, 0.3f, 0.0f},
                {"high tom", HIGH_TOM, 0, false, 0.6f, 0.3f, 0.2f, 0.0f},
                {"low tom", LOW_TOM, 0, false, 0.7f, -0.2f, 0.2f, 0.0f},
            },
        .sections =
            {
                // Drums and bass set off, the brass joins in the second half.
                {"intro", 8, "D | G | Bm | A | D | G | Bm | A7",
                 {
                     {"brass", "/ | / | / | / | A4 ~ | B4 ~ | B4 . . . . . . . A4 ~ | G4 . . . . . . . E4 ~"},
                     {"arp", ARPEGGIO},
                     {"bass", OCTAVE_BASS},
                     {"kick", FOUR_ON_FLOOR},
                     {"snare", "/ | / | / | ............xxxx | " "....x.......x... | ....x.......x... |"
                               "....x.......x... | ....x.......x.xx"},
                     {"hat", EIGHTHS},
                     {"crash", CRASH_ON_ONE},
                 }},
                // The tune's first half, shared by both verses.
                {"verse", 4, "D | A/C# | Bm | F#m",
                 {
                     {"lead", "A5 . . F#5 . . D5 . E5 . F#5 . A5 . . . | G5 . . E5 . . C#5 . D5 . E5 . A5 . . . |"
                              "F#5 . . D5 . . B4 . C#5 . D5 . F#5 . . . | E5 . . C#5 . . A4 . C#5 . E5 . F#5 . . ."},
                     {"arp", ARPEGGIO},
                     {"strings", "* ~"},
                     {"bass", OCTAVE_BASS},
                     {"kick", FOUR_ON_FLOOR},
                     {"snare", BACKBEAT},
                     {"hat", EIGHTHS},
                     {"open hat", "..............x."},
                     {"crash", CRASH_ON_ONE},
                 }},
                {"verse end", 4, "G | D/F# | Em7 | A7",
                 {
                     {"lead", "G5 . B5 . D6 . B5 . A5 . G5 . F#5 . G5 . | A5 . . . F#5 . D5 . - - D5 . E5 . F#5 . |"
                              "G5 . . . E5 . . . B5 . . . A5 . G5 . | E5 . . . . . . . - - A4 . C#5 . E5 ."},
                     {"arp", ARPEGGIO},
                     {"strings", "* ~"},
                     {"bass", OCTAVE_BASS},
                     {"kick", FOUR_ON_FLOOR},
                     {"snare", "....x.......x... | ....x.......x... | ....x.......x... | ....x.....x.x.xx"},
                     {"hat", EIGHTHS},
                     {"open hat", "..............x."},
                 }},
                {"verse home", 4, "G | A | D | D7",
                 {
                     {"lead", "B5 . . G5 . . D5 . B5 . . G5 . . D5 . | C#6 . . A5 . . E5 . C#6 . . A5 . . E5 . |"
                              "D6 . . . . . . . A5 . F#5 . D5 . . . | C6 . . . A5 . . . F#5 . . . D5 . C5 ."},
                     {"brass", "- - - - - - * . - - - - - - * ."},
                     {"arp", ARPEGGIO},
                     {"strings", "* ~"},
                     {"bass", OCTAVE_BASS},
                     {"kick", FOUR_ON_FLOOR},
                     {"snare", "....x.......x... | ....x.......x... | ....x.......x... | ....x...x.x.xxxx"},
                     {"hat", EIGHTHS},
                     {"open hat", "..............x."},
                 }},
                // A wider, syncopated second theme.
                {"chorus", 8, "Gmaj7 | A | F#m7 | Bm7 | Em7 | F#m7 | G | A7",
                 {
                     {"lead", "B5 . . . . . A5 . B5 . D6 . . . B5 . | A5 . . . . . . . E5 . . . C#5 . E5 . |"
                              "F#5 . . . . . E5 . F#5 . A5 . . . F#5 . | D5 . . . . . . . - - B4 . D5 . F#5 . |"
                              "G5 . . . . . F#5 . G5 . B5 . . . G5 . | A5 . . . . . E5 . F#5 . A5 . C#6 . . . |"
                              "D6 . . . B5 . . . G5 . . . B5 . D6 . | C#6 . . . . . . . A5 . . . G5 . E5 ."},
                     {"brass", "- - - - - - * . - - - - - - * ."},
                     {"arp", ARPEGGIO},
                     {"strings", "* ~"},
                     {"bass", "0 . . 0' . . 0 . 0 . . 0' . . 0 ."},
                     {"kick", "x..x..x.x..x..x."},
                     {"snare", BACKBEAT},
                     {"hat", EIGHTHS},
                     {"crash", "x/ | / | / | / | x/ | / | / | /"},
                 }},
                // Half-time bridge: long notes, the drums breathing, a fill back to the top.
                {"bridge", 8, "Bm | G | D | A | Bm | G | Em7 | A7sus4 A7",
                 {
                     {"lead", "D6 . . . . . . . C#6 . . . B5 . . . | B5 . . . . . . . A5 . . . G5 . . . |"
                              "A5 . . . . . . . F#5 . . . A5 . . . | E5 ~ |"
                              "D6 . . . . . . . C#6 . . . B5 . . . | B5 . . . . . . . D6 . . . B5 . . . |"
                              "G5 . . . . . . . E5 . . . G5 . . . | A5 . . . . . . . C#6 . . . E6 . . ."},
                     {"arp", ARPEGGIO},
                     {"strings", "* ~"},
                     {"bass", "0 . . . . . . . 0 . . . 0' . . ."},
                     {"kick", "x.......x.x....."},
                     {"snare", "........x....... | ........x....... | ........x....... | ........x.......|"
                               "........x....... | ........x....... | ........x....... | /"},
                     {"hat", EIGHTHS},
                     {"high tom", "/ | / | / | / | / | / | / | ........xxx....."},
                     {"low tom", "/ | / | / | / | / | / | / | ...........xxxxx"},
                     {"crash", "x/ | / | / | / | / | / | / | /"},
                 }},
            },
        .order = {"intro", "verse", "verse end", "verse", "verse home", "chorus", "bridge"},
    };
    // clang-format on
    return &song;
}

}  // namespace sound_pack
