// SHA-256 of a byte buffer or a file, as 64 lower-case hex digits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

std::string sha256_hex(const uint8_t* data, size_t size);
// Empty when the file cannot be read.
std::string sha256_of_file(const std::string& path);
