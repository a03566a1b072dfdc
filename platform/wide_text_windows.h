// Windows takes file names and texts as UTF-16; the game's are UTF-8.
#pragma once

#include <string>
#include <string_view>

// Empty when text is not valid UTF-8 (or is empty or null), so a mangled name opens nothing.
std::wstring wide_from_utf8(std::string_view text);
std::wstring wide_from_utf8(const char* text);
std::string utf8_from_wide(std::wstring_view text);
