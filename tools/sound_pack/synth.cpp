// Pitched instruments, and the table that sends every patch kind to its renderer.
#include "tools/sound_pack/synth.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/sound_pack/drums.h"
#include "tools/sound_pack/dsp.h"

namespace sound_pack {

namespace {

// Phase is the position in the cycle, 0..1, and step is how far it moves each sample; saw and
// pulse pass both to blep at the points where their waveform jumps: phase 0 for the saw, and 0 and
// pulse_width for the pulse.
float oscillator(Wave wave, float phase, float step, float pulse_width, Rng& rng) {
    switch (wave) {
        case WAVE_SINE: return sine(phase);
        // Phase 0 gives 1, phase 0.5 gives -1 and phase 1 gives 1 again, so the triangle stays
        // continuous across the wrap.
        case WAVE_TRIANGLE: return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
        case WAVE_SAW: return 2.0f * phase - 1.0f - blep(phase, step);
        case WAVE_SQUARE: pulse_width = 0.5f; [[fallthrough]];
        case WAVE_PULSE: {
            float v = phase < pulse_width ? 1.0f : -1.0f;
            v += blep(phase, step);
            v -= blep(wrap_phase(phase - pulse_width), step);
            // A ±1 pulse of width w averages 2w - 1; at w = 0.25 that is -0.5, which this
            // subtraction removes.
            return v - (2.0f * pulse_width - 1.0f);  // no DC from uneven pulses
        }
        // Noise draws from the shared generator, so it shifts every later random value in the same
        // render.
        case WAVE_NOISE: return rng.bipolar();
    }
    return 0.0f;
}

// Pitch factor of the delayed vibrato at time t.
float vibrato_factor(const Patch& p, float t) {
    if (p.vibrato <= 0 || t < p.vibrato_delay) return 1.0f;
    // Depth ramps in linearly over 0.3 s; with vibrato 0.5 and delay 0.25, at t = 0.4 the depth is
    // 0.25 semitones.
    float depth = p.vibrato * std::fmin((t - p.vibrato_delay) / 0.3f, 1.0f);
    return std::exp2(depth * sine(t * p.vibrato_rate) / 12.0f);
}

// The low-pass every pitched patch may pass through; retuned every few samples.
struct NoteFilter {
    // Holds a reference, so the filter must not outlive the patch it reads.
    const Patch& p;
    float freq;
    Svf svf;

    float run(int i, float x) {
        if (p.cutoff <= 0) return x;
        // Retuning costs more than running, so it happens every 16 samples; callers start i at 0
        // so the filter is tuned before its first run.
        if (i % 16 == 0) {
            float t = static_cast<float>(i) / SAMPLE_RATE;
            float opening = p.cutoff_env * std::exp(-t / p.filter_decay);
            // With cutoff 800, key_track 0.5 at 220 Hz, cutoff_env 2000 and filter_decay 0.2, this
            // gives 2910 Hz at t = 0 and about 1646 Hz at t = 0.2.
            svf.tune(p.cutoff + p.key_track * freq + opening, p.resonance);
        }
        svf.run(x);
        return svf.low;
    }
};

void render_analog(const Patch& p, const Note& note, float* out, int length, Rng& rng) {
    EnvelopeState env(p.amp, note.gate);
    NoteFilter filter{p, note.freq, {}};
    // The clamp keeps the voice count within the three-slot arrays below.
    int voices = std::clamp(p.unison, 1, 3);
    const float spread[3] = {0.0f, 1.0f, -1.0f};
    float ratio[3], phase[3], phase2[3];
    for (int u = 0; u < voices; ++u) {
        ratio[u] = std::exp2(spread[u] * p.detune / 1200.0f);
        // A lone voice always starts at phase 0; stacked voices get random phases so they do not
        // begin in step, which also draws from the generator.
        phase[u] = voices > 1 ? rng.uniform() : 0.0f;
        phase2[u] = voices > 1 ? rng.uniform() : 0.0f;
    }
    // With octave2 = -1 and detune 10 cents, this is 0.5 × 2^(5/1200), about 0.5014.
    float second = std::exp2(static_cast<float>(p.octave2)) * std::exp2(p.detune * 0.5f / 1200.0f);
    // Uncorrelated voices add in power, so three voices are scaled by about 0.577.
    float scale = 1.0f / std::sqrt(static_cast<float>(voices));
    float vibrato = 1.0f;
    for (int i = 0; i < length; ++i) {
        if (i % 16 == 0) vibrato = vibrato_factor(p, static_cast<float>(i) / SAMPLE_RATE);
        float base = note.freq * vibrato / SAMPLE_RATE;
        float x = 0.0f;
        for (int u = 0; u < voices; ++u) {
            float step = base * ratio[u];
            x += oscillator(p.wave, phase[u], step, p.pulse_width, rng);
            phase[u] = wrap_phase(phase[u] + step);
            // With mix2 at 0 the second oscillator is neither sounded nor advanced.
            if (p.mix2 > 0) {
                float step2 = step * second;
                x += p.mix2 * oscillator(p.wave2, phase2[u], step2, p.pulse_width, rng);
                phase2[u] = wrap_phase(phase2[u] + step2);
            }
        }
        float y = saturate(filter.run(i, x * scale), p.drive);
        out[i] = y * env.next() * note.velocity * p.gain;
    }
}

void render_fm(const Patch& p, const Note& note, float* out, int length, Rng&) {
    EnvelopeState env(p.amp, note.gate);
    NoteFilter filter{p, note.freq, {}};
    // Two carriers a few cents apart give the gentle chorus of an electric piano.
    float detune = std::exp2(p.detune / 1200.0f);
    float carrier[2] = {0, 0}, modulator = 0;
    // Phases here are in cycles, so fm_index is divided by 2π; an index of 2π swings the carrier
    // by one whole cycle.
    float index = p.fm_index / (2.0f * PI);
    // A per-sample factor that shrinks the index by e every fm_decay seconds, so the tone darkens
    // as the note goes on.
    float index_fall = std::exp(-1.0f / (p.fm_decay * SAMPLE_RATE));
    float vibrato = 1.0f;
    for (int i = 0; i < length; ++i) {
        if (i % 16 == 0) vibrato = vibrato_factor(p, static_cast<float>(i) / SAMPLE_RATE);
        float step = note.freq * vibrato / SAMPLE_RATE;
        float mod = index * sine(modulator);
        float x = sine(carrier[0] + mod);
        // With no detune only the first carrier sounds, though both keep advancing.
        if (p.detune != 0) x = 0.5f * (x + sine(carrier[1] + mod));
        carrier[0] = wrap_phase(carrier[0] + step);
        carrier[1] = wrap_phase(carrier[1] + step * detune);
        modulator = wrap_phase(modulator + step * p.fm_ratio);
        index *= index_fall;
        float y = saturate(filter.run(i, x), p.drive);
        out[i] = y * env.next() * note.velocity * p.gain;
    }
}

void render_organ(const Patch& p, const Note& note, float* out, int length, Rng&) {
    EnvelopeState env(p.amp, note.gate);
    NoteFilter filter{p, note.freq, {}};
    float phase = 0.0f, vibrato = 1.0f;
    int top = 0;  // harmonics above hearing are left out
    while (top < 8 && note.freq * (top + 1) < 16000.0f) ++top;
    for (int i = 0; i < length; ++i) {
        if (i % 16 == 0) vibrato = vibrato_factor(p, static_cast<float>(i) / SAMPLE_RATE);
        float x = 0.0f;
        for (int h = 0; h < top; ++h) {
            if (p.harmonics[h] != 0) x += p.harmonics[h] * sine(phase * static_cast<float>(h + 1));
        }
        // One phase serves all harmonics, so they stay locked as whole multiples.
        phase = wrap_phase(phase + note.freq * vibrato / SAMPLE_RATE);
        float y = saturate(filter.run(i, x), p.drive);
        out[i] = y * env.next() * note.velocity * p.gain;
    }
}

// Karplus-Strong: a noise burst circulating in a tuned, slowly damped delay line.
void render_pluck(const Patch& p, const Note& note, float* out, int length, Rng& rng) {
    // At 441 Hz, 100 - 0.5 = 99.5, which gives size 99 and frac 0.5.
    float period = SAMPLE_RATE / note.freq - 0.5f;  // the averaging filter delays half a sample
    int size = static_cast<int>(period);
    float frac = period - static_cast<float>(size);
    // A sample is borrowed so the fractional part stays at 0.1 or more; a period of 99.05 becomes
    // size 98 with frac 1.05.
    if (frac < 0.1f && size > 2) {
        size -= 1;
        frac += 1.0f;
    }
    size = std::max(size, 2);
    // A first-order allpass supplies the fractional delay; frac 0.5 gives a coefficient of 1/3.
    float allpass = (1.0f - frac) / (1.0f + frac);
    std::vector<float> line(size);
    // Turns cutoff into a one-pole smoothing factor for the starting burst; 2000 Hz gives about
    // 0.285, and cutoff 0 gives the dull floor of 0.05.
    float brightness = std::clamp(p.cutoff / SAMPLE_RATE * 2.0f * PI, 0.05f, 1.0f);
    float smooth = 0.0f;
    for (float& s : line) {
        smooth += brightness * (rng.bipolar() - smooth);
        s = smooth;
    }
    // The loop gain per pass that makes the string fall 60 dB in amp.decay seconds: at 220 Hz with
    // a decay of 2 it is 10^(-3/440), about 0.9844.
    float ring = std::pow(10.0f, -3.0f / (note.freq * p.amp.decay));
    float muted = std::pow(10.0f, -3.0f / (note.freq * std::fmax(p.amp.release, 0.01f)));
    float previous = 0.0f, ap_in = 0.0f, ap_out = 0.0f;
    int at = 0;
    for (int i = 0; i < length; ++i) {
        float s = line[at];
        float averaged = 0.5f * (s + previous);
        previous = s;
        ap_out = allpass * averaged + ap_in - allpass * ap_out;
        ap_in = averaged;
        // The stronger damping applies once the key is released.
        line[at] = ap_out * (i < note.gate ? ring : muted);
        at = at + 1 == size ? 0 : at + 1;
        float attack = i < 88 ? static_cast<float>(i) / 88.0f : 1.0f;  // 2 ms
        // The output is the delay-line sample read before this pass's filtering.
        out[i] = s * attack * note.velocity * p.gain;
    }
}

// Formants (Hz) and their weights of the sung vowels.
struct Vowel {
    float freq[3], width[3], weight[3];
};
constexpr Vowel VOWELS[] = {
    {{730, 1090, 2440}, {90, 110, 160}, {1.0f, 0.5f, 0.25f}},  // "ah"
    {{570, 840, 2410}, {80, 100, 160}, {1.0f, 0.45f, 0.2f}},   // "oh"
    {{300, 870, 2240}, {60, 100, 160}, {1.0f, 0.3f, 0.12f}},   // "oo"
};

void render_choir(const Patch& p, const Note& note, float* out, int length, Rng& rng) {
    // The vowel index is clamped to the three table rows.
    const Vowel& vowel = VOWELS[std::clamp(p.vowel, 0, 2)];
    Resonator formant[3];
    for (int f = 0; f < 3; ++f) formant[f].tune(vowel.freq[f], vowel.width[f]);
    // The copy keeps the patch's vibrato, detune and second oscillator for the singers, while the
    // fields below are replaced.
    Patch source = p;  // several slightly detuned singers
    source.kind = PATCH_ANALOG;
    source.wave = WAVE_SAW;
    source.unison = 3;
    source.cutoff = 0;
    source.gain = 1;
    // A flat envelope, and a gate set to the full length, leave all shaping to the patch's own
    // envelope applied after the formants.
    source.amp = {0.001f, 1.0f, 1.0f, 1.0f};
    Note held = note;
    held.velocity = 1.0f;
    held.gate = length;
    // The raw saw chorus is written into out, then filtered in place.
    render_analog(source, held, out, length, rng);
    EnvelopeState env(p.amp, note.gate);
    for (int i = 0; i < length; ++i) {
        float x = out[i] + 0.05f * rng.bipolar();  // breath
        float y = 0.0f;
        for (int f = 0; f < 3; ++f) y += vowel.weight[f] * formant[f].run(x);
        out[i] = y * 2.5f * env.next() * note.velocity * p.gain;
    }
}

// A kettle drum: a few inharmonic modes, the pitch settling just after the stroke.
void render_timpani(const Patch& p, const Note& note, float* out, int length, Rng& rng) {
    const float ratio[4] = {1.0f, 1.504f, 1.742f, 2.0f};
    const float level[4] = {1.0f, 0.5f, 0.3f, 0.2f};
    float phase[4] = {0, 0, 0, 0};
    // Higher modes die faster, at a half, a third and a quarter of the decay time.
    Decay mode[4] = {Decay(p.amp.decay), Decay(p.amp.decay / 2), Decay(p.amp.decay / 3),
                     Decay(p.amp.decay / 4)};
    Decay settle(0.06f), stroke(0.03f);
    Svf thud;
    thud.tune(400.0f, 0.0f);
    for (int i = 0; i < length; ++i) {
        // All four modes are bent together by 5% of settle's value.
        float bend = 1.0f + 0.05f * settle.next();
        float x = 0.0f;
        for (int m = 0; m < 4; ++m) {
            x += level[m] * mode[m].next() * sine(phase[m]);
            phase[m] = wrap_phase(phase[m] + note.freq * ratio[m] * bend / SAMPLE_RATE);
        }
        thud.run(rng.bipolar());
        x += 1.5f * thud.low * stroke.next();
        float attack = i < 132 ? static_cast<float>(i) / 132.0f : 1.0f;  // 3 ms
        // Timpani ignores the gate; note_length caps how long it sounds.
        out[i] = saturate(x * attack, p.drive) * note.velocity * p.gain;
    }
}

using Renderer = void (*)(const Patch&, const Note&, float*, int, Rng&);

struct KindInfo {
    Renderer render;
    bool rings_out;  // sounds for its own decay time, whatever the gate
};

// Indexed by PatchKind.
constexpr KindInfo KINDS[PATCH_KIND_COUNT] = {
    {render_analog, false},  // PATCH_ANALOG
    {render_fm, false},      // PATCH_FM
    {render_organ, false},   // PATCH_ORGAN
    {render_pluck, false},   // PATCH_PLUCK
    {render_choir, false},   // PATCH_CHOIR
    {render_timpani, true},  // PATCH_TIMPANI
    {render_kick, true},     // PATCH_KICK
    {render_snare, true},    // PATCH_SNARE
    {render_clap, true},     // PATCH_CLAP
    {render_metal, true},    // PATCH_METAL
    {render_tom, true},      // PATCH_TOM
    {render_shaker, true},   // PATCH_SHAKER
};

}  // namespace

// Note 69 is 440 Hz, and each step multiplies by 2^(1/12), so note 60 gives about 261.6 Hz.
float midi_frequency(float midi_note) {
    return 440.0f * std::exp2((midi_note - 69.0f) / 12.0f);
}

bool rings_out(const Patch& patch) {
    // kind must be below PATCH_KIND_COUNT, since it indexes KINDS directly.
    return KINDS[patch.kind].rings_out;
}

int note_length(const Patch& p, const Note& note) {
    if (KINDS[p.kind].rings_out) {
        // Four decay times plus 50 ms: a decay of 0.5 gives 2.05 s, or 90405 samples, cut short at
        // 1323 samples (30 ms) past the gate when the drum is struck again.
        int natural = static_cast<int>((p.amp.decay * 4.0f + 0.05f) * SAMPLE_RATE);
        return std::min(natural, note.gate + SAMPLE_RATE * 3 / 100);
    }
    int held = note.gate;
    if (p.amp.sustain <= 0) {  // a note that dies away by itself is silent long before a long gate ends
        // With attack 0.005 and decay 0.2, held is capped at 0.505 s, or 22270 samples.
        held = std::min(held, static_cast<int>((p.amp.attack + 2.5f * p.amp.decay) * SAMPLE_RATE));
    }
    int length = held + static_cast<int>(p.amp.release * SAMPLE_RATE);
    // Pluck length is capped at 1.5 decay times, whatever the gate.
    if (p.kind == PATCH_PLUCK) length = std::min(length, static_cast<int>(p.amp.decay * 1.5f * SAMPLE_RATE));
    return std::max(length, 1);
}

// out must have room for note_length samples.
void render_note(const Patch& p, const Note& note, float* out, Rng& rng) {
    int length = note_length(p, note);
    KINDS[p.kind].render(p, note, out, length, rng);
    if (p.high_pass > 0) {
        Svf cut;
        cut.tune(p.high_pass, 0.29f);  // 12 dB an octave, no peak
        for (int i = 0; i < length; ++i) {
            cut.run(out[i]);
            out[i] = cut.high;
        }
    }
    // The fade covers a quarter of the note, but no more than 882 samples (20 ms); a 1000-sample
    // note fades over its last 250.
    fade_out(out, length, std::min(length / 4, SAMPLE_RATE / 50));
}

}  // namespace sound_pack
