// Instruments of the generated music: how one note or one drum hit becomes samples.
#pragma once

#include <cstdint>

namespace sound_pack {

constexpr int SAMPLE_RATE = 44100;
constexpr float PI = 3.14159265358979f;

// Our own seeded generator, so every run renders the same samples on every machine.
struct Rng {
    uint64_t state;

    uint32_t next() {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        uint32_t x = static_cast<uint32_t>(((state >> 18) ^ state) >> 27);
        uint32_t rot = static_cast<uint32_t>(state >> 59);
        return (x >> rot) | (x << ((32 - rot) & 31));
    }
    float uniform() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }
    float bipolar() { return uniform() * 2.0f - 1.0f; }
};

constexpr int SINE_STEPS = 4096;

// One cycle of sine, computed at compile time so no C library's rounding can change it.
struct SineTable {
    float values[SINE_STEPS + 1];
    constexpr SineTable() : values() {
        for (int i = 0; i <= SINE_STEPS; ++i) {
            double x = 2.0 * 3.14159265358979323846 * i / SINE_STEPS;
            if (x > 3.14159265358979323846) x -= 2.0 * 3.14159265358979323846;
            double term = x, sum = x;  // Taylor series, ample terms for |x| <= pi
            for (int n = 1; n < 20; ++n) {
                term *= -x * x / ((2.0 * n) * (2.0 * n + 1.0));
                sum += term;
            }
            values[i] = static_cast<float>(sum);
        }
    }
};
inline constexpr SineTable SINE_TABLE;

// sin(2π·cycles), interpolated from the table.
inline float sine(float cycles) {
    float at = (cycles - static_cast<float>(static_cast<int>(cycles) - (cycles < 0))) * SINE_STEPS;
    int i = static_cast<int>(at);
    if (i >= SINE_STEPS) i = SINE_STEPS - 1;
    float frac = at - static_cast<float>(i);
    return SINE_TABLE.values[i] + frac * (SINE_TABLE.values[i + 1] - SINE_TABLE.values[i]);
}

enum Wave { WAVE_SINE, WAVE_TRIANGLE, WAVE_SAW, WAVE_SQUARE, WAVE_PULSE, WAVE_NOISE };

// How a patch makes its sound; the renderers are a table indexed by this number.
enum PatchKind {
    PATCH_ANALOG,   // oscillators through a resonant low-pass
    PATCH_FM,       // two-operator FM: electric pianos, bells
    PATCH_ORGAN,    // a sum of harmonics
    PATCH_PLUCK,    // a plucked string
    PATCH_CHOIR,    // voices singing "ah"
    PATCH_TIMPANI,  // tuned kettle drum
    PATCH_KICK,
    PATCH_SNARE,
    PATCH_CLAP,
    PATCH_METAL,  // hi-hats, crash and ride, by decay and brightness
    PATCH_TOM,
    PATCH_SHAKER,
    PATCH_KIND_COUNT
};

struct Envelope {
    float attack, decay, sustain, release;  // seconds; sustain is a level 0..1
};

// One instrument. Drums read `pitch` (Hz), `amp.decay`, `cutoff` (brightness) and
// `noise`; the other fields are for pitched patches.
struct Patch {
    PatchKind kind = PATCH_ANALOG;
    Wave wave = WAVE_SAW;
    Wave wave2 = WAVE_SAW;
    float mix2 = 0;    // level of the second oscillator
    float detune = 0;  // cents between unison oscillators
    int octave2 = 0;   // second oscillator's octave offset
    int unison = 1;    // oscillators per note, spread by `detune`
    float pulse_width = 0.5f;
    Envelope amp = {0.005f, 0.2f, 0.8f, 0.1f};
    float cutoff = 0;      // low-pass in Hz; 0 leaves the sound unfiltered
    float cutoff_env = 0;  // Hz the filter opens at the start of a note
    float filter_decay = 0.2f;
    float resonance = 0;  // 0..0.9
    float key_track = 0;  // how much the cutoff follows the note's pitch
    float vibrato = 0;    // semitones
    float vibrato_rate = 5.5f;
    float vibrato_delay = 0.25f;
    float fm_ratio = 1;
    float fm_index = 0;
    float fm_decay = 0.5f;
    float harmonics[8] = {1, 0, 0, 0, 0, 0, 0, 0};
    int vowel = 0;    // choir: 0 "ah", 1 "oh", 2 "oo"
    float drive = 0;  // tanh saturation
    float gain = 1;
    float high_pass = 0;  // Hz; takes off the rumble under a bass or pad that only muddies the mix
    float pitch = 0;      // drums: base frequency
    float noise = 0;      // drums: noise level beside the tone
};

struct Note {
    float freq;      // Hz
    float velocity;  // 0..1
    int gate;        // samples the key is held
};

// Percussion sounds for its own decay time rather than the gate; its gate is the time
// until the same drum is struck again, which damps it.
bool rings_out(const Patch& patch);

// Samples a note lasts: the gate plus the release, or the natural decay.
int note_length(const Patch& patch, const Note& note);

// Writes note_length samples of the note into out (mono, overwritten).
void render_note(const Patch& patch, const Note& note, float* out, Rng& rng);

float midi_frequency(float midi_note);

}  // namespace sound_pack
