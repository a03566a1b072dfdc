// Installing beside a game: missing files are filled in, files of an older pack
// that nobody changed are replaced, a file a player put there is never touched,
// and only the parts whose version changed are made again.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "tests/asset_pack/pack_fixture.h"
#include "tools/asset_pack/manifest.h"
#include "tools/asset_pack/pack.h"
#include "tools/asset_pack/pack_parts.h"
#include "tools/asset_pack/sha256.h"

namespace {

std::string sha(const std::string& text) {
    return sha256_hex(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

InstallReport install(const std::string& game) {
    generated_pack();  // its sounds spare the installer composing them again
    InstallReport report;
    std::string error;
    EXPECT_TRUE(install_pack(game, &report, &error)) << error;
    return report;
}

std::string fresh_file(const std::string& path) {
    return read_bytes(generated_pack() + "/" + path);
}

TEST(Install, FillsAnEmptyGameFolderAndThenHasNothingToDo) {
    const std::string game = scratch_folder("game");
    const InstallReport first = install(game);
    EXPECT_FALSE(first.up_to_date);
    EXPECT_EQ(first.kept, 0);
    EXPECT_EQ(first.replaced, 0);
    EXPECT_EQ(read_bytes(game + "/" + MANIFEST_NAME), read_bytes(generated_pack() + "/" + MANIFEST_NAME));
    EXPECT_EQ(read_bytes(game + "/Graph/vu.png"), fresh_file("Graph/vu.png"));
    EXPECT_EQ(first.added, static_cast<int>(read_manifest(game + "/" + MANIFEST_NAME).checksums.size()));

    EXPECT_TRUE(install(game).up_to_date);
    // No scratch folder or half-written file is left behind.
    for (const auto& entry : std::filesystem::directory_iterator(game)) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "Graph" || name == "Sound" || name == MANIFEST_NAME) << name;
    }
}

TEST(Install, UpgradesYesterdaysFolderKeepingThePlayersFiles) {
    const std::string game = scratch_folder("upgrade");
    install(game);
    // A game folder from before the parts had versions: one version for the whole
    // pack, an older rock of that pack's own, a player's own ゲート.png over
    // what it wrote, ヌラリ工房.jpg deleted.
    Manifest old = read_manifest(game + "/" + MANIFEST_NAME);
    old.version = "1-0123456789abcdef";
    old.part_versions.clear();
    write_bytes(game + "/Graph/岩.png", "older pack's rock");
    old.checksums["Graph/岩.png"] = sha("older pack's rock");
    write_bytes(game + "/Graph/ゲート.png", "the player's own gate");
    std::filesystem::remove(game + "/Graph/ヌラリ工房.jpg");
    write_bytes(game + "/" + MANIFEST_NAME, manifest_text(old));

    const InstallReport report = install(game);
    EXPECT_EQ(report.parts, (std::vector<std::string>{"pictures", "sounds", "previews"}));
    EXPECT_EQ(report.replaced, 1);
    EXPECT_EQ(report.added, 1);
    EXPECT_EQ(report.kept, 1);
    EXPECT_EQ(read_bytes(game + "/Graph/岩.png"), fresh_file("Graph/岩.png"));
    EXPECT_EQ(read_bytes(game + "/Graph/ゲート.png"), "the player's own gate");
    EXPECT_EQ(read_bytes(game + "/Graph/ヌラリ工房.jpg"), fresh_file("Graph/ヌラリ工房.jpg"));
    EXPECT_EQ(read_bytes(game + "/" + MANIFEST_NAME), read_bytes(generated_pack() + "/" + MANIFEST_NAME));
    EXPECT_TRUE(install(game).up_to_date);

    // The player's file stays through later upgrades too.
    Manifest again = read_manifest(game + "/" + MANIFEST_NAME);
    again.part_versions["pictures"] = "1-older";
    write_bytes(game + "/" + MANIFEST_NAME, manifest_text(again));
    EXPECT_EQ(install(game).parts, std::vector<std::string>{"pictures"});
    EXPECT_EQ(read_bytes(game + "/Graph/ゲート.png"), "the player's own gate");
}

TEST(Install, AnUpgradeOfOnePartLeavesTheOtherPartsFilesUntouched) {
    const std::string game = scratch_folder("one-part");
    install(game);
    // Only the previews are older. The picture and the sound below differ from
    // this pack's, as an older pack's would, yet their parts are current: an
    // install that made them again would replace them.
    Manifest old = read_manifest(game + "/" + MANIFEST_NAME);
    old.part_versions["previews"] = "1-older";
    const struct {
        const char* path;
        const char* bytes;
    } files[] = {
        {"Graph/スナップ/スナップ3.bmp", "older preview"},
        {"Graph/vu.png", "older heroine"},
        {"Sound/空中終了.mp3", "older music"},
    };
    for (const auto& file : files) {
        write_bytes(game + "/" + file.path, file.bytes);
        old.checksums[file.path] = sha(file.bytes);
    }
    write_bytes(game + "/" + MANIFEST_NAME, manifest_text(old));

    const InstallReport report = install(game);
    EXPECT_EQ(report.parts, std::vector<std::string>{"previews"});
    EXPECT_EQ(report.replaced, 1);
    EXPECT_EQ(report.added + report.kept, 0);
    EXPECT_EQ(read_bytes(game + "/Graph/スナップ/スナップ3.bmp"), fresh_file("Graph/スナップ/スナップ3.bmp"));
    EXPECT_EQ(read_bytes(game + "/Graph/vu.png"), "older heroine");
    EXPECT_EQ(read_bytes(game + "/Sound/空中終了.mp3"), "older music");
    const Manifest now = read_manifest(game + "/" + MANIFEST_NAME);
    EXPECT_EQ(now.part_versions.at("previews"), part_version(PART_PREVIEWS));
    // Still recorded as the older pack's, so their parts' next upgrade replaces them.
    EXPECT_EQ(now.checksums.at("Graph/vu.png"), sha("older heroine"));
    EXPECT_EQ(now.checksums.at("Sound/空中終了.mp3"), sha("older music"));
}

TEST(Install, ItsManifestStaysReadableByYesterdaysInstaller) {
    // Yesterday's installer took the one line starting "version: " and every
    // "<sha256>  <path>" line and skipped the rest: the part lines are neither.
    const std::string text = read_bytes(generated_pack() + "/" + MANIFEST_NAME);
    std::istringstream lines(text);
    size_t version_lines = 0, checksum_lines = 0, part_lines = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("version: ", 0) == 0) {
            version_lines++;
            EXPECT_EQ(line, std::string("version: ") + pack_version());
        } else if (line.size() > 66 && line.compare(64, 2, "  ") == 0) {
            checksum_lines++;
        } else if (line.find(" version: ") != std::string::npos) {
            part_lines++;
        }
    }
    EXPECT_EQ(version_lines, 1u);
    EXPECT_EQ(checksum_lines, parse_manifest(text).checksums.size());
    EXPECT_EQ(part_lines, static_cast<size_t>(PART_COUNT));
}

TEST(Install, NeverOverwritesFilesFoundWithoutAnyManifest) {
    // The original pictures copied in by hand, before any pack was installed.
    const std::string game = scratch_folder("originals");
    std::filesystem::create_directories(game + "/Graph");
    write_bytes(game + "/Graph/vu.png", "an original picture");
    const InstallReport report = install(game);
    EXPECT_EQ(report.kept, 1);
    EXPECT_EQ(read_bytes(game + "/Graph/vu.png"), "an original picture");
    EXPECT_EQ(read_bytes(game + "/Graph/vu2.png"), fresh_file("Graph/vu2.png"));
}

TEST(Install, RestoresADeletedFileEvenWhenTheVersionIsCurrent) {
    const std::string game = scratch_folder("deleted");
    install(game);
    std::filesystem::remove(game + "/Graph/スナップ/スナップ7.bmp");
    const InstallReport report = install(game);
    EXPECT_FALSE(report.up_to_date);
    EXPECT_EQ(report.added, 1);
    EXPECT_EQ(read_bytes(game + "/Graph/スナップ/スナップ7.bmp"), fresh_file("Graph/スナップ/スナップ7.bmp"));
}

}  // namespace
