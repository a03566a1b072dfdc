// Reverb, echo and level of the mix bus; stateful effects are primed with the loop's end.
#include "tools/sound_pack/effects.h"

#include <cmath>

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

float soft_clip(float x) {
    const float knee = 0.6f, room = 0.35f;
    float a = std::fabs(x);
    if (a <= knee) return x;
    float y = knee + room * std::tanh((a - knee) / room);
    return x < 0 ? -y : y;
}

void master_level(StereoLoop& mix, float loudness) {
    double sum = 0.0;
    for (float s : mix.left) sum += static_cast<double>(s) * s;
    for (float s : mix.right) sum += static_cast<double>(s) * s;
    double rms = std::sqrt(sum / static_cast<double>(mix.left.size() + mix.right.size()));
    float gain = rms > 0 ? static_cast<float>(loudness / rms) : 1.0f;
    for (float& s : mix.left) s = soft_clip(s * gain);
    for (float& s : mix.right) s = soft_clip(s * gain);
}

}  // namespace sound_pack
