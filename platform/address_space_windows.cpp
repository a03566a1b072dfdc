#include <windows.h>

#include "platform/system.h"

uint8_t* reserve_address_space(size_t bytes) {
    return static_cast<uint8_t*>(VirtualAlloc(nullptr, bytes, MEM_RESERVE, PAGE_NOACCESS));
}

// Committed pages count against the page file only as far as the arena is used.
bool commit_address_space(uint8_t* start, size_t bytes) {
    return VirtualAlloc(start, bytes, MEM_COMMIT, PAGE_READWRITE) != nullptr;
}

void release_address_space(uint8_t* start, size_t) {
    VirtualFree(start, 0, MEM_RELEASE);
}
