// The pack's manifest: its version, its licence, the version of each of its
// parts and the checksum of every file, one line each, so an install can tell
// our files from a player's and which parts are out of date.
#pragma once

#include <map>
#include <string>

constexpr const char* MANIFEST_NAME = "asset-pack.manifest";
constexpr const char* PACK_LICENCE = "our own work, free to share";

struct Manifest {
    std::string version;
    std::map<std::string, std::string> part_versions;  // "pictures" -> its version
    std::map<std::string, std::string> checksums;      // "Graph/name.png" -> SHA-256 hex
};

std::string manifest_text(const Manifest& manifest);
// Reads what it can: lines it does not understand are skipped, so a damaged
// manifest only forgets files (which are then kept, never overwritten).
Manifest parse_manifest(const std::string& text);
// An empty Manifest when the file is missing or unreadable.
Manifest read_manifest(const std::string& path);
