// Writing the whole pack into a folder, and installing it beside a game without
// ever overwriting a file a player put there.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/asset_pack/picture_files.h"

// The version of the whole pack the manifest names: changes whenever one of its
// parts' versions does (see pack_parts.h).
const char* pack_version();

// Writes bytes into path, making its folders. False with a reason on failure.
bool write_file(const std::filesystem::path& path, const Bytes& bytes, std::string* error);

// Writes dir/Graph/..., dir/Sound/... and dir/asset-pack.manifest. The output is
// the same byte for byte on every run. False with a reason when a file could not
// be drawn or written.
bool generate_pack(const std::string& dir, std::string* error);

// Takes the sounds of a pack of this version already written under dir instead of
// composing them again: for tools that build many packs in one run, such as the
// tests. False when dir lacks one of them.
bool reuse_sounds_of_pack(const std::string& dir);

struct InstallReport {
    bool up_to_date = false;         // the manifest already named this version: nothing done
    std::vector<std::string> parts;  // the parts brought up to date, by name
    int added = 0;                   // files that were missing
    int replaced = 0;                // files of an older pack, unchanged since
    int kept = 0;                    // files that differ from every pack we wrote: a player's
    std::vector<std::string> kept_files;
};

// Brings game_dir/Graph and game_dir/Sound up to this pack version, generating
// only the parts whose version changed (see pack.cpp).
bool install_pack(const std::string& game_dir, InstallReport* report, std::string* error);
