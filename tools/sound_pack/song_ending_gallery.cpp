// "終わりに備えて": the first ending, a gallery of the bosses met on the way. A slow,
// bittersweet air in E-flat over a falling bass, one loop as long as the gallery itself.
#include "tools/sound_pack/patches.h"
#include "tools/sound_pack/songs.h"

namespace sound_pack {

using namespace patches;

namespace {

constexpr const char* HARP_ARPEGGIO = "0 1 2 3 4 3 2 1";
constexpr const char* PIANO_HALVES = "* . . . * . . .";
constexpr const char* WALKING_BASS = "0 . . . . . 2 .";
constexpr const char* SOFT_OFFBEATS = ".o.x.o.x";

}  // namespace

const Song* ending_gallery_song() {
    // The song is laid out as a score, a bar of music to a line.
    // clang-format off
    static const Song song = {
        .file_name = "終わりに備えて.mp3",
        .bpm = 72,
        .beats_per_bar = 4,
        .steps_per_beat = 2,
        .swing = 0,
        .seed = 0xe4d1,
        .loudness = -13.0f,  // the game plays this track at volume 90 of 255 (4.5 dB down): mastered hot
        .reverb_room = 0.85f,
        .reverb_damping = 0.4f,
        .reverb_level = 1.1f,
        .echo_steps = 3,
        .echo_feedback = 0.3f,
        .voices =
            {
                // name, patch, low note, root position, volume, pan, reverb, echo, gate
                {"flute", FLUTE, 60, false, 0.65f, 0.1f, 0.5f, 0.2f, 0.97f},
                {"strings", STRINGS, 60, false, 0.4f, -0.2f, 0.5f, 0.0f, 0.97f},
                {"harp", HARP, 55, false, 0.45f, 0.45f, 0.45f, 0.1f},
                {"piano", PIANO, 48, false, 0.35f, -0.4f, 0.4f, 0.0f},
                {"pad", WARM_PAD, 55, false, 0.28f, 0.0f, 0.5f, 0.0f},
                {"bells", BELL, 72, false, 0.6f, 0.5f, 0.5f, 0.3f},
                {"shaker", SHAKER, 0, false, 1.6f, -0.5f, 0.3f, 0.0f},
                {"bass", SOFT_BASS, 34, true, 0.38f, 0.0f, 0.15f, 0.0f, 0.95f},
            },
        .sections =
            {
                {"prelude", 2, "Ab | Bb7sus4 Bb7",
                 {
                     {"harp", HARP_ARPEGGIO},
                     {"pad", "* ~"},
                     {"bells", "4 / | 3 . . . 2 /"},
                     {"strings", "* ~"},
                     {"bass", "0 ~ | 0 . . . 0 . . ."},
                     {"shaker", "....x.x. | ..x.x.xx"},
                 }},
                // The air, over a bass stepping down the scale.
                {"air", 8, "Eb | Bb/D | Cm | Gm/Bb | Ab | Eb/G | Fm7 | Bb7",
                 {
                     {"flute", "G5 . . . Bb5 . . . | F5 . . . . . D5 . | Eb5 . . . G5 . C6 . | Bb5 ~ |"
                               "C6 . . . Ab5 . . . | G5 . . . . . Eb5 . | F5 . . . Ab5 . C6 . | Bb5 . . . Ab5 . . ."},
                     {"harp", HARP_ARPEGGIO},
                     {"piano", PIANO_HALVES},
                     {"pad", "* ~"},
                     {"bells", "/ | 4 / | / | 2 / | / | 4 / | / | 3 . 2 . 1 . 0 ."},
                     {"bass", WALKING_BASS},
                     {"shaker", SOFT_OFFBEATS},
                 }},
                // The strings take the tune up, the flute an octave over them.
                {"swell", 8, "Ab | Bb | Gm7 | Cm | Fm7 | Gm7 | Ab | Bb7sus4 Bb7",
                 {
                     {"strings", "C5 . . . . . Bb4 Ab4 | Bb4 . . . . . F4 . | G4 . . . Bb4 . D5 . | C5 ~ |"
                                 "Ab4 . . . C5 . Eb5 . | D5 . . . Bb4 . G4 . | C5 . . . Bb4 . Ab4 . | Bb4 ~"},
                     {"flute", "C6 . . . . . Bb5 Ab5 | Bb5 . . . . . F5 . | G5 . . . Bb5 . D6 . | C6 ~ |"
                               "Ab5 . . . C6 . Eb6 . | D6 . . . Bb5 . G5 . | C6 . . . Bb5 . Ab5 . | Bb5 ~"},
                     {"harp", HARP_ARPEGGIO},
                     {"piano", PIANO_HALVES},
                     {"bells", "4 / | / | / | / | 4 / | / | / | /"},
                     {"bass", WALKING_BASS},
                     {"shaker", "oxoxoxox"},
                 }},
                {"rest", 2, "Eb | Eb",
                 {
                     {"flute", "G5 ~ | Eb5 . . . . . / "},
                     {"harp", HARP_ARPEGGIO},
                     {"pad", "* ~"},
                     {"strings", "* ~"},
                     {"bells", "4 . 3 . 2 . 1 . | 2 . 1 . 0 / "},
                     {"bass", "0 ~"},
                     {"shaker", SOFT_OFFBEATS},
                 }},
            },
        .order = {"prelude", "air", "swell", "rest"},
    };
    // clang-format on
    return &song;
}

}  // namespace sound_pack
