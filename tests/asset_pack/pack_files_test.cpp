// The generated pack: every file of the catalogue, in its format, listed in the
// manifest with its checksum; and the same bytes on every run.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/assets.h"
#include "tests/asset_pack/pack_fixture.h"
#include "tools/asset_pack/manifest.h"
#include "tools/asset_pack/pack.h"
#include "tools/asset_pack/sha256.h"

namespace {

// Sounds sit under Sound/ and every other family under Graph/, relative to the pack's root.
std::string pack_path(const AssetFile& file) {
    return std::string(file.family == FAMILY_SOUND ? "Sound/" : "Graph/") + file.name;
}

// What the file's first bytes must be, by its extension.
void expect_format(const std::string& name, const std::string& bytes) {
    // The extension runs from the last dot, so "a.b.png" is checked as ".png".
    const std::string ext = name.substr(name.rfind('.'));
    if (ext == ".png") {
        // 26 bytes reach index 25; after the 8-byte signature, the IHDR chunk's length and type,
        // width, height and bit depth, that byte is the colour type, where 6 means truecolour with
        // alpha.
        ASSERT_GE(bytes.size(), 26u) << name;
        EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n") << name;
        EXPECT_EQ(bytes[25], 6) << name << ": sprites need an alpha channel (RGBA)";
    } else if (ext == ".jpg") {
        EXPECT_EQ(bytes.substr(0, 3), "\xff\xd8\xff") << name;
        EXPECT_EQ(bytes.find("Exif"), std::string::npos) << name << ": no camera metadata";
    } else if (ext == ".bmp") {
        // The 14-byte file header and 40-byte info header make 54 bytes; byte 28 is the info
        // header's bits-per-pixel field.
        ASSERT_GE(bytes.size(), 54u) << name;
        EXPECT_EQ(bytes.substr(0, 2), "BM") << name;
        EXPECT_EQ(static_cast<uint8_t>(bytes[28]), 24) << name << ": 24-bit";
    } else if (ext == ".mp3") {
        // An MP3 starts either with an ID3 tag or directly with a frame, whose sync is eleven set
        // bits: 0xFF, then the top three bits of the next byte.
        const bool tagged = bytes.substr(0, 3) == "ID3";
        const bool frame = bytes.size() > 1 && static_cast<uint8_t>(bytes[0]) == 0xFF &&
                           (static_cast<uint8_t>(bytes[1]) & 0xE0) == 0xE0;
        EXPECT_TRUE(tagged || frame) << name;
    } else if (ext == ".wav") {
        // Bytes 4 to 7 hold the RIFF size, so the form type WAVE is read at offset 8.
        EXPECT_EQ(bytes.substr(0, 4), "RIFF") << name;
        EXPECT_EQ(bytes.substr(8, 4), "WAVE") << name;
    } else {
        // An entry in a format with no check here fails the test.
        ADD_FAILURE() << "unexpected extension " << name;
    }
}

TEST(GeneratedPack, HoldsEveryFileOfTheCatalogueInItsFormat) {
    const std::string& pack = generated_pack();
    for (int i = 0; i < catalogue_file_count(); i++) {
        const AssetFile& file = catalogue_files()[i];
        const std::string bytes = read_bytes(pack + "/" + pack_path(file));
        // ASSERT ends this test at the first missing file instead of checking formats of empty
        // text.
        ASSERT_FALSE(bytes.empty()) << pack_path(file) << " is missing";
        expect_format(file.name, bytes);
    }
}

TEST(GeneratedPack, ManifestListsEveryFileWithItsChecksumVersionAndLicence) {
    const std::string& pack = generated_pack();
    const std::string text = read_bytes(pack + "/" + MANIFEST_NAME);
    EXPECT_NE(text.find("licence: our own work, free to share"), std::string::npos);
    const Manifest manifest = parse_manifest(text);
    EXPECT_EQ(manifest.version, pack_version());

    // Each regular file under the pack, by path relative to it such as "Graph/x.png", skipping
    // every file named like the manifest in any folder; comparing this set with the listed one
    // fails on unlisted files and on listed files absent from disk.
    std::set<std::string> on_disk;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(pack)) {
        if (entry.is_regular_file() && entry.path().filename() != MANIFEST_NAME) {
            on_disk.insert(std::filesystem::relative(entry.path(), pack).string());
        }
    }
    std::set<std::string> listed;
    for (const auto& [path, checksum] : manifest.checksums) {
        listed.insert(path);
        // Each listed checksum is recomputed from the bytes on disk now.
        EXPECT_EQ(sha256_of_file(pack + "/" + path), checksum) << path;
    }
    EXPECT_EQ(listed, on_disk);
}

TEST(GeneratedPack, IsTheSameByteForByteOnEveryRun) {
    // The pictures are drawn afresh; the music's own suite checks that it too
    // comes out the same, so its bytes are reused here.
    const std::string& first = generated_pack();
    // A second pack is generated into a new scratch folder so its output can be set against the
    // shared one.
    const std::string again = scratch_folder("again");
    std::string error;
    ASSERT_TRUE(generate_pack(again, &error)) << error;
    // The manifests hold every file's checksum (checked against the files above).
    EXPECT_EQ(read_bytes(again + "/" + MANIFEST_NAME), read_bytes(first + "/" + MANIFEST_NAME));
}

TEST(GeneratedPack, ReportsAFolderItCannotWriteInsteadOfClaimingSuccess) {
    const std::string blocked = scratch_folder("blocked");
    // A plain file named Graph takes the place of the folder the generator has to create, so
    // creating it fails and the error must name it.
    write_bytes(blocked + "/Graph", "a file where the folder should be");
    std::string error;
    EXPECT_FALSE(generate_pack(blocked, &error));
    EXPECT_NE(error.find("Graph"), std::string::npos) << error;
}

}  // namespace
