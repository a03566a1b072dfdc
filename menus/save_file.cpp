#include "menus/save_file.h"

#include <cstdio>

#include "platform/files.h"

namespace {

constexpr int BEST_TIMES_OFFSET = 428;

void put_word(uint8_t* at, int32_t value) {
    const uint32_t bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; i++) at[i] = static_cast<uint8_t>(bits >> (8 * i));
}

int32_t get_word(const uint8_t* at) {
    uint32_t bits = 0;
    for (int i = 0; i < 4; i++) bits |= static_cast<uint32_t>(at[i]) << (8 * i);
    return static_cast<int32_t>(bits);
}

// Every word of the record with its offset, so that encoding and decoding walk
// the same list.
template <typename Record, typename Visit>
void visit_words(Record& data, Visit visit) {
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
static_assert(BEST_TIMES_OFFSET + 4 * STAGE_ROWS * BEST_TIME_SLOTS == SAVE_DATA_BYTES);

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

bool read_slot_file(int slot, SaveData& data) {
    char name[32];
    slot_file_name(slot, name, sizeof name);
    uint8_t bytes[SAVE_DATA_BYTES];
    if (read_file_head(name, bytes, sizeof bytes) != SAVE_DATA_BYTES) return false;
    decode_save_data(bytes, data);
    return true;
}

bool read_slot_word(int slot, int32_t& word) {
    char name[32];
    slot_file_name(slot, name, sizeof name);
    uint8_t bytes[4];
    if (read_file_head(name, bytes, sizeof bytes) != sizeof bytes) return false;
    word = get_word(bytes);
    return true;
}

SlotFileState slot_file_state(int slot) {
    char name[32];
    slot_file_name(slot, name, sizeof name);
    const int64_t size = regular_file_size(name);
    if (size < 0) return SLOT_FILE_NONE;
    return size < SAVE_DATA_BYTES ? SLOT_FILE_SHORT : SLOT_FILE_WHOLE;
}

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
