// What the kit asks of the operating system beyond SDL. Each operation has one
// body per system: files ending in _posix.cpp are built everywhere but
// Windows, files ending in _windows.cpp only there. Kit-internal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Address space for the byte arena, and memory for part of it before use
// (pages are backed only as they are touched). nullptr or false when the system
// will not give that much.
uint8_t* reserve_address_space(size_t bytes);
bool commit_address_space(uint8_t* start, size_t bytes);
void release_address_space(uint8_t* start, size_t bytes);

// The font file (UTF-8 path) for a face name, or the Japanese mincho or gothic
// face that stands in for it; empty when the machine has none.
std::string face_file(const std::string& face, bool mincho);

// Whether the machine has a graphics device to draw with (else the software
// renderer is the faster choice).
bool has_gpu_device();
