// The two sound effects: a thunder crack and the heroine's short cry.
#include "tools/sound_pack/sound_effects.h"

#include <algorithm>
#include <cmath>

#include "tools/sound_pack/dsp.h"

namespace sound_pack {

namespace {

float seconds(int i) {
    return static_cast<float>(i) / SAMPLE_RATE;
}

void normalise(std::vector<float>& samples, float peak) {
    float top = 0.0f;
    for (float s : samples) top = std::fmax(top, std::fabs(s));
    if (top > 0) {
        for (float& s : samples) s *= peak / top;
    }
}

// A slowly wandering value in -1..1: smoothed random steps, for rumbles and jitter.
struct Wander {
    Rng& rng;
    float rate;  // Hz at which new targets are drawn
    float value = 0, target = 0;
    int left = 0;

    float next() {
        if (left-- <= 0) {
            target = rng.bipolar();
            left = static_cast<int>(SAMPLE_RATE / rate);
        }
        value += (target - value) * (rate * 4.0f / SAMPLE_RATE);
        return value;
    }
};

}  // namespace

std::vector<float> render_thunder() {
    Rng rng{0x7468756e646572ULL};
    const int length = static_cast<int>(2.6f * SAMPLE_RATE);
    std::vector<float> out(length, 0.0f);

    // The crack: a handful of sharp discharges in the first tenth of a second.
    Svf crack_filter;
    crack_filter.tune(400.0f, 0.0f);
    float strike_at[7], strike_level[7];
    for (int k = 0; k < 7; ++k) {
        strike_at[k] = k == 0 ? 0.0f : 0.005f + 0.11f * rng.uniform();
        strike_level[k] = k == 0 ? 1.0f : 0.35f + 0.5f * rng.uniform();
    }
    // The boom: noise whose brightness falls away, then a long rolling rumble.
    Svf boom_filter, rumble_filter;
    rumble_filter.tune(140.0f, 0.2f);
    Wander roll{rng, 6.0f};
    for (int i = 0; i < length; ++i) {
        float t = seconds(i);
        float noise = rng.bipolar();
        crack_filter.run(noise);
        float crack = 0.0f;
        for (int k = 0; k < 7; ++k) {
            if (t >= strike_at[k]) crack += strike_level[k] * std::exp(-(t - strike_at[k]) / 0.008f);
        }
        if (i % 16 == 0) boom_filter.tune(150.0f + 2500.0f * std::exp(-t / 0.12f), 0.1f);
        boom_filter.run(noise);
        float boom = boom_filter.low * std::fmin(t / 0.01f, 1.0f) * std::exp(-t / 0.45f);
        rumble_filter.run(noise);
        float swell = std::fmin(t / 0.15f, 1.0f) * std::exp(-t / 0.9f);
        float rumble = rumble_filter.low * swell * (0.65f + 0.35f * roll.next());
        float onset = std::fmin(t / 0.002f, 1.0f);  // even a crack takes a moment to arrive
        out[i] = onset * std::tanh(1.5f * (0.9f * crack_filter.high * crack + 1.6f * boom + 3.0f * rumble));
    }
    fade_out(out.data(), length, SAMPLE_RATE / 5);
    normalise(out, 0.9f);
    return out;
}

// A small girl's startled "ah!": a glottal source shaped by the formants of a
// child's open vowel, the pitch jumping up and falling away.
std::vector<float> render_cry() {
    Rng rng{0x6372790aULL};
    const float duration = 0.5f;
    const int length = static_cast<int>(duration * SAMPLE_RATE);
    std::vector<float> out(length, 0.0f);

    const float formant_freq[4] = {1050, 1650, 3300, 4400};
    const float formant_width[4] = {120, 140, 220, 300};
    const float formant_weight[4] = {1.0f, 0.75f, 0.32f, 0.15f};
    Resonator formant[4], breath_formant[4];
    for (int f = 0; f < 4; ++f) {
        formant[f].tune(formant_freq[f], formant_width[f]);
        breath_formant[f].tune(formant_freq[f], formant_width[f] * 1.5f);
    }
    Wander jitter{rng, 30.0f};
    float phase = 0.0f;
    for (int i = 0; i < length; ++i) {
        float t = seconds(i);
        // Pitch: a quick leap to the top, a short hold, then falling and sagging at the end.
        float pitch = t < 0.05f ? 500.0f + 2800.0f * t : 640.0f - 600.0f * std::fmax(t - 0.09f, 0.0f);
        pitch *= 1.0f + 0.008f * jitter.next() + 0.01f * sine(t * 7.0f) * std::fmin(t / 0.3f, 1.0f);
        phase = wrap_phase(phase + pitch / SAMPLE_RATE);
        // Glottal source: harmonics falling off like a real voice's, up to 9 kHz.
        float source = 0.0f;
        for (int h = 1; h * pitch < 9000.0f; ++h)
            source += sine(phase * h) / std::pow(static_cast<float>(h), 1.1f);
        float voiced = 0.0f, breathy = 0.0f;
        float noise = rng.bipolar();
        for (int f = 0; f < 4; ++f) {
            voiced += formant_weight[f] * formant[f].run(source);
            breathy += formant_weight[f] * breath_formant[f].run(noise);
        }
        float onset = std::fmin(t / 0.012f, 1.0f);
        float fall = t < 0.22f ? 1.0f : std::exp(-(t - 0.22f) / 0.08f);
        float breath = 0.15f + 0.6f * std::fmax(0.0f, (t - 0.25f) / 0.25f);  // the voice thins into breath
        out[i] = onset * fall * (voiced * (1.0f - 0.5f * breath) + 1.5f * breath * breathy);
    }
    fade_out(out.data(), length, SAMPLE_RATE / 50);
    normalise(out, 0.8f);
    return out;
}

}  // namespace sound_pack
