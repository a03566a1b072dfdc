/*
 * Converts UTF-8 text to code page 932 in one iconv pass, giving nothing when the converter cannot
 * be opened or any input byte is left unconverted.
 */
#include "core/cp932.h"

#include <iconv.h>

std::optional<std::string> to_cp932(const std::string& utf8) {
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string in = utf8;
    // No character takes more bytes in code page 932 than in UTF-8, so twice the input length
    // always leaves room.
    std::string out(in.size() * 2 + 1, '\0');
    char* src = in.data();
    char* dst = out.data();
    size_t src_left = in.size();
    size_t dst_left = out.size();
    const size_t result = iconv(cd, &src, &src_left, &dst, &dst_left);
    iconv_close(cd);
    if (result == static_cast<size_t>(-1) || src_left != 0) return std::nullopt;
    out.resize(out.size() - dst_left);
    return out;
}
