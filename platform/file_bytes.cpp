// Reading asset files into memory at load. Start-up reads tens of megabytes of
// pictures and music, and fresh memory faulted in page by page costs more than
// the reading itself; so whole files go into one large reservation that the
// system may back with huge pages, handed out front to back and freed at once.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/kit_state.h"

namespace {

constexpr size_t ARENA_BYTES = size_t{4} << 30;  // address space only; pages come as used
constexpr size_t ARENA_ALIGN = 64;

uint8_t* arena = nullptr;
size_t arena_used = 0;
bool arena_failed = false;

uint8_t* take_from_arena(size_t size) {
    if (arena == nullptr && !arena_failed) {
        void* reserved = mmap(nullptr, ARENA_BYTES, PROT_READ | PROT_WRITE,
                              MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (reserved == MAP_FAILED) {
            arena_failed = true;
            return nullptr;
        }
        arena = static_cast<uint8_t*>(reserved);
        madvise(arena, ARENA_BYTES, MADV_HUGEPAGE);
    }
    if (arena == nullptr || size > ARENA_BYTES - arena_used) return nullptr;
    uint8_t* taken = arena + arena_used;
    arena_used += (size + ARENA_ALIGN - 1) / ARENA_ALIGN * ARENA_ALIGN;
    return taken;
}

bool read_all(int fd, uint8_t* into, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, into + done, size - done);
        if (got <= 0) return false;
        done += static_cast<size_t>(got);
    }
    return true;
}

}  // namespace

void release_byte_arena() {
    if (arena != nullptr) munmap(arena, ARENA_BYTES);
    arena = nullptr;
    arena_used = 0;
    arena_failed = false;
}

void FileBytes::clear() {
    data_ = nullptr;
    size_ = 0;
    owned_.reset();
}

bool FileBytes::read(const char* path, size_t limit) {
    clear();
    int fd = open(path, O_RDONLY | O_CLOEXEC);
    // A picture or sound the player has not put in their own folder comes from the pack.
    if (fd < 0 && errno == ENOENT) {
        const std::string from_pack = installed_pack_path(path);
        if (!from_pack.empty()) fd = open(from_pack.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (fd < 0) return false;
    struct stat info = {};
    bool read = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0;
    if (read) {
        const auto file_size = static_cast<size_t>(info.st_size);
        const size_t size = limit > 0 && limit < file_size ? limit : file_size;
        uint8_t* into = limit > 0 ? nullptr : take_from_arena(size);
        if (into == nullptr) {
            owned_.reset(new uint8_t[size]);
            into = owned_.get();
        }
        read = read_all(fd, into, size);
        data_ = into;
        size_ = size;
    }
    close(fd);
    if (!read) clear();
    return read;
}
