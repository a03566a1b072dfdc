// Reading asset files into memory at load. Start-up reads tens of megabytes of
// pictures and music, and fresh memory faulted in page by page costs more than
// the reading itself; so whole files go into one large reservation that the
// system may back with huge pages, handed out front to back and freed at once.
#include <new>
#include <string>

#include "platform/files.h"
#include "platform/kit_state.h"
#include "platform/system.h"

namespace {

constexpr size_t ARENA_BYTES = size_t{4} << 30;  // address space only; pages come as used
constexpr size_t ARENA_ALIGN = 64;

uint8_t* arena = nullptr;
size_t arena_used = 0;
bool arena_failed = false;

uint8_t* take_from_arena(size_t size) {
    if (arena == nullptr && !arena_failed) {
        arena = reserve_address_space(ARENA_BYTES);
        arena_failed = arena == nullptr;
    }
    if (arena == nullptr || size > ARENA_BYTES - arena_used) return nullptr;
    uint8_t* taken = arena + arena_used;
    if (!commit_address_space(taken, size)) return nullptr;
    arena_used += (size + ARENA_ALIGN - 1) / ARENA_ALIGN * ARENA_ALIGN;
    return taken;
}

}  // namespace

void release_byte_arena() {
    if (arena != nullptr) release_address_space(arena, ARENA_BYTES);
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
    // A picture or sound the player has not put in their own folder comes from the pack.
    const std::string from_pack = name_taken(path) ? "" : installed_pack_path(path);
    if (!from_pack.empty()) path = from_pack.c_str();
    const int64_t file_size = regular_file_size(path);
    // Anything larger than any asset of the game is refused before a byte is
    // read: a huge or sparse file must not cost the start-up its memory.
    if (file_size <= 0 || static_cast<uint64_t>(file_size) > ASSET_FILE_LIMIT) return false;
    const auto whole = static_cast<size_t>(file_size);
    const size_t size = limit > 0 && limit < whole ? limit : whole;
    uint8_t* into = limit > 0 ? nullptr : take_from_arena(size);
    if (into == nullptr) {
        owned_.reset(new (std::nothrow) uint8_t[size]);
        into = owned_.get();
        if (into == nullptr) return false;
    }
    // A file that shrank since its size was taken is as unreadable as a short one.
    if (read_file_head(path, into, size) != static_cast<int64_t>(size)) {
        clear();
        return false;
    }
    data_ = into;
    size_ = size;
    return true;
}
