// The drum kit: kick, snare, clap, metal (hats and cymbals), toms and shaker.
#include "tools/sound_pack/drums.h"

#include <cmath>

#include "tools/sound_pack/dsp.h"

namespace sound_pack {

namespace {

float seconds(int i) {
    return static_cast<float>(i) / SAMPLE_RATE;
}

}  // namespace

// A sine that falls from three times its pitch, with a click of noise on top.
void render_kick(const Patch& p, const Note& note, float* out, int length, Rng& rng) {
    float phase = 0.0f;
    Decay sweep(0.03f), body_decay(p.amp.decay), click_decay(0.003f);
    for (int i = 0; i < length; ++i) {
        float freq = p.pitch * (1.0f + 2.0f * sweep.next());
        float body = sine(phase) * body_decay.next();
        phase = wrap_phase(phase + freq / SAMPLE_RATE);
        float click = p.noise * rng.bipolar() * click_decay.next();
        out[i] = saturate(body + click, 1.5f + p.drive) * note.velocity * p.gain;
    }
}

// Two drum-head tones and a burst of band-limited noise for the wires.
void render_snare(const Patch& p, const Note& note, float* out, int length, Rng& rng) {
    float phase1 = 0.0f, phase2 = 0.0f;
    Svf wires;
    wires.tune(p.cutoff, 0.1f);
    Svf low_cut;
    low_cut.tune(800.0f, 0.0f);
    Decay tone_decay(0.05f), bend(0.01f), rattle_decay(p.amp.decay);
    for (int i = 0; i < length; ++i) {
        float tone = (0.6f * sine(phase1) + 0.4f * sine(phase2)) * tone_decay.next();
        phase1 = wrap_phase(phase1 + p.pitch * (1.0f + 0.3f * bend.next()) / SAMPLE_RATE);
        phase2 = wrap_phase(phase2 + p.pitch * 1.78f / SAMPLE_RATE);
        low_cut.run(rng.bipolar());
        wires.run(low_cut.high);
        float rattle = wires.low * rattle_decay.next();
        out[i] =
            saturate((1.0f - p.noise) * tone + p.noise * 1.6f * rattle, p.drive) * note.velocity * p.gain;
    }
}

// A few quick bursts of band-passed noise, as of several hands, then a short tail.
void render_clap(const Patch& p, const Note& note, float* out, int length, Rng& rng) {
    Svf band;
    band.tune(p.cutoff, 0.4f);
    for (int i = 0; i < length; ++i) {
        float t = seconds(i);
        float env = 0.0f;
        for (int b = 0; b < 3; ++b) {
            float start = 0.011f * b;
            if (t >= start) env = std::fmax(env, std::exp(-(t - start) / 0.006f));
        }
        if (t >= 0.03f) env = std::fmax(env, 0.7f * std::exp(-(t - 0.03f) / p.amp.decay));
        band.run(rng.bipolar());
        out[i] = band.band * 2.0f * env * note.velocity * p.gain;
    }
}

// Six detuned square waves (the classic drum-machine cymbal) plus noise, high-passed.
void render_metal(const Patch& p, const Note& note, float* out, int length, Rng& rng) {
    const float ratio[6] = {1.0f, 1.4826f, 1.8003f, 2.5460f, 2.6303f, 3.8967f};
    float phase[6] = {0, 0.3f, 0.6f, 0.1f, 0.8f, 0.45f};
    Svf high;
    high.tune(p.cutoff, 0.2f);
    Svf top;
    top.tune(14000.0f, 0.0f);
    Decay ring(p.amp.decay);
    for (int i = 0; i < length; ++i) {
        float x = 0.0f;
        for (int k = 0; k < 6; ++k) {
            x += phase[k] < 0.5f ? 1.0f : -1.0f;
            phase[k] = wrap_phase(phase[k] + p.pitch * ratio[k] / SAMPLE_RATE);
        }
        x = x / 6.0f * (1.0f - p.noise) + p.noise * rng.bipolar();
        high.run(x);
        top.run(high.high);
        float attack = i < 44 ? static_cast<float>(i) / 44.0f : 1.0f;  // a millisecond
        out[i] = top.low * attack * ring.next() * note.velocity * p.gain;
    }
}

// A sine whose pitch drops a little as the head relaxes.
void render_tom(const Patch& p, const Note& note, float* out, int length, Rng& rng) {
    float phase = 0.0f;
    Svf skin;
    skin.tune(p.pitch * 4.0f, 0.0f);
    Decay bend(0.05f), body(p.amp.decay), slap(0.02f);
    for (int i = 0; i < length; ++i) {
        phase = wrap_phase(phase + p.pitch * (1.0f + 0.5f * bend.next()) / SAMPLE_RATE);
        skin.run(rng.bipolar());
        float x = sine(phase) * body.next() + p.noise * skin.low * slap.next();
        out[i] = saturate(x, p.drive) * note.velocity * p.gain;
    }
}

// Band-passed noise with a soft start.
void render_shaker(const Patch& p, const Note& note, float* out, int length, Rng& rng) {
    Svf band;
    band.tune(p.cutoff, 0.3f);
    for (int i = 0; i < length; ++i) {
        float t = seconds(i);
        float env = t < 0.01f ? t / 0.01f : std::exp(-(t - 0.01f) / p.amp.decay);
        band.run(rng.bipolar());
        out[i] = band.band * env * note.velocity * p.gain;
    }
}

}  // namespace sound_pack
