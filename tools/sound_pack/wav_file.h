// 16-bit PCM WAV files.
#pragma once

#include <cstdint>
#include <vector>

namespace sound_pack {

// A mono 44.1 kHz RIFF WAVE file of the samples (clamped to ±1).
std::vector<uint8_t> encode_wav(const std::vector<float>& samples);

}  // namespace sound_pack
