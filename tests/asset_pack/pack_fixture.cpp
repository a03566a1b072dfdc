/*
 * Gives the suite one shared pack folder and some throwaway folders. generated_pack resolves the
 * pack from the ctest setup step once per process. scratch_folder makes uniquely named temporary
 * folders and records each in one static list for removal at exit. read_bytes and write_bytes move
 * whole files as raw bytes.
 */
#include "tests/asset_pack/pack_fixture.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "tools/asset_pack/pack.h"

namespace {

struct ScratchFolders {
    std::vector<std::string> paths;
    // Runs when statics are destroyed at program exit; the error_code overload keeps a failed
    // removal from throwing at that point.
    ~ScratchFolders() {
        std::error_code ec;
        for (const std::string& path : paths) std::filesystem::remove_all(path, ec);
    }
};

ScratchFolders& scratch_folders() {
    static ScratchFolders folders;
    return folders;
}

}  // namespace

std::string scratch_folder(const char* tag) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string("nuika-") + tag + "-XXXXXX")).string();
    // mkdtemp rewrites the trailing XXXXXX inside the string's own buffer, so the path pushed and
    // returned is the unique one it created.
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a scratch folder";
    scratch_folders().paths.push_back(pattern);
    return pattern;
}

// The pack ctest's setup step generated once for all the suite's processes;
// its sounds also serve every further pack a test builds.
const std::string& generated_pack() {
    static const std::string dir = [] {
        const std::string folder = TEST_PACK_DIR;
        if (!reuse_sounds_of_pack(folder)) ADD_FAILURE() << "no generated pack in " << folder;
        return folder;
    }();
    return dir;
}

// A file that cannot be opened gives an empty string, which the pack tests read as a missing file.
std::string read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_bytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}
