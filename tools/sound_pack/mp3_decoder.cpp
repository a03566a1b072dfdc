// mpg123 decoding and WAV reading for the pack's checks.
#include "tools/sound_pack/mp3_decoder.h"

#include <mpg123.h>

#include <cstring>
#include <memory>

namespace sound_pack {

namespace {

// Lets the unique_ptr in decode_mp3 close and then delete the handle on every return, early or
// not.
struct HandleCloser {
    void operator()(mpg123_handle* h) const {
        mpg123_close(h);
        mpg123_delete(h);
    }
};

// Reads `bytes` bytes from `at` as a little-endian number, the last byte being the most
// significant: 0x10, 0x27 gives 0x2710, 10000. The bytes must lie inside b.
uint32_t little(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + i];
    return v;
}

}  // namespace

bool decode_mp3(const std::string& path, DecodedAudio* out, std::string* error) {
    int status = MPG123_OK;
    std::unique_ptr<mpg123_handle, HandleCloser> h(mpg123_new(nullptr, &status));
    if (!h) {
        *error = "mpg123 did not start";
        return false;
    }
    // Only 44.1 kHz 32-bit float output is allowed here, mono or stereo, which is what lets the
    // read loop treat the buffer as floats.
    mpg123_param(h.get(), MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
    mpg123_format_none(h.get());
    mpg123_format(h.get(), 44100, MPG123_STEREO | MPG123_MONO, MPG123_ENC_FLOAT_32);
    if (mpg123_open(h.get(), path.c_str()) != MPG123_OK) {
        *error = path + ": " + mpg123_strerror(h.get());
        return false;
    }
    int encoding = 0;
    if (mpg123_getformat(h.get(), &out->rate, &out->channels, &encoding) != MPG123_OK) {
        *error = path + ": no audio format";
        return false;
    }
    out->left.clear();
    out->right.clear();
    std::vector<unsigned char> buffer(1 << 16);
    while (true) {
        size_t got = 0;
        int result = mpg123_read(h.get(), buffer.data(), buffer.size(), &got);
        const float* samples = reinterpret_cast<const float*>(buffer.data());
        // Bytes to whole frames: 65536 bytes of stereo float give 65536 / 4 / 2 = 8192 frames.
        size_t frames = got / sizeof(float) / out->channels;
        for (size_t i = 0; i < frames; ++i) {
            out->left.push_back(samples[i * out->channels]);
            // The last channel of each frame: index 1 for stereo, index 0 for mono, where right
            // thus repeats left.
            out->right.push_back(samples[i * out->channels + out->channels - 1]);
        }
        // The samples of this read are appended before the status is checked, so the final block
        // is kept when decoding ends.
        if (result == MPG123_DONE) return true;
        // A format change is read on like any other block.
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT) {
            *error = path + ": " + mpg123_strerror(h.get());
            return false;
        }
    }
}

bool read_pcm_wav(const std::vector<uint8_t>& b, DecodedAudio* out, std::string* error) {
    // The RIFF size field must equal the file size minus 8 exactly, so a truncated or padded file
    // is refused.
    if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0 ||
        little(b, 4, 4) != b.size() - 8) {
        *error = "not a RIFF WAVE file of the right size";
        return false;
    }
    size_t at = 12;
    int bits = 0;
    while (at + 8 <= b.size()) {
        uint32_t size = little(b, at + 4, 4);
        // A chunk claiming more bytes than remain ends the walk, and the function fails.
        if (at + 8 + size > b.size()) break;
        // The format tag sits at +8, channels at +10, the rate at +12 and the bits per sample at
        // +22 of the chunk.
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && size >= 16) {
            if (little(b, at + 8, 2) != 1) break;  // not PCM
            out->channels = static_cast<int>(little(b, at + 10, 2));
            out->rate = static_cast<long>(little(b, at + 12, 4));
            bits = static_cast<int>(little(b, at + 22, 2));
        } else if (std::memcmp(b.data() + at, "data", 4) == 0 && bits == 16 && out->channels > 0) {
            // 17640 bytes of 16-bit stereo give 17640 / 2 / 2 = 4410 frames.
            size_t frames = size / 2 / out->channels;
            out->left.resize(frames);
            out->right.resize(frames);
            for (size_t i = 0; i < frames; ++i) {
                size_t first = at + 8 + i * 2 * out->channels;
                // The cast restores the sign, and dividing by 32768 maps -32768 to exactly -1.
                out->left[i] = static_cast<int16_t>(little(b, first, 2)) / 32768.0f;
                out->right[i] =
                    static_cast<int16_t>(little(b, first + 2 * (out->channels - 1), 2)) / 32768.0f;
            }
            return true;
        }
        // Chunks of odd size are followed by a pad byte.
        at += 8 + size + (size & 1);
    }
    *error = "no 16-bit PCM format and data chunks";
    return false;
}

}  // namespace sound_pack
