// With Windows' own code page 932. No best-fit guesses: a character without
// its own place in the code page fails the conversion, as it does elsewhere.
#include <windows.h>

#include "platform/cp932.h"
#include "platform/wide_text_windows.h"

namespace {
constexpr UINT CODE_PAGE_932 = 932;
}

std::optional<std::string> to_cp932(const std::string& utf8) {
    if (utf8.empty()) return std::string();
    const std::wstring wide = wide_from_utf8(std::string_view(utf8));
    if (wide.empty()) return std::nullopt;
    const int length = static_cast<int>(wide.size());
    BOOL unmapped = FALSE;
    const int size = WideCharToMultiByte(CODE_PAGE_932, WC_NO_BEST_FIT_CHARS, wide.data(), length, nullptr, 0,
                                         nullptr, &unmapped);
    if (size <= 0 || unmapped) return std::nullopt;
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CODE_PAGE_932, WC_NO_BEST_FIT_CHARS, wide.data(), length, out.data(), size, nullptr,
                        nullptr);
    return out;
}
