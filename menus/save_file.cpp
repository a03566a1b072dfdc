/*
 * Turns the progress record into a fixed little-endian byte layout and back, and writes files so
 * that a crash leaves either the old or the new copy whole. visit_words walks every field with its
 * byte offset, so encoding and decoding share one layout. The slot functions build each slot's
 * file name and add a trailer word after the record. Writing goes stage_file, then commit_file
 * with the same name: the content goes to the ".new" file and is synced, then renamed over the
 * target.
 */
#include "menus/save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace {

// The best times follow highest_cleared, the stage clear counts and the saved bindings; the
// static_assert in visit_words checks this sum.
constexpr int BEST_TIMES_OFFSET = 428;

// Low byte first whatever the host's byte order; going through unsigned keeps a negative value's
// bits, so -1 becomes four 0xFF bytes.
void put_word(uint8_t* at, int32_t value) {
    const uint32_t bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; i++) at[i] = static_cast<uint8_t>(bits >> (8 * i));
}

// The inverse of put_word: four 0xFF bytes come back as -1.
int32_t get_word(const uint8_t* at) {
    uint32_t bits = 0;
    for (int i = 0; i < 4; i++) bits |= static_cast<uint32_t>(at[i]) << (8 * i);
    return static_cast<int32_t>(bits);
}

// Every word of the record with its offset, so that encoding and decoding walk
// the same list.
template <typename Record, typename Visit>
void visit_words(Record& data, Visit visit) {
    // The order of the visits is the file layout: moving a field shifts every later offset and
    // makes existing files decode wrongly.
    int offset = 0;
    visit(offset, data.highest_cleared);
    offset += 4;
    for (auto& clears : data.stage_clears) {
        visit(offset, clears);
        offset += 4;
    }
    for (auto& binding : data.saved_bindings) {
        visit(offset, binding);
        offset += 4;
    }
    static_assert(4 * (1 + STAGE_ROWS + EDITABLE_BINDING_COUNT) == BEST_TIMES_OFFSET);
    for (auto& row : data.best_times) {
        for (auto& time : row) {
            visit(offset, time);
            offset += 4;
        }
    }
}
// The last word ends exactly at SAVE_DATA_BYTES, so encoding never writes past the caller's
// buffer.
static_assert(BEST_TIMES_OFFSET + 4 * STAGE_ROWS * BEST_TIME_SLOTS == SAVE_DATA_BYTES);

void temp_file_name(const char* name, char* temp, size_t size) {
    std::snprintf(temp, size, "%s.new", name);
}

// write may accept only part of the buffer, so the loop resumes after the bytes already written; a
// return of zero or less gives up.
bool write_all(int fd, const uint8_t* bytes, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written <= 0) return false;
        bytes += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Makes the rename itself survive a power loss. A file system that cannot sync
// a directory still keeps the rename atomic, so a failure here is not an error.
void sync_working_directory() {
    const int dir = ::open(".", O_RDONLY | O_DIRECTORY);
    if (dir < 0) return;
    ::fsync(dir);
    ::close(dir);
}

}  // namespace

void encode_save_data(const SaveData& data, uint8_t bytes[SAVE_DATA_BYTES]) {
    visit_words(data, [bytes](int offset, int32_t value) { put_word(bytes + offset, value); });
}

void decode_save_data(const uint8_t bytes[SAVE_DATA_BYTES], SaveData& data) {
    visit_words(data, [bytes](int offset, int32_t& value) { value = get_word(bytes + offset); });
}

void slot_file_name(int slot, char* name, size_t size) {
    std::snprintf(name, size, "save_data%d.dat", slot);
}

// One fread, so got falls short of capacity only when the file is shorter.
bool read_file_head(const char* name, uint8_t* bytes, size_t capacity, size_t& got) {
    FILE* file = std::fopen(name, "rb");
    if (!file) return false;
    got = std::fread(bytes, 1, capacity, file);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return !failed;
}

bool read_slot_file(int slot, SaveData& data) {
    char name[32];
    slot_file_name(slot, name, sizeof name);
    uint8_t bytes[SAVE_DATA_BYTES];
    size_t got = 0;
    // Only the first SAVE_DATA_BYTES are read, which skips the trailer; a shorter file is refused
    // before decoding, so data is left as it was.
    if (!read_file_head(name, bytes, sizeof bytes, got) || got != sizeof bytes) return false;
    decode_save_data(bytes, data);
    return true;
}

// The first word is highest_cleared, at offset 0 of the record.
bool read_slot_word(int slot, int32_t& word) {
    char name[32];
    slot_file_name(slot, name, sizeof name);
    uint8_t bytes[4];
    size_t got = 0;
    if (!read_file_head(name, bytes, sizeof bytes, got) || got != sizeof bytes) return false;
    word = get_word(bytes);
    return true;
}

bool stage_file(const char* name, const uint8_t* bytes, size_t size) {
    char temp[FILE_NAME_SIZE];
    temp_file_name(name, temp, sizeof temp);
    // Only a new regular file of ours: a link planted under the temporary name is
    // removed, never written through.
    ::unlink(temp);
    // O_EXCL makes the open fail if something took the name again after the unlink; the 0666 mode
    // is still reduced by the umask.
    const int fd = ::open(temp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    // The data must reach the disk before the rename, or a crash could leave the new name on an
    // empty or partial file.
    const bool written = write_all(fd, bytes, size) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    // On any failure the partial temporary file is removed; the target has not been touched.
    if (written && closed) return true;
    ::unlink(temp);
    return false;
}

bool commit_file(const char* name) {
    char temp[FILE_NAME_SIZE];
    temp_file_name(name, temp, sizeof temp);
    // rename replaces the target in one step; on failure the temporary file is removed, so the
    // next stage starts fresh.
    if (::rename(temp, name) != 0) {
        ::unlink(temp);
        return false;
    }
    sync_working_directory();
    return true;
}

bool replace_file(const char* name, const uint8_t* bytes, size_t size) {
    return stage_file(name, bytes, size) && commit_file(name);
}

// The file is the 2828 record bytes, then the trailer at bytes 2828 to 2831, 2832 in all.
bool stage_slot_file(int slot, const SaveData& data, int32_t trailer) {
    uint8_t bytes[SLOT_FILE_BYTES];
    encode_save_data(data, bytes);
    put_word(bytes + SAVE_DATA_BYTES, trailer);
    char name[32];
    slot_file_name(slot, name, sizeof name);
    return stage_file(name, bytes, sizeof bytes);
}

bool commit_slot_file(int slot) {
    char name[32];
    slot_file_name(slot, name, sizeof name);
    return commit_file(name);
}

bool write_slot_file(int slot, const SaveData& data, int32_t trailer) {
    return stage_slot_file(slot, data, trailer) && commit_slot_file(slot);
}
