// nuika-sound-review SOUND_DIR OUT_DIR: listen-free review of the pack. For every file it
// draws a PNG (waveform, spectrogram, and the samples either side of the loop point) and
// prints its length, level, clipping, how smoothly the loop wraps and the mix's figures.
#include <png.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/sound_pack/mp3_decoder.h"
#include "tools/sound_pack/music_figures.h"

namespace {

using sound_pack::DecodedAudio;

// Only these files are reviewed, in this order. A name ending in .mp3 is decoded as a loop and
// gets the seam step and music figures; any other name is read as a PCM WAV and reported without
// them.
constexpr const char* FILES[] = {"空中終了.mp3",       "最強の敵達.mp3", "終わりに備えて.mp3",
                                 "安全地帯.mp3",       "重い戦い.mp3",   "小さな悪魔の物語.mp3",
                                 "夜道に見る未来.mp3", "雷.wav",         "声.wav"};
constexpr int WIDTH = 1200, WAVE_H = 200, SPECTRUM_H = 256, SEAM_H = 160;
// The picture stacks three bands, waveform then spectrogram then seam, giving 200 + 256 + 160 =
// 616 rows. Each draw function adds the heights of the bands above it to land in its own band.
constexpr int HEIGHT = WAVE_H + SPECTRUM_H + SEAM_H;
// Must be a power of two for sound_pack::fft. At a 44.1 kHz rate, the bins are about 21.5 Hz
// apart.
constexpr int FFT_SIZE = 2048;

struct Picture {
    // Every byte starts at 16, a near-black background. put ignores points outside the picture, so
    // the draw functions never clamp x or y themselves.
    std::vector<uint8_t> rgb = std::vector<uint8_t>(WIDTH * HEIGHT * 3, 16);
    void put(int x, int y, uint8_t r, uint8_t g, uint8_t b) {
        if (x < 0 || y < 0 || x >= WIDTH || y >= HEIGHT) return;
        uint8_t* p = &rgb[(y * WIDTH + x) * 3];
        p[0] = r;
        p[1] = g;
        p[2] = b;
    }
};

void draw_waveform(Picture& pic, const DecodedAudio& a) {
    const size_t n = a.left.size();
    for (int x = 0; x < WIDTH; ++x) {
        // Each column covers samples n·x/W up to n·(x+1)/W, and always at least one. With n = 600
        // and W = 1200, columns 0 and 1 both show sample 0.
        size_t from = n * x / WIDTH, to = std::max(from + 1, n * (x + 1) / WIDTH);
        // Starting at 0 makes each bar reach the centre line even when every sample in the column
        // has the same sign.
        float low = 0, high = 0;
        for (size_t i = from; i < to && i < n; ++i) {
            low = std::min({low, a.left[i], a.right[i]});
            high = std::max({high, a.left[i], a.right[i]});
        }
        // A full-scale sample of 1 maps to row 100 − 98 = 2, leaving a two-row margin. Because
        // high ≥ low, y0 ≤ y1.
        int y0 = WAVE_H / 2 - static_cast<int>(high * (WAVE_H / 2 - 2));
        int y1 = WAVE_H / 2 - static_cast<int>(low * (WAVE_H / 2 - 2));
        bool clipped = high > 0.99f || low < -0.99f;
        for (int y = y0; y <= y1; ++y)
            pic.put(x, y, clipped ? 255 : 90, clipped ? 40 : 200, clipped ? 40 : 255);
    }
}

// Log-frequency spectrogram, 40 Hz to 16 kHz upwards.
void draw_spectrogram(Picture& pic, const DecodedAudio& a) {
    const size_t n = a.left.size();
    std::vector<std::complex<float>> frame(FFT_SIZE);
    for (int x = 0; x < WIDTH; ++x) {
        size_t centre = n * x / WIDTH;
        for (int i = 0; i < FFT_SIZE; ++i) {
            // Adding n before the modulo lets frames near either end of the file wrap around the
            // loop, as a looped track plays.
            size_t at = (centre + n - FFT_SIZE / 2 + i) % n;
            float window = 0.5f - 0.5f * std::cos(2.0f * static_cast<float>(M_PI) * i / FFT_SIZE);
            frame[i] = 0.5f * (a.left[at] + a.right[at]) * window;
        }
        sound_pack::fft(frame);
        for (int row = 0; row < SPECTRUM_H; ++row) {
            // Row 0 is 40 Hz and each row up multiplies by 400^(1/256), so the row above the top
            // would be 16 kHz. At 44.1 kHz, 1 kHz falls in bin 1000·2048/44100 ≈ 46.
            float freq = 40.0f * std::pow(400.0f, static_cast<float>(row) / SPECTRUM_H);
            int bin = std::clamp(static_cast<int>(freq * FFT_SIZE / a.rate), 1, FFT_SIZE / 2 - 1);
            // Dividing by FFT_SIZE/4 undoes the Hann window's 0.5 gain and the split of a sine's
            // amplitude between two bins, so a full-scale sine reads near 0 dB. The 1e-7 keeps
            // log10 finite on silence.
            float db = 20.0f * std::log10(std::abs(frame[bin]) / (FFT_SIZE / 4) + 1e-7f);
            // −90 dB maps to 0 and −10 dB to 1, with everything outside that range clamped.
            float v = std::clamp((db + 90.0f) / 80.0f, 0.0f, 1.0f);
            pic.put(x, WAVE_H + SPECTRUM_H - 1 - row, static_cast<uint8_t>(255 * std::min(1.0f, v * 1.6f)),
                    static_cast<uint8_t>(255 * v * v),
                    static_cast<uint8_t>(255 * std::min(1.0f, 3 * v) * (1 - v)));
        }
    }
}

// The 300 samples before the loop point and the 300 after it, seam marked in red.
void draw_seam(Picture& pic, const DecodedAudio& a) {
    const int n = static_cast<int>(a.left.size()), span = 300, top = WAVE_H + SPECTRUM_H;
    for (int y = top; y < HEIGHT; ++y) pic.put(WIDTH / 2, y, 200, 30, 30);
    int previous = -1;
    for (int x = 0; x < WIDTH; ++x) {
        // Columns map to offsets −300 to +299 from sample 0, and the double modulo turns negative
        // offsets into the loop's last samples. Column 600 is offset 0, the first sample, which
        // the red line at WIDTH/2 marks. Only the left channel is drawn.
        int i = ((x * 2 * span / WIDTH - span) % n + n) % n;
        int y = top + SEAM_H / 2 - static_cast<int>(a.left[i] * (SEAM_H / 2 - 2));
        // The first column has no predecessor, so it joins to itself.
        if (previous < 0) previous = y;
        for (int v = std::min(y, previous); v <= std::max(y, previous); ++v) pic.put(x, v, 240, 240, 120);
        previous = y;
    }
}

void report(const std::string& name, const DecodedAudio& a, bool looped) {
    const size_t n = a.left.size();
    double sum = 0;
    float peak = 0;
    size_t clipped = 0;
    std::vector<float> steps;
    for (size_t i = 0; i < n; ++i) {
        for (float s : {a.left[i], a.right[i]}) {
            sum += s * s;
            peak = std::max(peak, std::fabs(s));
            clipped += std::fabs(s) >= 0.999f;
        }
        // The steps compare neighbouring left-channel samples only, giving n − 1 of them.
        if (i > 0) steps.push_back(std::fabs(a.left[i] - a.left[i - 1]));
    }
    std::sort(steps.begin(), steps.end());
    // This is the jump from the last sample back to the first. It is printed beside the median and
    // 99.9th-percentile ordinary steps, so a seam much larger than those shows up.
    float seam = std::max(std::fabs(a.left[0] - a.left[n - 1]), std::fabs(a.right[0] - a.right[n - 1]));
    std::printf("%-28s %7.3f s %8zu samples  peak %.3f  rms %.3f  clipped %zu", name.c_str(),
                static_cast<double>(n) / a.rate, n, peak, std::sqrt(sum / (2.0 * n)), clipped);
    if (looped) {
        std::printf("  seam step %.4f (median step %.4f, 99.9%% %.4f)", seam, steps[steps.size() / 2],
                    steps[steps.size() * 999 / 1000]);
        sound_pack::MusicFigures f = sound_pack::measure_music(a.left, a.right);
        std::printf(
            "\n%28s loudness %.1f LUFS, energy below 150 Hz %.1f %%, above 4 kHz %.1f %%, width %.3f,"
            " longest dip %.1f s",
            "", f.loudness, 100 * f.low_share, 100 * f.high_share, f.width, f.longest_dip);
    }
    std::printf("\n");
}

bool write_png(const std::string& path, const Picture& pic) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = WIDTH;
    image.height = HEIGHT;
    image.format = PNG_FORMAT_RGB;
    // A row stride of 0 lets libpng take each row as WIDTH × 3 bytes. The call returns nonzero on
    // success.
    return png_image_write_to_file(&image, path.c_str(), 0, pic.rgb.data(), 0, nullptr) != 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: nuika-sound-review SOUND_DIR OUT_DIR\n");
        return 2;
    }
    int failures = 0;
    for (const char* file : FILES) {
        std::string path = std::string(argv[1]) + "/" + file, error;
        std::string name(file);
        bool looped = name.ends_with(".mp3");
        DecodedAudio audio;
        bool ok;
        if (looped) {
            ok = sound_pack::decode_mp3(path, &audio, &error);
        } else {
            std::ifstream in(path, std::ios::binary);
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
            ok = sound_pack::read_pcm_wav(bytes, &audio, &error);
        }
        // Empty audio counts as a failure too, so the draw and report code can always index sample
        // 0 and n − 1.
        if (!ok || audio.left.empty()) {
            std::fprintf(stderr, "%s: %s\n", file, error.c_str());
            ++failures;
            continue;
        }
        Picture pic;
        draw_waveform(pic, audio);
        draw_spectrogram(pic, audio);
        draw_seam(pic, audio);
        // The PNG takes the file's name up to its last dot.
        std::string png = std::string(argv[2]) + "/" + name.substr(0, name.rfind('.')) + ".png";
        if (!write_png(png, pic)) {
            std::fprintf(stderr, "%s: cannot write\n", png.c_str());
            ++failures;
        }
        // The report is printed even when writing the PNG failed; that failure still makes the
        // exit status 1.
        report(name, audio, looped);
    }
    return failures == 0 ? 0 : 1;
}
