// The meter the pack's music is levelled and judged by, on signals whose figures are known.
#include "tools/sound_pack/music_figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace sound_pack {
namespace {

constexpr int RATE = 44100;

std::vector<float> tone(double seconds, const std::function<double(double)>& at) {
    std::vector<float> samples(static_cast<size_t>(seconds * RATE));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(at(static_cast<double>(i) / RATE));
    return samples;
}

double sine(double hz, double t) {
    return std::sin(2 * M_PI * hz * t);
}

TEST(MusicFigures, ReadsLoudnessEnergySplitAndWidth) {
    const struct {
        const char* signal;
        std::vector<float> left, right;
        double loudness, low_share, high_share, width;
    } cases[] = {
        // The meter's reference: a 1 kHz tone at -20 dBFS in both channels reads -20.
        {"1 kHz", tone(5, [](double t) { return 0.1 * sine(1000, t); }),
         tone(5, [](double t) { return 0.1 * sine(1000, t); }), -20.0, 0.0, 0.0, 0.0},
        {"100 Hz and 6 kHz", tone(5, [](double t) { return 0.3 * sine(100, t) + 0.1 * sine(6000, t); }),
         tone(5, [](double t) { return 0.3 * sine(100, t) + 0.1 * sine(6000, t); }), NAN, 0.9, 0.1, 0.0},
        {"left only", tone(5, [](double t) { return 0.1 * sine(1000, t); }),
         std::vector<float>(5 * RATE, 0.0f), -23.0, 0.0, 0.0, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.signal);
        MusicFigures f = measure_music(c.left, c.right);
        if (!std::isnan(c.loudness)) {
            EXPECT_NEAR(f.loudness, c.loudness, 0.1);
        }
        EXPECT_NEAR(f.low_share, c.low_share, 0.005);
        EXPECT_NEAR(f.high_share, c.high_share, 0.005);
        EXPECT_NEAR(f.width, c.width, 0.001);
        EXPECT_NEAR(f.seconds, 5.0, 1e-9);
        EXPECT_DOUBLE_EQ(f.longest_dip, 0.0);
    }
}

TEST(MusicFigures, TheLongestDipCountsRoundTheLoop) {
    // Noise at -20 dBFS with stretches 20 dB quieter: one of 1.5 s in the middle, and one
    // of 3 s split between the loop's end and its start.
    auto noise_with_dips = [](double t) {
        static uint32_t state = 1;
        state = state * 1664525u + 1013904223u;
        double level = (t > 4 && t < 5.5) || t < 1.5 || t > 8.5 ? 0.01 : 0.1;
        return level * (static_cast<double>(state >> 8) / (1 << 23) - 1.0) * std::sqrt(3.0);
    };
    std::vector<float> left = tone(10, noise_with_dips);
    MusicFigures f = measure_music(left, left);
    EXPECT_NEAR(f.longest_dip, 3.0, 0.35);
    EXPECT_NEAR(loop_loudness(left, left), f.loudness, 1e-9);
}

}  // namespace
}  // namespace sound_pack
