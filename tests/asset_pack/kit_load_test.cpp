// Every file of the generated pack loads through the game's own kit, from the
// folders the game reads, with no slot left empty.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/assets.h"
#include "platform/kit.h"
#include "tests/asset_pack/pack_fixture.h"

namespace {

TEST(KitLoad, EveryFileOfThePackLoadsIntoItsSlot) {
    // The game reads "../Graph/" from its working directory.
    const std::string work = generated_pack() + "/work";
    std::filesystem::create_directories(work);
    const std::string previous = std::filesystem::current_path().string();
    ASSERT_EQ(chdir(work.c_str()), 0);
    kit_select_backend(KIT_OFFSCREEN, CANVAS_NONE);
    ASSERT_EQ(kit_init(), 0);
    for (int i = 0; i < catalogue_file_count(); i++) {
        const AssetFile& file = catalogue_files()[i];
        if (file.family == FAMILY_SOUND) {
            EXPECT_NE(load_sound((std::string(SOUND_DIR) + file.name).c_str()), 0) << file.name;
            continue;
        }
        const std::string path = std::string(GRAPH_DIR) + file.name;
        if (file.family == FAMILY_BURST_CELLS || file.family == FAMILY_GLOW_CELLS) {
            int cells[BURST_CELLS] = {};
            EXPECT_EQ(
                load_image_cells(path.c_str(), BURST_CELLS, 8, 2, BURST_CELL_SIZE, BURST_CELL_SIZE, cells),
                0);
            for (int cell : cells) EXPECT_NE(cell, 0) << file.name;
        } else {
            EXPECT_NE(load_image(path.c_str()), 0) << file.name;
        }
    }
    const KitLoadReport& report = kit_load_report();
    EXPECT_EQ(report.images_missing, 0) << report.first_missing[0];
    EXPECT_EQ(report.sounds_missing, 0) << report.first_missing[0];
    kit_end();
    ASSERT_EQ(chdir(previous.c_str()), 0);
}

}  // namespace
