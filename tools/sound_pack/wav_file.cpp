// RIFF WAVE writing, field by field in little-endian order.
#include "tools/sound_pack/wav_file.h"

#include <algorithm>
#include <cmath>

#include "tools/sound_pack/synth.h"

namespace sound_pack {

namespace {

// Low byte first.
void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xff));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
}

// Low half first, which makes the whole word little-endian.
void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

// Writes exactly four bytes, with no terminator.
void put_tag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<uint8_t> encode_wav(const std::vector<float>& samples) {
    // Two bytes for each mono 16-bit sample.
    const uint32_t data_bytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + data_bytes);
    put_tag(out, "RIFF");
    // RIFF counts the bytes after its own 8-byte header: 44 - 8 = 36, plus the data.
    put32(out, 36 + data_bytes);
    put_tag(out, "WAVE");
    put_tag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, SAMPLE_RATE);
    put32(out, SAMPLE_RATE * 2);  // bytes a second
    put16(out, 2);                // bytes a frame
    put16(out, 16);               // bits a sample
    put_tag(out, "data");
    put32(out, data_bytes);
    for (float s : samples) {
        // Samples are clamped first, so -1 maps to -32767, never -32768.
        long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        // The cast to int16_t and the mask give the value's two's-complement low 16 bits.
        put16(out, static_cast<uint32_t>(static_cast<int16_t>(v)) & 0xffff);
    }
    return out;
}

}  // namespace sound_pack
