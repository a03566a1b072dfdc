// The save slot files: the progress record as little-endian bytes, and the slot
// files "save_data%d.dat" in the working directory that hold it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/world.h"

constexpr int SAVE_DATA_BYTES = 2828;  // the record
constexpr int SLOT_FILE_BYTES = 2832;  // the record and a four-byte trailer no reader uses

// The record field by field, every value a little-endian signed 32-bit integer.
void encode_save_data(const SaveData& data, uint8_t bytes[SAVE_DATA_BYTES]);
void decode_save_data(const uint8_t bytes[SAVE_DATA_BYTES], SaveData& data);

// "save_data%d.dat" with the slot number.
void slot_file_name(int slot, char* name, size_t size);

// Reads the record from the start of the slot's file. False, with data untouched,
// when the file does not open or is too short to hold a whole record; anything
// past the record is ignored.
bool read_slot_file(int slot, SaveData& data);

// Reads the first word of the slot's file. False, with word untouched, when the
// file does not open or holds fewer than four bytes.
bool read_slot_word(int slot, int32_t& word);

// A save in two steps, so that a crash at any moment leaves either the old or the
// new file whole: stage_slot_file writes the whole new file beside the old one
// and flushes it to disk; commit_slot_file renames it over the old one. Each
// returns false on any failure, leaving the old file as it was.
bool stage_slot_file(int slot, const SaveData& data, int32_t trailer);
bool commit_slot_file(int slot);

// Both steps.
bool write_slot_file(int slot, const SaveData& data, int32_t trailer);

// The same two steps for any small file of the working directory (the temporary
// file is the name with ".new" added), and both at once.
constexpr size_t FILE_NAME_SIZE = 64;
bool stage_file(const char* name, const uint8_t* bytes, size_t size);
bool commit_file(const char* name);
bool replace_file(const char* name, const uint8_t* bytes, size_t size);

// Reads up to capacity bytes from the start of a file, setting got to how many
// there were. False when the file does not open or reading it fails (errno
// then says why).
bool read_file_head(const char* name, uint8_t* bytes, size_t capacity, size_t& got);
