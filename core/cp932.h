// Text in code page 932 (Shift-JIS as Windows has it), the encoding of the
// story files.
#pragma once

#include <optional>
#include <string>

// The UTF-8 text in code page 932, or nothing when some character has no place
// in it.
std::optional<std::string> to_cp932(const std::string& utf8);
