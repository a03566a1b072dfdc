// "重い戦い": the heavy final battle of December, a slow, crushing riff in E phrygian
// under tolling bells, organ and choir.
#include "tools/sound_pack/patches.h"
#include "tools/sound_pack/songs.h"

namespace sound_pack {

using namespace patches;

namespace {

// The riff with its notes named outright, so the chart does not move it. It plays fifths E2+B2,
// F2+C3 and G2+D3, each 7 semitones apart, and E2 is MIDI 40, the guitars' low note. Onsets fall
// on steps 0, 3, 5, 6, 9, 11, 12 and 14. The - at steps 4 and 10 cuts the single E2s at 3 and 9 to
// one step, which the gate of 0.85 shortens further.
constexpr const char* RIFF = "E2+B2 . . E2 - E2 F2+C3 . . E2 - E2 G2+D3 . F2+C3 .";
// The riff's lower notes an octave down (E1, F1, G1), token for token with RIFF, so the bass and
// guitars change together.
constexpr const char* RIFF_BASS = "E1 . . E1 - E1 F1 . . E1 - E1 G1 . F1 .";
// Kicks on exactly the riff's onsets, steps 0, 3, 5, 6, 9, 11, 12 and 14, so any change to the
// riff's rhythm needs the same change here.
constexpr const char* RIFF_KICK = "x..x.xx..x.xx.x.";
// The same figure on the chords of the sections that leave E.
constexpr const char* CHORD_RIFF = "0+2 . . 0 - 0 0+2 . . 0 - 0 0+2 . 0+2 .";
// CHORD_RIFF's rhythm on tone 0. Unlike RIFF_BASS it stays on one pitch for each chord: the
// chord's bass, since the bass voice is root-position. Over B7 it plays B, and over Am it plays A.
constexpr const char* CHORD_BASS = "0 . . 0 - 0 0 . . 0 - 0 0 . 0 .";
// Two bars of RIFF, then the chart's G and F as 8-step holds, since two chords split a 16-step bar
// evenly. The last bar strikes B1+F#2 on steps 0, 8, 11 and 14, the same steps the section's
// fourth-bar kick hits. Adjacent literals join, so the second bar's last token reads "F2+C3 ."
// across the break and the bar keeps its 16 steps.
constexpr const char* RIFF_TURN =
    "E2+B2 . . E2 - E2 F2+C3 . . E2 - E2 G2+D3 . F2+C3 . | E2+B2 . . E2 - E2 F2+C3 . . E2 - E2 G2+D3 . F2+C3 "
    ". |"
    "G2+D3 . . . . . . . F2+C3 . . . . . . . | B1+F#2 . . . . . . . B1+F#2 . . B1+F#2 . . B1+F#2 .";
// A single accented snare on step 8, beat 3, so one a bar: at 100 bpm that is every 2.4 s, which
// gives the half-time feel.
constexpr const char* HALF_TIME_SNARE = "........X.......";
// A ride hit on each beat, on steps 0, 4, 8 and 12.
constexpr const char* RIDE_QUARTERS = "x...x...x...x...";
constexpr const char* EIGHTHS = "x.x.x.x.x.x.x.x.";

}  // namespace

// Returns a function-local static that is built once on the first call, and the pointer stays
// valid for the program's life. At 100 bpm and 16 steps a bar, a step is 0.15 s, and the order's
// 28 bars make 448 steps, or 67.2 s. The two guitar voices share their lines and differ only in
// pan. The choir and choir chords voices share a patch, so the tune and the held chord can be
// mixed apart. The drone sounds only in the intro.
const Song* heavy_battle_song() {
    // The song is laid out as a score, a bar of music to a line.
    // clang-format off
    static const Song song = {
        .file_name = "重い戦い.mp3",
        .bpm = 100,
        .beats_per_bar = 4,
        .steps_per_beat = 4,
        .swing = 0,
        .seed = 0x4ea7,
        .loudness = -15.5f,
        .reverb_room = 0.85f,
        .reverb_damping = 0.45f,
        .reverb_level = 1.0f,
        .echo_steps = 6,
        .echo_feedback = 0.3f,
        .voices =
            {
                // name, patch, low note, root position, volume, pan, reverb, echo, gate, transpose
                {"lead", SAW_LEAD, 60, false, 0.5f, 0.1f, 0.3f, 0.15f, 0.95f},
                {"choir", CHOIR, 52, false, 0.55f, -0.1f, 0.5f, 0.0f},
                {"choir chords", CHOIR, 52, false, 0.35f, 0.2f, 0.5f, 0.0f},
                {"organ", ORGAN, 48, false, 0.35f, 0.25f, 0.3f, 0.0f},
                {"bells", TUBULAR_BELL, 60, false, 0.4f, 0.3f, 0.5f, 0.1f},
                {"guitar left", HEAVY_GUITAR, 40, true, 0.45f, -0.7f, 0.1f, 0.0f, 0.85f},
                {"guitar right", HEAVY_GUITAR, 40, true, 0.45f, 0.7f, 0.1f, 0.0f, 0.85f},
                {"bass", SYNTH_BASS, 28, true, 0.32f, 0.0f, 0.05f, 0.0f, 0.85f},
                {"drone", SYNTH_BASS, 28, true, 0.25f, 0.0f, 0.1f, 0.0f},
                {"timpani", TIMPANI, 40, true, 0.4f, 0.0f, 0.4f, 0.0f},
                {"kick", KICK, 0, false, 0.45f, 0.0f, 0.05f, 0.0f},
                {"snare", SNARE, 0, false, 0.8f, 0.05f, 0.35f, 0.0f},
                {"ride", RIDE, 0, false, 1.4f, -0.45f, 0.2f, 0.0f},
                {"hat", CLOSED_HAT, 0, false, 1.0f, 0.45f, 0.1f, 0.0f},
                {"crash", CRASH, 0, false, 0.7f, 0.45f, 0.4f, 0.0f},
                {"high tom", HIGH_TOM, 0, false, 0.6f, 0.3f, 0.3f, 0.0f},
                {"low tom", LOW_TOM, 0, false, 0.8f, -0.2f, 0.3f, 0.0f},
            },
        .sections =
            {
                // Bells toll over the choir's chord, the guitars and drums striking each bar.
                {"intro", 4, "Em | Em | F | B7",
                 {
                     {"bells", "E4 / | E4 / | F4 / | B3 . . . . . . . B3 /"},
                     {"choir chords", "* ~"},
                     {"organ", "* ~"},
                     {"drone", "E1 ~ | E1 ~ | F1 ~ | B1 ~"},
                     {"timpani", "E2 . . . . . . . . . . . E2 . E2 . | E2 / | F2 / | B1 . . . B1 . . . B1 . B1 . B1 B1 B1 B1"},
                     {"guitar left", "E2+B2 ~ | E2+B2 ~ | F2+C3 ~ | B1+F#2 ~"},
                     {"guitar right", "E2+B2 ~ | E2+B2 ~ | F2+C3 ~ | B1+F#2 ~"},
                     {"kick", "x/ | x/ | x/ | x.......x.x.x.xx"},
                     {"ride", "x.x.x.x.x.x.x.x."},
                     {"crash", "x/ | x/ | x/ | x/"},
                 }},
                // The riff, the choir singing the answer above it.
                {"riff", 4, "Em | Em | F | Em",
                 {
                     {"choir", "B4 ~ | G4 . . . . . . . A4 ~ | A4 ~ | G4 ~"},
                     {"guitar left", RIFF},
                     {"guitar right", RIFF},
                     {"bass", RIFF_BASS},
                     {"kick", RIFF_KICK},
                     {"snare", HALF_TIME_SNARE},
                     {"ride", RIDE_QUARTERS},
                     {"hat", EIGHTHS},
                     {"crash", "x/ | / | / | /"},
                 }},
                {"riff turn", 4, "Em | Em | G F | B7",
                 {
                     {"choir", "B4 ~ | E5 . . . . . . . D5 ~ | D5 . . . . . . . C5 ~ | B4 ~"},
                     {"guitar left", RIFF_TURN},
                     {"guitar right", RIFF_TURN},
                     {"bass", "E1 . . E1 - E1 F1 . . E1 - E1 G1 . F1 . | E1 . . E1 - E1 F1 . . E1 - E1 G1 . F1 . |"
                              "G1 ~ | B1 . . . . . . . B1 . . B1 . . B1 ."},
                     {"kick", "x..x.xx..x.xx.x. | x..x.xx..x.xx.x. | x.......x....... | x.......x..x..x."},
                     {"snare", "........X....... | ........X....... | ........X....... | ........X..X..X."},
                     {"ride", RIDE_QUARTERS},
                     {"hat", EIGHTHS},
                     {"high tom", "/ | / | / | ............xx.."},
                     {"low tom", "/ | / | / | ..............xx"},
                 }},
                // The lead's lament over the organ.
                {"theme", 8, "Am | Em | F | Em | Am | Em | C | B7",
                 {
                     {"lead", "A4 . . . C5 . . . E5 . . . A5 . . . | G5 . . . . . F#5 . E5 . . . B4 . . . |"
                              "A5 . . . . . . . C6 . . . A5 . . . | G5 . . . . . . . . . . . B4 . . . |"
                              "C5 . . . E5 . . . A5 . . . C6 . . . | B5 . . . . . G5 . E5 . . . G5 . . . |"
                              "E5 . . . . . . . G5 . . . C6 . . . | B5 . . . . . . . A5 . . . F#5 . D#5 ."},
                     {"organ", "* ~"},
                     {"guitar left", CHORD_RIFF},
                     {"guitar right", CHORD_RIFF},
                     {"bass", CHORD_BASS},
                     {"kick", RIFF_KICK},
                     {"snare", HALF_TIME_SNARE},
                     {"ride", RIDE_QUARTERS},
                     {"hat", EIGHTHS},
                     {"crash", "x/ | / | / | / | x/ | / | / | /"},
                 }},
                // Everything at once, the drums doubling their pace.
                {"climax", 8, "C | D | Em | Em | C | D | B7 | B7",
                 {
                     {"lead", "G5 ~ | F#5 . . . . . . . A5 ~ | B5 ~ | B5 . . . . . . . . . . . A5 . G5 . |"
                              "C6 . . . . . . . B5 . . . A5 . . . | A5 . . . . . . . F#5 . . . D5 . . . |"
                              "D#5 . . . . . . . F#5 ~ | B5 ~"},
                     {"choir chords", "* ~"},
                     {"bells", "0 / | 0 / | 0 / | 0 / | 0 / | 0 / | 0 / | 0 . . . . . . . 0 /"},
                     {"guitar left", CHORD_RIFF},
                     {"guitar right", CHORD_RIFF},
                     {"bass", CHORD_BASS},
                     {"timpani", "0 / | 0 / | 0 / | 0 / | 0 / | 0 / | 0 . . . 0 . . . 0 . 0 . 0 0 0 0 | 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"},
                     {"kick", "x.x.x.x.x.x.x.x."},
                     {"snare", "....X.......X... | ....X.......X... | ....X.......X... | ....X.......X... |"
                               "....X.......X... | ....X.......X... | ....X.......X... | ....X...X.X.XXXX"},
                     {"ride", "x.x.x.x.x.x.x.x."},
                     {"hat", "xoxoxoxoxoxoxoxo"},
                     {"crash", "x/ | / | x/ | / | x/ | / | x/ | /"},
                 }},
            },
        .order = {"intro", "riff", "riff turn", "theme", "climax"},
    };
    // clang-format on
    return &song;
}

}  // namespace sound_pack
