// Picking a picture out of a catalogue row by a computed frame number.
#pragma once

#include <cstddef>
#include <cstdint>

// The handle in slot of row, or 0 (which the kit draws as nothing) when a frame
// counter has run past the row's end or below its start.
template <std::size_t N>
int32_t picture_or_none(const int32_t (&row)[N], int64_t slot) {
    return slot >= 0 && slot < static_cast<int64_t>(N) ? row[slot] : 0;
}
