// A looped track in numbers, as a listener would judge it: how loud, where its energy
// lies, how wide it sounds and how long its quietest stretch lasts. The generator levels
// its songs with the same meter the tests and the review read.
#pragma once

#include <complex>
#include <vector>

namespace sound_pack {

struct MusicFigures {
    double seconds = 0;
    double loudness = 0;     // LUFS-like: K-weighted, gated, over the whole loop
    double low_share = 0;    // share of the energy below 150 Hz
    double high_share = 0;   // share of the energy above 4 kHz
    double width = 0;        // energy of L-R over energy of L+R; 0 is mono
    double longest_dip = 0;  // seconds the loudness stays more than 6 dB under its median
    float peak = 0;
};

// Both channels at 44.1 kHz; the loop's end is taken to run on into its start.
MusicFigures measure_music(const std::vector<float>& left, const std::vector<float>& right);

// The loop's integrated loudness alone (cheaper than all the figures).
double loop_loudness(const std::vector<float>& left, const std::vector<float>& right);

// In-place radix-2 FFT; the size must be a power of two.
void fft(std::vector<std::complex<float>>& a);

}  // namespace sound_pack
