// MP3 encoding of looped tracks, so that gapless decoders give back exactly the loop.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/sound_pack/effects.h"

namespace sound_pack {

constexpr int MP3_BITRATE_KBPS = 128;

// Encodes the loop at 44.1 kHz stereo. The end of the loop is encoded just before
// its start and its start again after its end, and the LAME tag's encoder delay and
// padding tell the decoder to drop both, so the seam is coded with its real
// neighbours on both sides.
bool encode_looped_mp3(const StereoLoop& loop, std::vector<uint8_t>* mp3, std::string* error);

// CRC-16 as the LAME tag uses it (polynomial 0x8005, reflected, starting at 0).
uint16_t lame_tag_crc(const uint8_t* data, size_t size);

}  // namespace sound_pack
