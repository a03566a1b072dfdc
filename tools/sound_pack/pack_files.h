// The files of the sound pack, one by one: for the writer, the tools and the tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sound_pack {

int pack_file_count();
const char* pack_file_name(int index);

// The bytes of file `index`.
bool make_pack_file(int index, std::vector<uint8_t>* bytes, std::string* error);

// Writes beside `path` and renames the file into place, so a failed run never leaves a
// truncated sound where the game would load it.
bool write_pack_file(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error);

}  // namespace sound_pack
