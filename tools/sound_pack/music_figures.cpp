// The loudness meter (the K-weighting and gating of broadcast loudness), the energy split
// and the stereo width of a looped track.
#include "tools/sound_pack/music_figures.h"

#include <algorithm>
#include <cmath>

namespace sound_pack {

namespace {

constexpr double RATE = 44100.0;
constexpr int BLOCK = 4410;          // 100 ms: the loudness is read every block...
constexpr int WINDOW_BLOCKS = 4;     // ...over the last 400 ms
constexpr double DIP_DB = 6.0;       // a dip is this far under the track's median
constexpr int SPECTRUM_SIZE = 4096;  // 10.8 Hz a bin

struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double run(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The ear's weighting of loudness: a shelf lifting the presence range by 4 dB, then a
// high-pass below 38 Hz (the published filter, derived for this sample rate).
struct KWeighting {
    Biquad shelf, high_pass;

    KWeighting() {
        double k = std::tan(M_PI * 1681.974450955533 / RATE), q = 0.7071752369554196;
        double vh = std::pow(10.0, 3.999843853973347 / 20.0), vb = std::pow(vh, 0.4996667741545416);
        double a0 = 1.0 + k / q + k * k;
        shelf = {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
        k = std::tan(M_PI * 38.13547087602444 / RATE);
        q = 0.5003270373238773;
        a0 = 1.0 + k / q + k * k;
        high_pass = {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
    }
    double run(double x) { return high_pass.run(shelf.run(x)); }
};

double to_lufs(double energy) {
    return -0.691 + 10.0 * std::log10(std::max(energy, 1e-12));
}

// K-weighted energy of both channels in every 100 ms block, the filters first run over
// the loop's last second so the first block hears what comes before it in play.
std::vector<double> block_energies(const std::vector<float>& left, const std::vector<float>& right) {
    const size_t n = left.size();
    std::vector<double> blocks(std::max<size_t>(n / BLOCK, 1), 0.0);
    KWeighting weigh[2];
    const std::vector<float>* channel[2] = {&left, &right};
    for (int c = 0; c < 2; ++c) {
        const std::vector<float>& x = *channel[c];
        for (size_t i = n - std::min<size_t>(n, static_cast<size_t>(RATE)); i < n; ++i) weigh[c].run(x[i]);
        for (size_t i = 0; i < n; ++i) {
            double y = weigh[c].run(x[i]);
            blocks[std::min(i / BLOCK, blocks.size() - 1)] += y * y;
        }
    }
    for (double& e : blocks) e /= BLOCK;
    return blocks;
}

// The energy of the 400 ms window ending at every block, round the loop.
std::vector<double> window_energies(const std::vector<double>& blocks) {
    const size_t count = blocks.size();
    std::vector<double> windows(count);
    for (size_t b = 0; b < count; ++b) {
        double sum = 0;
        for (int w = 0; w < WINDOW_BLOCKS; ++w) sum += blocks[(b + count - w) % count];
        windows[b] = sum / WINDOW_BLOCKS;
    }
    return windows;
}

// Mean over the windows that are not silence nor far quieter than the rest.
double gated_loudness(const std::vector<double>& windows) {
    auto mean_above = [&](double gate_lufs) {
        double sum = 0;
        int count = 0;
        for (double e : windows) {
            if (to_lufs(e) > gate_lufs) {
                sum += e;
                ++count;
            }
        }
        return count ? sum / count : 0.0;
    };
    double relative_gate = to_lufs(mean_above(-70.0)) - 10.0;
    return to_lufs(mean_above(relative_gate));
}

// The longest run of windows quieter than the median by more than DIP_DB, round the loop.
double longest_dip(const std::vector<double>& windows) {
    std::vector<double> sorted(windows);
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const double floor = to_lufs(sorted[sorted.size() / 2]) - DIP_DB;
    const size_t count = windows.size();
    size_t longest = 0, run = 0;
    for (size_t b = 0; b < 2 * count; ++b) {
        run = to_lufs(windows[b % count]) < floor ? run + 1 : 0;
        longest = std::max(longest, std::min(run, count));
    }
    return static_cast<double>(longest) * BLOCK / RATE;
}

// Shares of the energy (both channels) below 150 Hz and above 4 kHz.
void energy_split(const std::vector<float>& left, const std::vector<float>& right, MusicFigures* figures) {
    std::vector<float> window(SPECTRUM_SIZE);
    for (int i = 0; i < SPECTRUM_SIZE; ++i)
        window[i] = static_cast<float>(0.5 - 0.5 * std::cos(2.0 * M_PI * i / SPECTRUM_SIZE));
    const int low_bins = static_cast<int>(150.0 * SPECTRUM_SIZE / RATE);
    const int high_from = static_cast<int>(std::ceil(4000.0 * SPECTRUM_SIZE / RATE));
    double low = 0, high = 0, total = 0;
    std::vector<std::complex<float>> frame(SPECTRUM_SIZE);
    for (size_t at = 0; at + SPECTRUM_SIZE <= left.size(); at += SPECTRUM_SIZE) {
        // Left in the real part and right in the imaginary: one transform for both.
        for (int i = 0; i < SPECTRUM_SIZE; ++i)
            frame[i] = {left[at + i] * window[i], right[at + i] * window[i]};
        fft(frame);
        for (int k = 1; k < SPECTRUM_SIZE / 2; ++k) {
            std::complex<float> a = frame[k], b = std::conj(frame[SPECTRUM_SIZE - k]);
            double power = 0.5 * (std::norm(a + b) + std::norm(a - b));  // |L|^2 + |R|^2, scaled alike
            total += power;
            if (k <= low_bins) low += power;
            if (k >= high_from) high += power;
        }
    }
    figures->low_share = total > 0 ? low / total : 0;
    figures->high_share = total > 0 ? high / total : 0;
}

}  // namespace

void fft(std::vector<std::complex<float>>& a) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        std::complex<float> step = std::polar(1.0f, -2.0f * static_cast<float>(M_PI) / len);
        for (size_t i = 0; i < n; i += len) {
            std::complex<float> w = 1;
            for (size_t k = 0; k < len / 2; ++k, w *= step) {
                std::complex<float> u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

double loop_loudness(const std::vector<float>& left, const std::vector<float>& right) {
    return gated_loudness(window_energies(block_energies(left, right)));
}

MusicFigures measure_music(const std::vector<float>& left, const std::vector<float>& right) {
    MusicFigures figures;
    figures.seconds = static_cast<double>(left.size()) / RATE;
    const std::vector<double> windows = window_energies(block_energies(left, right));
    figures.loudness = gated_loudness(windows);
    figures.longest_dip = longest_dip(windows);
    energy_split(left, right, &figures);
    double mid = 0, side = 0;
    for (size_t i = 0; i < left.size(); ++i) {
        double m = left[i] + right[i], s = left[i] - right[i];
        mid += m * m;
        side += s * s;
        figures.peak = std::max({figures.peak, std::fabs(left[i]), std::fabs(right[i])});
    }
    figures.width = mid > 0 ? side / mid : 0;
    return figures;
}

}  // namespace sound_pack
