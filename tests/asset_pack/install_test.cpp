// Installing beside a game: missing files are filled in, files of an older pack
// that nobody changed are replaced, and a file a player put there is never touched.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/asset_pack/pack_fixture.h"
#include "tools/asset_pack/manifest.h"
#include "tools/asset_pack/pack.h"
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

TEST(Install, UpgradesOnlyWhatAnOlderPackWroteAndKeepsThePlayersFiles) {
    const std::string game = scratch_folder("upgrade");
    install(game);
    // Pretend an older pack is installed: its own version of 岩.png, a player's
    // own ゲート.png over what the older pack wrote, ヌラリ工房.jpg deleted.
    Manifest old = read_manifest(game + "/" + MANIFEST_NAME);
    old.version = "0-older";
    write_bytes(game + "/Graph/岩.png", "older pack's rock");
    old.checksums["Graph/岩.png"] = sha("older pack's rock");
    write_bytes(game + "/Graph/ゲート.png", "the player's own gate");
    std::filesystem::remove(game + "/Graph/ヌラリ工房.jpg");
    write_bytes(game + "/" + MANIFEST_NAME, manifest_text(old));

    const InstallReport report = install(game);
    EXPECT_EQ(report.replaced, 1);
    EXPECT_EQ(report.added, 1);
    EXPECT_EQ(report.kept, 1);
    EXPECT_EQ(read_bytes(game + "/Graph/岩.png"), fresh_file("Graph/岩.png"));
    EXPECT_EQ(read_bytes(game + "/Graph/ゲート.png"), "the player's own gate");
    EXPECT_EQ(read_bytes(game + "/Graph/ヌラリ工房.jpg"), fresh_file("Graph/ヌラリ工房.jpg"));
    EXPECT_EQ(read_manifest(game + "/" + MANIFEST_NAME).version, pack_version());

    // The player's file stays through later upgrades too.
    Manifest again = read_manifest(game + "/" + MANIFEST_NAME);
    again.version = "0-older";
    write_bytes(game + "/" + MANIFEST_NAME, manifest_text(again));
    install(game);
    EXPECT_EQ(read_bytes(game + "/Graph/ゲート.png"), "the player's own gate");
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
