// The catalogue's slot layout, and loading it: files shared by several slots get
// a handle of their own in each, and missing files are reported.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "app/startup.h"
#include "core/assets.h"
#include "tests/fresh_game.h"
#include "tests/temp_dir.h"

namespace {

using AssetCatalogue = FreshGame;

// A red 1 x 1 PNG.
constexpr unsigned char TINY_PNG[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00,
    0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x00, 0x05, 0x00, 0x01, 0xff,
    0x89, 0x99, 0x3d, 0x1d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// Scans every catalogue entry and collects the slot of each one whose file name equals name
// exactly, as "family:row:slot" strings in the same format slot() builds, so the sets compare
// directly; a name not in the catalogue gives an empty set.
std::set<std::string> slots_of(const char* name) {
    std::set<std::string> slots;
    for (int i = 0; i < catalogue_file_count(); i++) {
        const AssetFile& f = catalogue_files()[i];
        if (std::string(f.name) == name) {
            slots.insert(std::to_string(f.family) + ":" + std::to_string(f.row) + ":" + std::to_string(f.slot));
        }
    }
    return slots;
}

// Builds the same key as slots_of for an expected slot, e.g. row 1, index 0 of FAMILY_SHOT becomes
// the family's number followed by ":1:0".
std::string slot(AssetFamily family, int row, int index) {
    return std::to_string(family) + ":" + std::to_string(row) + ":" + std::to_string(index);
}

// Set equality requires exactly these slots: a third slot naming the same file, or one slot
// missing, fails the check; ハグルマン.png spans two families.
TEST_F(AssetCatalogue, FilesSharedBySeveralSlotsAreListedForEach) {
    EXPECT_EQ(slots_of("ペジョン.png"), (std::set<std::string>{slot(FAMILY_ENEMY, 82, 0), slot(FAMILY_ENEMY, 82, 2)}));
    EXPECT_EQ(slots_of("ガン.png"), (std::set<std::string>{slot(FAMILY_SHOT, 0, 0), slot(FAMILY_SHOT, 1, 0)}));
    EXPECT_EQ(slots_of("ホウ3.png"), (std::set<std::string>{slot(FAMILY_SHOT, 4, 2), slot(FAMILY_SHOT, 7, 2)}));
    EXPECT_EQ(slots_of("リタルホウ.png"), (std::set<std::string>{slot(FAMILY_SHOT, 2, 0), slot(FAMILY_SHOT, 5, 0)}));
    EXPECT_EQ(slots_of("カエン.png"), (std::set<std::string>{slot(FAMILY_SHOT, 11, 0), slot(FAMILY_SHOT, 15, 0)}));
    EXPECT_EQ(slots_of("ハグルマン.png"),
              (std::set<std::string>{slot(FAMILY_ENEMY, 15, 0), slot(FAMILY_SHOT, 46, 0)}));
}

// The expected indices differ by family: vu4.png sits at index 3, while 岩12.png and 背景12.jpg sit
// at 12 and their unnumbered names at 1.
TEST_F(AssetCatalogue, NumberedFramesFillTheFollowingSlots) {
    EXPECT_EQ(slots_of("vu4.png"), std::set<std::string>{slot(FAMILY_HEROINE, 0, 3)});
    EXPECT_EQ(slots_of("クリア9.png"), std::set<std::string>{slot(FAMILY_HEROINE, 4, 8)});
    EXPECT_EQ(slots_of("vu死雷5.png"), std::set<std::string>{slot(FAMILY_HEROINE, 11, 4)});
    EXPECT_EQ(slots_of("岩.png"), std::set<std::string>{slot(FAMILY_GIMMICK, 0, 1)});
    EXPECT_EQ(slots_of("岩12.png"), std::set<std::string>{slot(FAMILY_GIMMICK, 0, 12)});
    EXPECT_EQ(slots_of("ゲート2.png"), std::set<std::string>{slot(FAMILY_GIMMICK, 3, GATE_CLOSED_SLOT)});
    EXPECT_EQ(slots_of("ヨタサク1.png"), std::set<std::string>{slot(FAMILY_ENEMY, 93, 5)});
    EXPECT_EQ(slots_of("背景.jpg"), std::set<std::string>{slot(FAMILY_BACKGROUND, 0, 1)});
    EXPECT_EQ(slots_of("背景12.jpg"), std::set<std::string>{slot(FAMILY_BACKGROUND, 0, 12)});
    EXPECT_EQ(slots_of("スナップ/スナップ51.bmp"), std::set<std::string>{slot(FAMILY_PREVIEW, 0, 51)});
    EXPECT_EQ(slots_of("フダオチバ.png"), std::set<std::string>{slot(FAMILY_NUIKA, NUIKA_ROCK, card_slot(NUIKA_ROCK))});
    EXPECT_EQ(slots_of("フダスウジ.png"), std::set<std::string>{slot(FAMILY_NUIKA, NUIKA_SUUJI, card_slot(NUIKA_SUUJI))});
}

// The TempWorkDir member is built before SetUp runs, so the folders below are made inside a fresh
// directory for each test, and its destructor returns to the starting directory even though SetUp
// changes it.
class LoadingAssets : public FreshGame {
   protected:
    TempWorkDir dir;

    void SetUp() override {
        FreshGame::SetUp();
        std::filesystem::create_directories(dir.path() + "/Graph");
        std::filesystem::create_directories(dir.path() + "/Sound");
        std::filesystem::create_directories(dir.path() + "/nuika");
        // Only these three images exist; every other catalogue file, and every sound, is missing
        // when loading runs.
        for (const char* name : {"ペジョン.png", "ガン.png", "ハグルマン.png"}) {
            std::ofstream(dir.path() + "/Graph/" + name, std::ios::binary)
                .write(reinterpret_cast<const char*>(TINY_PNG), sizeof TINY_PNG);
        }
        // A fatal failure here ends SetUp, and the test body is then not run.
        ASSERT_EQ(chdir((dir.path() + "/nuika").c_str()), 0);
    }

    // Clears the handles so images loaded here do not carry into later tests.
    void TearDown() override { images = {}; }
};

TEST_F(LoadingAssets, EachSlotOfASharedFileHoldsItsOwnHandle) {
    // Set beforehand so the check below shows that loading resets the save to -1.
    world.save.highest_cleared = 7;
    // Captures stderr around load_assets only, so the report holds just what loading printed.
    testing::internal::CaptureStderr();
    load_assets();
    const std::string report = testing::internal::GetCapturedStderr();

    const int32_t pejon0 = images.enemy_images[BOSS_PEJON][0];
    const int32_t pejon2 = images.enemy_images[BOSS_PEJON][2];
    EXPECT_NE(pejon0, 0);
    EXPECT_NE(pejon2, 0);
    // Both handles are nonzero and different: the shared file was loaded once for each slot.
    EXPECT_NE(pejon0, pejon2);
    EXPECT_NE(images.shot_images[0][0], images.shot_images[1][0]);
    EXPECT_NE(images.enemy_images[ENEMY_HAGURUMAN][0], images.shot_images[46][0]);
    EXPECT_EQ(images.enemy_images[BOSS_PEJON][1], 0);  // "ペジョン2.png" is missing

    EXPECT_EQ(world.save.highest_cleared, -1);
    EXPECT_EQ(world.bindings[BUTTON_JUMP], PAD_BUTTON_2);
    // One line names how much is missing, so a misplaced folder is easy to spot.
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report;
    EXPECT_NE(report.find("sounds missing"), std::string::npos) << report;
}

}  // namespace
