#include <sys/mman.h>

#include "platform/system.h"

uint8_t* reserve_address_space(size_t bytes) {
    void* reserved =
        mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (reserved == MAP_FAILED) return nullptr;
    madvise(reserved, bytes, MADV_HUGEPAGE);
    return static_cast<uint8_t*>(reserved);
}

// Reserved memory is already usable: the kernel backs it on first touch.
bool commit_address_space(uint8_t*, size_t) {
    return true;
}

void release_address_space(uint8_t* start, size_t bytes) {
    munmap(start, bytes);
}
