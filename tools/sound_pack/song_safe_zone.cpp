// "安全地帯": a calm, lilting piece in F major for the quiet first rooms of a chapter.
#include "tools/sound_pack/patches.h"
#include "tools/sound_pack/songs.h"

namespace sound_pack {

using namespace patches;

namespace {

// The tune of the A sections: eight bars, twice round the same chords.
constexpr const char* THEME =
    "A4 . C5 . F5 . E5 . | E5 . . . C5 . / | D5 . F5 . A5 . G5 . | G5 . . F5 E5 . / |"
    "A4 . C5 . F5 . E5 . | E5 . G5 . C6 . A5 . | Bb5 . A5 . G5 . E5 . | F5 ~";
constexpr const char* COMPING = "* . . . - * . . | * . . . - * . . | * . . . - * . . | * . . . * . . .";
constexpr const char* BASS = "0 . . . 2 . . 0 | 0 . . . 2 . 1 . | 0 . . . 2 . . 0 | 0 . . . 0 . 2 .";
constexpr const char* CHORDS_A = "Fmaj7 | Am7 | Bbmaj7 | C7sus4 C7 | Fmaj7 | Am7 | Bbmaj7 C7 | F";
constexpr const char* BELLS = "0 1 2 3 4 3 2 1";

// The pad and the light brushed drums of every section after the intro.
const std::vector<Line> BRUSHED = {
    {"pad", "* ~"},
    {"kick", "x....x.. | x....... "},
    {"brush", "..o...o."},
    {"shaker", "oxoxoxox"},
};

}  // namespace

const Song* safe_zone_song() {
    // The song is laid out as a score, a bar of music to a line.
    // clang-format off
    static const Song song = {
        .file_name = "安全地帯.mp3",
        .bpm = 84,
        .beats_per_bar = 4,
        .steps_per_beat = 2,
        .swing = 0.14f,
        .seed = 0x5afe,
        .loudness = -16.5f,
        .reverb_room = 0.8f,
        .reverb_damping = 0.45f,
        .reverb_level = 1.0f,
        .echo_steps = 3,
        .echo_feedback = 0.3f,
        .voices =
            {
                // name, patch, low note, root position, volume, pan, reverb, echo, gate
                {"flute", FLUTE, 60, false, 0.55f, 0.1f, 0.45f, 0.22f, 0.95f},
                {"piano", ELECTRIC_PIANO, 53, false, 0.35f, -0.25f, 0.35f, 0.0f},
                {"bells", BELL, 72, false, 0.35f, 0.5f, 0.5f, 0.3f},
                {"pad", WARM_PAD, 55, false, 0.3f, 0.0f, 0.5f, 0.0f},
                {"bass", SOFT_BASS, 36, true, 0.45f, 0.0f, 0.1f, 0.0f, 0.9f},
                {"kick", SOFT_KICK, 0, false, 0.6f, 0.0f, 0.05f, 0.0f},
                {"brush", BRUSH, 0, false, 1.0f, 0.25f, 0.3f, 0.0f},
                {"shaker", SHAKER, 0, false, 1.2f, -0.5f, 0.2f, 0.0f},
            },
        .sections =
            {
                {"intro", 4, "Bbmaj7 | Am7 | Gm7 | C7sus4 C7",
                 {
                     {"piano", COMPING},
                     {"bells", BELLS},
                     {"pad", "* ~"},
                     {"bass", "0 ~ | 0 ~ | 0 . . . 2 . . . | 0 . . . 0 . . ."},
                     {"shaker", "........ | ........ | oxoxoxox | oxoxoxox"},
                 }},
                {"A", 8, CHORDS_A,
                 layer(BRUSHED, {
                     {"flute", THEME},
                     {"piano", COMPING},
                     {"bass", BASS},
                 })},
                {"B", 8, "Dm7 | Am7 | Bbmaj7 | F/A | Gm7 | Am7 | Bbmaj7 | C7sus4 C7",
                 layer(BRUSHED, {
                     {"flute", "F5 . . E5 D5 . A4 . | C5 . . . E5 . / | D5 . C5 . D5 . F5 . | E5 . . . C5 . / |"
                               "Bb4 . D5 . F5 . . G5 | E5 . . . C5 . D5 E5 | F5 . . . D5 . F5 . | G5 ~"},
                     {"piano", "* . . * . . * . | * . . . - * . ."},
                     {"bells", "/ | / | / | 4 . 3 . 2 . 1 . | / | / | / | 4 3 2 1 0 / "},
                     {"bass", "0 . . . 2 . . 0 | 0 . . . 2 . 1 ."},
                 })},
                {"A2", 8, CHORDS_A,
                 layer(BRUSHED, {
                     {"flute", THEME},
                     {"bells", BELLS},
                     {"piano", COMPING},
                     {"bass", BASS},
                 })},
            },
        .order = {"intro", "A", "B", "A2"},
    };
    // clang-format on
    return &song;
}

}  // namespace sound_pack
