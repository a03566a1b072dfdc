// Small signal-processing pieces shared by the instruments, drums and effects.
#pragma once

#include <cmath>

#include "tools/sound_pack/synth.h"

namespace sound_pack {

// State-variable filter (trapezoidal form): stays stable while its cutoff moves.
struct Svf {
    float a1 = 0, a2 = 0, a3 = 0, k = 2;
    float ic1 = 0, ic2 = 0;
    float low = 0, band = 0, high = 0;

    // resonance 0..0.95; 0 is a gentle, unpeaked slope.
    void tune(float cutoff_hz, float resonance) {
        float fc = std::fmin(std::fmax(cutoff_hz, 10.0f), SAMPLE_RATE * 0.45f);
        float g = std::tan(PI * fc / SAMPLE_RATE);
        k = 2.0f - 2.0f * std::fmin(resonance, 0.95f) - 0.0001f;
        a1 = 1.0f / (1.0f + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    void run(float in) {
        float v3 = in - ic2;
        float v1 = a1 * ic1 + a2 * v3;
        float v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0f * v1 - ic1;
        ic2 = 2.0f * v2 - ic2;
        low = v2;
        band = v1;
        high = in - k * v1 - v2;
    }
};

// Two-pole resonator used as a formant of a voice: unity gain at its centre.
struct Resonator {
    float b1 = 0, b2 = 0, gain = 0, y1 = 0, y2 = 0;

    void tune(float centre_hz, float bandwidth_hz) {
        float r = std::exp(-PI * bandwidth_hz / SAMPLE_RATE);
        float theta = 2.0f * PI * centre_hz / SAMPLE_RATE;
        b1 = 2.0f * r * std::cos(theta);
        b2 = -r * r;
        gain = (1.0f - r) * std::sqrt(1.0f - 2.0f * r * std::cos(2.0f * theta) + r * r);
    }
    float run(float in) {
        float y = gain * in + b1 * y1 + b2 * y2;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// Band-limiting correction for a step in a naive oscillator (polyBLEP).
inline float blep(float phase, float step) {
    if (phase < step) {
        float t = phase / step;
        return t + t - t * t - 1.0f;
    }
    if (phase > 1.0f - step) {
        float t = (phase - 1.0f) / step;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// Back into 0..1 from within one cycle either side (without a library call).
inline float wrap_phase(float phase) {
    phase -= static_cast<float>(static_cast<int>(phase));
    return phase < 0.0f ? phase + 1.0f : phase;
}

// Attack, decay to sustain, release after the gate; the level of one sample after another,
// reaching exactly 0 at the end of the release.
class EnvelopeState {
   public:
    EnvelopeState(const Envelope& shape, int gate)
        : gate_(gate),
          attack_(std::fmax(shape.attack * SAMPLE_RATE, 1.0f)),
          sustain_(shape.sustain),
          decay_fall_(std::exp(-4.0f / std::fmax(shape.decay * SAMPLE_RATE, 1.0f))),
          release_(std::fmax(shape.release * SAMPLE_RATE, 1.0f)),
          release_fall_(std::exp(-3.0f / release_)) {}

    float next() {
        float level;
        if (i_ < gate_) {
            if (i_ < attack_) {
                level = static_cast<float>(i_) / attack_;
            } else {
                level = sustain_ + (1.0f - sustain_) * decay_term_;
                decay_term_ *= decay_fall_;
            }
            held_ = level;
        } else {
            float r = static_cast<float>(i_ - gate_);
            level = r >= release_ ? 0.0f : held_ * (1.0f - r / release_) * release_term_;
            release_term_ *= release_fall_;
        }
        ++i_;
        return level;
    }

   private:
    int i_ = 0;
    int gate_;
    float attack_, sustain_, decay_fall_, release_, release_fall_;
    float decay_term_ = 1.0f, release_term_ = 1.0f, held_ = 0.0f;
};

// Fades the last `fade` samples to silence, so a sound never stops with a click.
inline void fade_out(float* samples, int length, int fade) {
    fade = fade < length ? fade : length;
    for (int i = 0; i < fade; ++i)
        samples[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

// tanh closely enough for saturation, and much faster than the library's.
inline float soft_tanh(float x) {
    if (x > 3.0f) return 1.0f;
    if (x < -3.0f) return -1.0f;
    float x2 = x * x;
    return x * (27.0f + x2) / (27.0f + 9.0f * x2);
}

inline float saturate(float x, float drive) {
    if (drive <= 0) return x;
    return soft_tanh(x * drive) / soft_tanh(drive);
}

// exp(-t / time) for t = 0, 1, 2 ... samples, one multiplication a sample.
struct Decay {
    float level = 1.0f, fall;
    explicit Decay(float seconds) : fall(std::exp(-1.0f / std::fmax(seconds * SAMPLE_RATE, 1.0f))) {}
    float next() {
        float now = level;
        level *= fall;
        return now;
    }
};

}  // namespace sound_pack
