// "小さな悪魔の物語": the last boss, the heroine's dark double. A fast, sly waltz in
// A minor that starts as a music box and grows into a full-band danse macabre.
#include "tools/sound_pack/patches.h"
#include "tools/sound_pack/songs.h"

namespace sound_pack {

using namespace patches;

namespace {

// The waltz tune, sixteen bars over "Am Am Dm Dm E7 E7 Am Am F F Dm Dm Bm7b5 E7 Am E7".
constexpr const char* WALTZ_CHORDS =
    "Am | Am | Dm | Dm | E7 | E7 | Am | Am | F | F | Dm | Dm | Bm7b5 | E7 | Am | E7";
constexpr const char* WALTZ =
    "E5 . . . E5 F5 | E5 . D#5 . E5 . | F5 . . . A5 . | D5 ~ |"
    "G#5 . . . G#5 A5 | G#5 . F5 . E5 . | A5 . C6 . B5 A5 | E5 ~ |"
    "F5 . . . E5 F5 | A5 . G5 . F5 . | D5 . . . C5 D5 | F5 . E5 . D5 . |"
    "B4 . D5 . F5 . | E5 . G#5 . B5 . | A5 ~ | B4 . C5 . D5 .";
constexpr const char* OOM_PAH_PAH = "- - * . * .";
constexpr const char* WALTZ_BASS = "0 . . . 0' .";
constexpr const char* WALTZ_KICK = "x.....";
constexpr const char* WALTZ_SNARE = "..x.x.";
constexpr const char* WALTZ_HAT = "x.x.x.";
constexpr const char* CRASH_EVERY_EIGHT = "x/ | / | / | / | / | / | / | /";

}  // namespace

const Song* little_devil_song() {
    // The song is laid out as a score, a bar of music to a line.
    // clang-format off
    static const Song song = {
        .file_name = "小さな悪魔の物語.mp3",
        .bpm = 180,
        .beats_per_bar = 3,
        .steps_per_beat = 2,
        .swing = 0,
        .seed = 0xde71,
        .loudness = -15.5f,
        .reverb_room = 0.7f,
        .reverb_damping = 0.4f,
        .reverb_level = 0.9f,
        .echo_steps = 3,
        .echo_feedback = 0.3f,
        .voices =
            {
                // name, patch, low note, root position, volume, pan, reverb, echo, gate, transpose
                {"music box", MUSIC_BOX, 72, false, 0.5f, 0.4f, 0.45f, 0.25f, 1.0f, 12},
                {"reed", OBOE, 60, false, 0.5f, -0.1f, 0.3f, 0.12f, 0.92f},
                {"lead", SAW_LEAD, 60, false, 0.45f, 0.1f, 0.25f, 0.15f, 0.9f},
                {"brass low", BRASS, 55, false, 0.3f, -0.35f, 0.3f, 0.0f, 0.9f, -12},
                {"harpsichord", HARPSICHORD, 55, false, 0.4f, 0.5f, 0.3f, 0.0f, 0.8f},
                {"strings", STRINGS, 57, false, 0.22f, -0.5f, 0.45f, 0.0f},
                {"choir", CHOIR, 55, false, 0.35f, 0.2f, 0.5f, 0.0f},
                {"bass", SYNTH_BASS, 33, true, 0.4f, 0.0f, 0.05f, 0.0f, 0.8f},
                {"timpani", TIMPANI, 38, true, 0.5f, 0.0f, 0.35f, 0.0f},
                {"kick", KICK, 0, false, 0.55f, 0.0f, 0.05f, 0.0f},
                {"snare", SNARE, 0, false, 0.6f, 0.05f, 0.3f, 0.0f},
                {"hat", CLOSED_HAT, 0, false, 0.8f, -0.45f, 0.1f, 0.0f},
                {"crash", CRASH, 0, false, 0.55f, 0.3f, 0.3f, 0.0f},
            },
        .sections =
            {
                // Once upon a time: the music box tells it, the band already waltzing
                // softly under it, so the loop never falls back to a lone music box.
                {"story", 8, "Am | E7 | Am | E7 | Dm | Am | E7 | E7",
                 {
                     {"music box", "E5 . . . A5 . | G#5 . . . B5 . | C6 . B5 . A5 . | G#5 ~ |"
                                   "F5 . . . A5 . | E5 . . . C5 . | D5 . C5 . B4 . | B4 ~"},
                     {"harpsichord", OOM_PAH_PAH},
                     {"strings", "* ~"},
                     {"bass", WALTZ_BASS},
                     {"kick", WALTZ_KICK},
                     {"hat", "x.x.x. | x.x.x. | x.x.x. | x.x.x. | x.x.x. | x.x.x. | x.x.x. | x.x.xx"},
                     {"snare", "..o.o. | ..o.o. | ..o.o. | ..o.o. | ..o.o. | ..o.o. | ..o.o. | ..o.oo"},
                     {"crash", "x/ | / | / | / | / | / | / | /"},
                 }},
                {"waltz", 16, WALTZ_CHORDS,
                 {
                     {"reed", WALTZ},
                     {"harpsichord", OOM_PAH_PAH},
                     {"strings", "* ~"},
                     {"bass", WALTZ_BASS},
                     {"kick", WALTZ_KICK},
                     {"snare", WALTZ_SNARE},
                     {"hat", WALTZ_HAT},
                     {"crash", CRASH_EVERY_EIGHT},
                 }},
                // Round the circle of fifths in running quavers, a choir behind.
                {"chase", 16, "Dm | G | C | F | Bm7b5 | E7 | Am | A7 | Dm | G | C | F | Dm | E7 | Am | E7",
                 {
                     {"lead", "A5 G5 F5 E5 D5 F5 | B4 . D5 . G5 . | G5 F5 E5 D5 C5 E5 | A4 . C5 . F5 . |"
                              "F5 E5 D5 C5 B4 D5 | G#4 . B4 . E5 . | A5 . . . C6 B5 | G5 . E5 . C#5 . |"
                              "D5 . F5 . A5 . | B5 . . . A5 G5 | E5 . G5 . C6 . | F5 . A5 . C6 . |"
                              "D6 . . . C6 A5 | B5 . . . G#5 . | A5 ~ | E5 . F5 . G#5 ."},
                     {"choir", "* ~"},
                     {"harpsichord", OOM_PAH_PAH},
                     {"bass", WALTZ_BASS},
                     {"timpani", "0 / | / | 0 / | / | 0 / | / | 0 / | /"},
                     {"kick", "x..x.."},
                     {"snare", "..X.x."},
                     {"hat", "xxxxxx"},
                     {"crash", CRASH_EVERY_EIGHT},
                 }},
                // The waltz again, the reed doubled by the music box and low brass.
                {"waltz in full", 16, WALTZ_CHORDS,
                 {
                     {"reed", WALTZ},
                     {"music box", WALTZ},
                     {"brass low", WALTZ},
                     {"harpsichord", OOM_PAH_PAH},
                     {"strings", "* ~"},
                     {"bass", WALTZ_BASS},
                     {"kick", "x..x.."},
                     {"snare", WALTZ_SNARE},
                     {"hat", WALTZ_HAT},
                     {"crash", CRASH_EVERY_EIGHT},
                 }},
                // A whirling finish that falls back into the music box.
                {"whirl", 8, "Dm | E7 | Am | F | Dm | E7 | Am | E7",
                 {
                     {"lead", "D5 E5 F5 G5 A5 F5 | G#5 . E5 . B4 . | C5 D5 E5 F5 G5 E5 | A5 . F5 . C5 . |"
                              "D5 E5 F5 G5 A5 B5 | G#5 A5 B5 C6 D6 B5 | C6 . . . A5 . | G#5 . . . E5 ."},
                     {"brass low", "D5 ~ | E5 ~ | C5 ~ | A4 ~ | D5 ~ | E5 ~ | A4 ~ | B4 ~"},
                     {"choir", "* ~"},
                     {"harpsichord", OOM_PAH_PAH},
                     {"bass", WALTZ_BASS},
                     {"timpani", "0 / | 0 / | 0 / | 0 / | 0 / | 0 / | 0 . 0 . 0 . | 0 0 0 0 0 0"},
                     {"kick", "x.x.x."},
                     {"snare", "..X.X. | ..X.X. | ..X.X. | ..X.X. | ..X.X. | ..X.X. | ..X.X. | xxxxXX"},
                     {"hat", "xxxxxx"},
                     {"crash", "x/ | / | / | / | x/ | / | / | /"},
                 }},
            },
        .order = {"story", "waltz", "chase", "waltz in full", "whirl"},
    };
    // clang-format on
    return &song;
}

}  // namespace sound_pack
