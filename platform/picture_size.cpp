// A picture's size read from its header, before anything is decoded: a file of
// a few bytes can claim millions of pixels, and the decoder would try to
// allocate them all.
#include "platform/kit_state.h"

namespace {

uint32_t big_endian(const uint8_t* at, int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; i++) value = value << 8 | at[i];
    return value;
}

uint32_t little_endian(const uint8_t* at, int bytes) {
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; i--) value = value << 8 | at[i];
    return value;
}

// The signature, then the IHDR chunk: width and height as its first words.
bool png_size(const uint8_t* b, size_t size, int64_t& w, int64_t& h) {
    static constexpr uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < 24 || std::memcmp(b, SIGNATURE, 8) != 0 || std::memcmp(b + 12, "IHDR", 4) != 0) return false;
    w = big_endian(b + 16, 4);
    h = big_endian(b + 20, 4);
    return true;
}

bool is_start_of_frame(uint8_t marker) {
    // SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The markers in order up to the frame header, which holds height and width.
bool jpeg_size(const uint8_t* b, size_t size, int64_t& w, int64_t& h) {
    if (size < 4 || b[0] != 0xFF || b[1] != 0xD8) return false;
    size_t at = 2;
    while (at + 1 < size) {
        if (b[at] != 0xFF) return false;
        const uint8_t marker = b[at + 1];
        if (marker == 0xFF) {  // fill byte
            at++;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // no length follows
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA || at + 4 > size) return false;  // no frame before the data
        const uint32_t length = big_endian(b + at + 2, 2);
        if (is_start_of_frame(marker)) {
            if (length < 7 || at + 9 > size) return false;
            h = big_endian(b + at + 5, 2);
            w = big_endian(b + at + 7, 2);
            return true;
        }
        if (length < 2) return false;
        at += 2 + length;
    }
    return false;
}

// The file header, then the info header: the old 12-byte one with 16-bit
// sizes, or any later one with signed 32-bit sizes (a negative height is a
// picture stored top row first).
bool bmp_size(const uint8_t* b, size_t size, int64_t& w, int64_t& h) {
    if (size < 26 || b[0] != 'B' || b[1] != 'M') return false;
    const uint32_t info_size = little_endian(b + 14, 4);
    if (info_size == 12) {
        w = little_endian(b + 18, 2);
        h = little_endian(b + 20, 2);
        return true;
    }
    w = static_cast<int32_t>(little_endian(b + 18, 4));
    const int64_t height = static_cast<int32_t>(little_endian(b + 22, 4));
    h = height < 0 ? -height : height;
    return info_size >= 40;
}

}  // namespace

bool picture_size_allowed(const FileBytes& bytes) {
    int64_t w = 0;
    int64_t h = 0;
    const uint8_t* b = bytes.data();
    const size_t size = bytes.size();
    if (!png_size(b, size, w, h) && !jpeg_size(b, size, w, h) && !bmp_size(b, size, w, h)) return false;
    return w > 0 && h > 0 && w <= PICTURE_SIDE_LIMIT && h <= PICTURE_SIDE_LIMIT;
}
