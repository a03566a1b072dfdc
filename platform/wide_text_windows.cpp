/*
 * Converts between UTF-8 and Windows wide strings in two passes: the first call only measures, the
 * second fills a string of exactly that length. With MB_ERR_INVALID_CHARS, invalid UTF-8 fails the
 * measuring call, which then returns an empty string.
 */
#include "platform/wide_text_windows.h"

#include <windows.h>

std::wstring wide_from_utf8(std::string_view text) {
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    const int wide_length =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), length, nullptr, 0);
    if (wide_length <= 0) return {};
    std::wstring wide(static_cast<size_t>(wide_length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), length, wide.data(), wide_length);
    return wide;
}

std::wstring wide_from_utf8(const char* text) {
    // A null pointer gives an empty string.
    return text != nullptr ? wide_from_utf8(std::string_view(text)) : std::wstring();
}

std::string utf8_from_wide(std::wstring_view text) {
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    const int utf8_length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    if (utf8_length <= 0) return {};
    std::string utf8(static_cast<size_t>(utf8_length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), utf8_length, nullptr, nullptr);
    return utf8;
}
