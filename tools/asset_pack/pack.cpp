// The pack as a whole: every picture of the catalogue, the sounds, the manifest,
// and the installer.
#include "tools/asset_pack/pack.h"

#include <cairo.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>

#include "core/assets.h"
#include "core/world.h"
#include "pack_version.h"
#include "tools/asset_pack/manifest.h"
#include "tools/asset_pack/pack_parts.h"
#include "tools/asset_pack/picture_files.h"
#include "tools/asset_pack/picture_table.h"
#include "tools/asset_pack/sha256.h"
#include "tools/contact_sheet/room_pictures.h"
#include "tools/sound_pack/sound_pack.h"

namespace fs = std::filesystem;

const char* pack_version() {
    return PACK_VERSION;
}

bool write_file(const fs::path& path, const Bytes& bytes, std::string* error) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        *error = "cannot write " + path.string();
        return false;
    }
    return true;
}

namespace {

// Written beside the target and renamed over it, so a reader never sees half a file.
bool write_file_atomically(const fs::path& path, const std::string& text, std::string* error) {
    const fs::path part = path.string() + ".part";
    if (!write_file(part, Bytes(text.begin(), text.end()), error)) return false;
    std::error_code ec;
    fs::rename(part, path, ec);
    if (ec) {
        *error = "cannot replace " + path.string() + ": " + ec.message();
        return false;
    }
    return true;
}

bool write_pictures(const fs::path& dir, Manifest* manifest, std::string* error) {
    for (const std::string& name : pack_picture_names()) {
        cairo_surface_t* surface = render_picture(name);
        if (!surface) {
            *error = "no drawing for " + name;
            return false;
        }
        const Bytes bytes = encode_picture(surface, format_of_name(name));
        cairo_surface_destroy(surface);
        const std::string path = std::string("Graph/") + name;
        if (bytes.empty()) {
            *error = "cannot encode " + path;
            return false;
        }
        if (!write_file(dir / path, bytes, error)) return false;
        manifest->checksums[path] = sha256_hex(bytes.data(), bytes.size());
    }
    return true;
}

// The stage previews show each stage's first room as the game draws it, so they
// are drawn by the game itself from the pictures just written.
bool write_room_previews(const fs::path& dir, Manifest* manifest, std::string* error) {
    // The previews are the only files missing when the game starts to draw them;
    // its report of missing files would only mislead whoever runs the pack.
    std::fflush(stderr);
    const int saved_stderr = dup(STDERR_FILENO);
    const int null_fd = open("/dev/null", O_WRONLY);
    if (null_fd >= 0) dup2(null_fd, STDERR_FILENO);
    const bool started = begin_room_pictures(dir.string());
    std::fflush(stderr);
    if (saved_stderr >= 0) dup2(saved_stderr, STDERR_FILENO);
    for (int fd : {null_fd, saved_stderr}) {
        if (fd >= 0) close(fd);
    }
    if (!started) {
        *error = "the kit could not start to draw the stage previews";
        return false;
    }
    const fs::path previews = dir / "Graph" / "スナップ";
    const bool drawn = write_stage_previews(previews.string(), PREVIEW_FRAME);
    end_room_pictures();
    if (!drawn) {
        *error = "cannot write the stage previews into " + previews.string();
        return false;
    }
    for (int stage = 0; stage < STAGE_COUNT; stage++) {
        const std::string path = "Graph/スナップ/スナップ" + std::to_string(stage) + ".bmp";
        manifest->checksums[path] = sha256_of_file((dir / path).string());
    }
    return true;
}

// The music takes seconds to compose, and its bytes never change, so a process
// composes it once and writes the same bytes into every pack it makes.
std::map<std::string, Bytes> composed_sounds;

// Keeps the nine sound files found in sound_dir.
bool keep_sounds_of(const fs::path& sound_dir) {
    std::map<std::string, Bytes> found;
    for (int i = 0; i < catalogue_file_count(); i++) {
        const AssetFile& file = catalogue_files()[i];
        if (file.family != FAMILY_SOUND) continue;
        std::ifstream in(sound_dir / file.name, std::ios::binary);
        if (!in) return false;
        found[file.name] = Bytes(std::istreambuf_iterator<char>(in), {});
    }
    composed_sounds = found;
    return true;
}

bool compose_sounds(const fs::path& dir, std::string* error) {
    if (!write_sound_pack(dir.string(), error)) return false;
    if (keep_sounds_of(dir)) return true;
    *error = "the sound pack left out a file in " + dir.string();
    return false;
}

bool write_sounds(const fs::path& dir, Manifest* manifest, std::string* error) {
    std::error_code ec;
    fs::create_directories(dir / "Sound", ec);
    if (composed_sounds.empty() && !compose_sounds(dir / "Sound", error)) return false;
    for (const auto& [name, bytes] : composed_sounds) {
        const std::string path = std::string("Sound/") + name;
        if (!write_file(dir / path, bytes, error)) return false;
        manifest->checksums[path] = sha256_hex(bytes.data(), bytes.size());
    }
    return true;
}

}  // namespace

bool reuse_sounds_of_pack(const std::string& dir) {
    return keep_sounds_of(fs::path(dir) / "Sound");
}

namespace {

// Writes the chosen parts into dir, and the pictures also when only the previews
// are chosen: the game draws those from them. The manifest gets the checksum of
// every file written and the version of every part.
bool write_parts(const fs::path& dir, const PartChoice& parts, Manifest* manifest, std::string* error) {
    manifest->version = pack_version();
    for (PackPart part : PACK_PARTS) manifest->part_versions[part_name(part)] = part_version(part);
    if ((parts[PART_PICTURES] || parts[PART_PREVIEWS]) && !write_pictures(dir, manifest, error)) return false;
    if (parts[PART_SOUNDS] && !write_sounds(dir, manifest, error)) return false;
    return !parts[PART_PREVIEWS] || write_room_previews(dir, manifest, error);
}

}  // namespace

bool generate_pack(const std::string& dir, std::string* error) {
    Manifest manifest;
    PartChoice every_part;
    every_part.fill(true);
    if (!write_parts(dir, every_part, &manifest, error)) return false;
    return write_file_atomically(fs::path(dir) / MANIFEST_NAME, manifest_text(manifest), error);
}

namespace {

// A part is out of date when the manifest names another version of it (or
// none, as the manifests of packs before the parts had versions do) or one of
// its files is gone.
PartChoice parts_out_of_date(const fs::path& game, const Manifest& manifest) {
    PartChoice stale;
    for (PackPart part : PACK_PARTS) {
        const auto found = manifest.part_versions.find(part_name(part));
        stale[part] = found == manifest.part_versions.end() || found->second != part_version(part);
    }
    std::error_code ec;
    for (const auto& entry : manifest.checksums) {
        if (!fs::exists(game / entry.first, ec)) stale[part_of_file(entry.first)] = true;
    }
    return stale;
}

// Puts one freshly generated file in place, unless the file there is a player's.
bool place_file(const fs::path& fresh, const fs::path& target, const std::string& new_sum,
                const std::string* old_sum, InstallReport* report, std::string* error) {
    std::error_code ec;
    if (fs::exists(target, ec)) {
        const std::string current = sha256_of_file(target.string());
        if (current == new_sum) return true;
        if (old_sum == nullptr || current != *old_sum) {
            report->kept++;
            report->kept_files.push_back(target.string());
            return true;
        }
        report->replaced++;
    } else {
        report->added++;
    }
    fs::create_directories(target.parent_path(), ec);
    fs::rename(fresh, target, ec);
    if (ec) {
        *error = "cannot place " + target.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace

// Only the parts out of date are generated and installed; the files of the
// others stay as they are. A file is replaced only when its checksum is the one
// the previous manifest recorded for it (it came from an older pack and nobody
// changed it since); a missing file is filled in; anything else stays as it is.
bool install_pack(const std::string& game_dir, InstallReport* report, std::string* error) {
    const fs::path game(game_dir);
    const fs::path manifest_path = game / MANIFEST_NAME;
    const Manifest old = read_manifest(manifest_path.string());
    const PartChoice stale = parts_out_of_date(game, old);
    for (PackPart part : PACK_PARTS) {
        if (stale[part]) report->parts.push_back(part_name(part));
    }
    if (report->parts.empty()) {
        report->up_to_date = true;
        return true;
    }

    std::error_code ec;
    fs::create_directories(game, ec);
    // Generated inside the game folder so that placing a file is a rename.
    std::string scratch_template = (game / ".asset-pack-XXXXXX").string();
    if (!mkdtemp(scratch_template.data())) {
        *error = "cannot make a scratch folder in " + game.string();
        return false;
    }
    const fs::path scratch(scratch_template);
    Manifest fresh;
    bool ok = write_parts(scratch, stale, &fresh, error);
    // The installed manifest: the current parts' entries as they were, the
    // upgraded parts' as generated.
    Manifest installed;
    installed.version = fresh.version;
    installed.part_versions = fresh.part_versions;
    for (const auto& [path, sum] : old.checksums) {
        if (!stale[part_of_file(path)]) installed.checksums[path] = sum;
    }
    for (auto it = fresh.checksums.begin(); ok && it != fresh.checksums.end(); ++it) {
        if (!stale[part_of_file(it->first)]) continue;
        const auto old_entry = old.checksums.find(it->first);
        const std::string* old_sum = old_entry == old.checksums.end() ? nullptr : &old_entry->second;
        ok = place_file(scratch / it->first, game / it->first, it->second, old_sum, report, error);
        installed.checksums[it->first] = it->second;
    }
    if (ok) ok = write_file_atomically(manifest_path, manifest_text(installed), error);
    fs::remove_all(scratch, ec);
    return ok;
}
