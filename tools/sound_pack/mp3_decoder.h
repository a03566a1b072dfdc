// Reading the pack's sound files back: MP3 through mpg123 (gapless, as the game's mixer
// reads them) and 16-bit PCM WAV.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sound_pack {

struct DecodedAudio {
    long rate = 0;
    int channels = 0;
    std::vector<float> left, right;  // right is a copy of left for mono files
};

bool decode_mp3(const std::string& path, DecodedAudio* out, std::string* error);

// A canonical RIFF WAVE with a 16-bit PCM "fmt " chunk; false for anything else.
bool read_pcm_wav(const std::vector<uint8_t>& bytes, DecodedAudio* out, std::string* error);

}  // namespace sound_pack
