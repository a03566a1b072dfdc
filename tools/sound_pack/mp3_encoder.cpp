// LAME encoding with a rewritten LAME tag for seamless loops.
#include "tools/sound_pack/mp3_encoder.h"

#include <lame/lame.h>

#include <algorithm>
#include <memory>

namespace sound_pack {

namespace {

// Samples of the loop's end encoded before its start; the tag's delay field has 12 bits.
constexpr int LEAD_IN = 2304;
// Samples of the loop's start encoded again after its end.
constexpr int LEAD_OUT = 1152;
// LAME's speed and quality trade-off (0 best .. 9 fastest).
constexpr int ENCODER_QUALITY = 5;

struct LameDeleter {
    void operator()(lame_global_flags* lame) const { lame_close(lame); }
};

// Feeds the samples in chunks of 8192 frames; the output buffer of 1.25 times a chunk plus 7200
// bytes is LAME's worst case, so no chunk can overflow it.
bool append_encoded(lame_global_flags* lame, const float* left, const float* right, int count,
                    std::vector<uint8_t>* mp3) {
    constexpr int CHUNK = 8192;
    std::vector<uint8_t> buffer(CHUNK * 5 / 4 + 7200);
    for (int done = 0; done < count; done += CHUNK) {
        int n = std::min(CHUNK, count - done);
        int bytes = lame_encode_buffer_ieee_float(lame, left + done, right + done, n, buffer.data(),
                                                  static_cast<int>(buffer.size()));
        if (bytes < 0) return false;
        mp3->insert(mp3->end(), buffer.begin(), buffer.begin() + bytes);
    }
    return true;
}

// Puts the final tag frame in place and widens its delay and padding by the lead-in
// and lead-out, keeping the tag's checksum right.
bool write_loop_tag(lame_global_flags* lame, std::vector<uint8_t>* mp3, std::string* error) {
    uint8_t tag[2880];
    size_t size = lame_get_lametag_frame(lame, tag, sizeof tag);
    // The tag frame must fit the local buffer and the bytes already encoded, which it will
    // overwrite.
    if (size == 0 || size > sizeof tag || size > mp3->size()) {
        *error = "LAME wrote no tag frame";
        return false;
    }
    static constexpr uint8_t MARK[4] = {'L', 'A', 'M', 'E'};
    // The delay and padding fields lie 21 bytes after the "LAME" mark, and the CRC 34 bytes after
    // it; at + 36 bytes must fit.
    size_t at = static_cast<size_t>(std::search(tag, tag + size, MARK, MARK + 4) - tag);
    if (at + 36 > size) {
        *error = "no LAME extension in the tag frame";
        return false;
    }
    uint8_t* gaps = tag + at + 21;
    uint8_t* crc = tag + at + 34;
    // Two 12-bit fields packed in three bytes: delay 576 and padding 1000 are the bytes 0x24,
    // 0x03, 0xE8.
    int delay = (gaps[0] << 4) | (gaps[1] >> 4);
    int padding = ((gaps[1] & 0x0f) << 8) | gaps[2];
    uint16_t stored = static_cast<uint16_t>((crc[0] << 8) | crc[1]);
    // The fields must match LAME's own delay and padding and the stored CRC must check out, before
    // anything is rewritten.
    if (delay != lame_get_encoder_delay(lame) || padding != lame_get_encoder_padding(lame) ||
        stored != lame_tag_crc(tag, at + 34)) {
        *error = "the LAME tag is not laid out as expected";
        return false;
    }
    // The decoder then also drops the lead-in at the start and the lead-out at the end: a delay of
    // 576 becomes 2880.
    delay += LEAD_IN;
    padding += LEAD_OUT;
    if (delay > 0xfff || padding > 0xfff) {
        *error = "encoder delay or padding too long for the LAME tag";
        return false;
    }
    gaps[0] = static_cast<uint8_t>(delay >> 4);
    gaps[1] = static_cast<uint8_t>(((delay & 0x0f) << 4) | (padding >> 8));
    gaps[2] = static_cast<uint8_t>(padding & 0xff);
    uint16_t sum = lame_tag_crc(tag, at + 34);
    crc[0] = static_cast<uint8_t>(sum >> 8);
    crc[1] = static_cast<uint8_t>(sum & 0xff);
    // Overwrites the placeholder frame that LAME put at the file's start once the tag was asked
    // for.
    std::copy(tag, tag + size, mp3->begin());
    return true;
}

}  // namespace

// One bit at a time; 0xa001 is 0x8005 with its bits reversed.
uint16_t lame_tag_crc(const uint8_t* data, size_t size) {
    uint16_t crc = 0;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0xa001) : crc >> 1;
    }
    return crc;
}

bool encode_looped_mp3(const StereoLoop& loop, std::vector<uint8_t>* mp3, std::string* error) {
    const int length = static_cast<int>(loop.left.size());
    // The lead-in and lead-out are read from the loop itself, so a loop under 3456 samples cannot
    // supply them.
    if (length < LEAD_IN + LEAD_OUT) {
        *error = "loop too short to encode";
        return false;
    }
    std::unique_ptr<lame_global_flags, LameDeleter> lame(lame_init());
    if (!lame) {
        *error = "LAME did not start";
        return false;
    }
    lame_set_in_samplerate(lame.get(), 44100);
    lame_set_out_samplerate(lame.get(), 44100);
    lame_set_num_channels(lame.get(), 2);
    lame_set_mode(lame.get(), JOINT_STEREO);
    lame_set_VBR(lame.get(), vbr_off);
    lame_set_brate(lame.get(), MP3_BITRATE_KBPS);
    lame_set_quality(lame.get(), ENCODER_QUALITY);
    lame_set_bWriteVbrTag(lame.get(), 1);
    lame_set_write_id3tag_automatic(lame.get(), 0);  // no tags, no dates: the same bytes every run
    if (lame_init_params(lame.get()) < 0) {
        *error = "LAME rejected the settings";
        return false;
    }
    mp3->clear();
    const float* l = loop.left.data();
    const float* r = loop.right.data();
    // The encoder hears the last 2304 samples, the whole loop, then its first 1152, so the seam
    // has its real neighbours on both sides.
    bool ok = append_encoded(lame.get(), l + length - LEAD_IN, r + length - LEAD_IN, LEAD_IN, mp3) &&
              append_encoded(lame.get(), l, r, length, mp3) &&
              append_encoded(lame.get(), l, r, LEAD_OUT, mp3);
    uint8_t tail[7200];
    // A failed append skips the flush and reports the same error.
    int bytes = ok ? lame_encode_flush(lame.get(), tail, sizeof tail) : -1;
    if (bytes < 0) {
        *error = "LAME failed while encoding";
        return false;
    }
    mp3->insert(mp3->end(), tail, tail + bytes);
    // Comes after the flush, as the tag frame is final only once LAME has seen every sample.
    return write_loop_tag(lame.get(), mp3, error);
}

}  // namespace sound_pack
