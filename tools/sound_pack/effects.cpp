// Reverb, echo, tone and level of the mix bus; stateful effects are primed with the loop's end.
#include "tools/sound_pack/effects.h"

#include <cmath>

#include "tools/sound_pack/dsp.h"
#include "tools/sound_pack/music_figures.h"

namespace sound_pack {

namespace {

// Damped feedback comb of the reverb.
struct Comb {
    std::vector<float> buffer;
    int at = 0;
    float store = 0;

    explicit Comb(int size) : buffer(size, 0.0f) {}
    float run(float in, float feedback, float damping) {
        float out = buffer[at];
        store = out * (1.0f - damping) + store * damping;
        buffer[at] = in + store * feedback;
        if (++at == static_cast<int>(buffer.size())) at = 0;
        return out;
    }
};

struct Allpass {
    std::vector<float> buffer;
    int at = 0;

    explicit Allpass(int size) : buffer(size, 0.0f) {}
    float run(float in) {
        float delayed = buffer[at];
        buffer[at] = in + delayed * 0.5f;
        if (++at == static_cast<int>(buffer.size())) at = 0;
        return delayed - in;
    }
};

// One channel of a Schroeder-Moorer reverb: eight combs in parallel, four allpasses in a row.
struct ReverbChannel {
    std::vector<Comb> combs;
    std::vector<Allpass> allpasses;

    explicit ReverbChannel(int spread) {
        for (int size : {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617}) combs.emplace_back(size + spread);
        for (int size : {556, 441, 341, 225}) allpasses.emplace_back(size + spread);
    }
    float run(float in, float feedback, float damping) {
        float sum = 0.0f;
        for (Comb& c : combs) sum += c.run(in, feedback, damping);
        for (Allpass& a : allpasses) sum = a.run(sum);
        return sum;
    }
};

// Runs `step` (input sample, whether to keep its output) over the loop's last seconds and
// then over the whole loop, so the state at the loop start is what its end leaves behind.
// Eight seconds is longer than any reverb or echo tail rings.
template <typename Step>
void run_looped(int length, Step step) {
    const int priming = 8 * 44100;
    for (int i = length > priming ? length - priming : 0; i < length; ++i) step(i, false);
    for (int i = 0; i < length; ++i) step(i, true);
}

}  // namespace

void add_looped_reverb(const std::vector<float>& send, float room, float damping, float level,
                       StereoLoop& mix) {
    ReverbChannel left(0), right(23);  // offset tunings widen the stereo image
    float feedback = 0.7f + 0.28f * room;
    run_looped(static_cast<int>(send.size()), [&](int i, bool keep) {
        float in = send[i] * 0.015f;
        float l = left.run(in, feedback, damping);
        float r = right.run(in, feedback, damping);
        if (keep) {
            mix.left[i] += l * level;
            mix.right[i] += r * level;
        }
    });
}

void add_looped_echo(const std::vector<float>& send, int delay, float feedback, float level,
                     StereoLoop& mix) {
    std::vector<float> line_l(delay, 0.0f), line_r(delay, 0.0f);
    float tone_l = 0.0f, tone_r = 0.0f;  // repeats grow darker, as on tape
    int at = 0;
    run_looped(static_cast<int>(send.size()), [&](int i, bool keep) {
        float out_l = line_l[at], out_r = line_r[at];
        tone_l += 0.35f * (out_l - tone_l);
        tone_r += 0.35f * (out_r - tone_r);
        line_l[at] = send[i] + feedback * tone_r;
        line_r[at] = feedback * tone_l;
        if (++at == delay) at = 0;
        if (keep) {
            mix.left[i] += out_l * level;
            mix.right[i] += out_r * level;
        }
    });
}

void master_tone(StereoLoop& mix) {
    // Shelving and peaking bands made from the state-variable filter's outputs.
    Svf bands[2][3];
    for (Svf* channel : bands) {
        channel[0].tune(170.0f, 0.29f);   // boom: a shelf under the kick and bass
        channel[1].tune(240.0f, 0.0f);    // mud: a wide dip where pads and guitars crowd
        channel[2].tune(5000.0f, 0.29f);  // air: a shelf over the hats and bells
    }
    const float boom = -0.65f, mud = -0.25f, air = 1.0f;  // level changes, as gain - 1
    std::vector<float>* sides[2] = {&mix.left, &mix.right};
    run_looped(static_cast<int>(mix.left.size()), [&](int i, bool keep) {
        for (int c = 0; c < 2; ++c) {
            Svf* b = bands[c];
            float x = (*sides[c])[i];  // the priming pass only reads; the loop pass reads before it writes
            b[0].run(x);
            x += boom * b[0].low;
            b[1].run(x);
            x += mud * b[1].k * b[1].band;
            b[2].run(x);
            x += air * b[2].high;
            if (keep) (*sides[c])[i] = x;
        }
    });
}

float soft_clip(float x) {
    const float knee = 0.6f, room = 0.35f;
    float a = std::fabs(x);
    if (a <= knee) return x;
    float y = knee + room * std::tanh((a - knee) / room);
    return x < 0 ? -y : y;
}

void master_level(StereoLoop& mix, float loudness) {
    // The clipper takes a little off the loudest peaks, so the level is read again after it.
    const StereoLoop unclipped = mix;
    float gain = 1.0f;
    for (int pass = 0; pass < 2; ++pass) {
        double measured = loop_loudness(mix.left, mix.right);
        gain *= static_cast<float>(std::pow(10.0, (loudness - measured) / 20.0));
        for (size_t i = 0; i < mix.left.size(); ++i) {
            mix.left[i] = soft_clip(unclipped.left[i] * gain);
            mix.right[i] = soft_clip(unclipped.right[i] * gain);
        }
    }
}

}  // namespace sound_pack
