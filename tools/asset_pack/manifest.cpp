// Manifest lines: "version: V", "licence: L", "<part> version: V" per part, then
// "<sha256>  <path>" per file. Installers from before the parts had versions
// read the first and the last kind and skip the part lines.
#include "tools/asset_pack/manifest.h"

#include <fstream>
#include <sstream>

namespace {

bool is_checksum(const std::string& s) {
    if (s.size() != 64) return false;
    for (char c : s) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

}  // namespace

std::string manifest_text(const Manifest& manifest) {
    std::string out = "# ヌイカ default asset pack\n";
    out += "version: " + manifest.version + "\n";
    out += std::string("licence: ") + PACK_LICENCE + "\n";
    for (const auto& [part, version] : manifest.part_versions) out += part + " version: " + version + "\n";
    for (const auto& [path, checksum] : manifest.checksums) out += checksum + "  " + path + "\n";
    return out;
}

Manifest parse_manifest(const std::string& text) {
    Manifest manifest;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t part_end = line.find(" version: ");
        if (line.rfind("version: ", 0) == 0) {
            manifest.version = line.substr(9);
        } else if (part_end != std::string::npos && part_end > 0 && line.find(' ') == part_end) {
            manifest.part_versions[line.substr(0, part_end)] = line.substr(part_end + 10);
        } else if (line.size() > 66 && is_checksum(line.substr(0, 64)) && line.compare(64, 2, "  ") == 0) {
            manifest.checksums[line.substr(66)] = line.substr(0, 64);
        }
    }
    return manifest;
}

Manifest read_manifest(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    return parse_manifest(text.str());
}
