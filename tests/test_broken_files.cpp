// Broken and unwritable files: pictures cut short or empty stay absent without
// harm, and screenshots into a folder that cannot take them fail silently
// while the game goes on.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/frame.h"
#include "platform/kit.h"
#include "core/world.h"
#include "tests/fresh_game.h"
#include "tests/temp_dir.h"

namespace {

// Reads the file's bytes in binary mode; a file that cannot be opened gives an empty string
// instead of failing.
std::string read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Binary mode keeps the bytes exactly as given, and an empty string still leaves an empty file
// behind, which the zero.png case needs.
void write_all(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Each test draws into the offscreen backend from a cleared screen, so saved screenshots start
// from a known picture; TearDown selects the offscreen backend again with CANVAS_NONE, so no
// drawing carries over into later tests.
class BrokenPictures : public FreshGame {
   protected:
    void SetUp() override {
        FreshGame::SetUp();
        kit_select_backend(KIT_OFFSCREEN, CANVAS_DRAW);
        clear_screen();
    }
    void TearDown() override { kit_select_backend(KIT_OFFSCREEN, CANVAS_NONE); }
    // All files go inside the fixture's temporary folder, so they last only as long as the test.
    std::string file(const char* name) const { return dir.path() + "/" + name; }

    TempWorkDir dir;
};

// The start of a JPEG: its markers say JPEG, its picture data never comes.
const std::string JPEG_HEAD(
    "\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xFF\xDB\x00\x43\x00", 25);

}  // namespace

TEST_F(BrokenPictures, PicturesCutShortOrEmptyAreDrawnWithoutHarmAndTheKitGoesOn) {
    draw_rect(10, 10, 300, 200, make_colour(200, 40, 40), 1);
    ASSERT_EQ(save_screen_png(file("whole.png").c_str()), 0);
    ASSERT_EQ(save_screen_bmp(0, 0, 640, 480, file("whole.bmp").c_str()), 0);
    const std::string png = read_all(file("whole.png"));
    const std::string bmp = read_all(file("whole.bmp"));
    // Half files keep their headers but lose the rest of the data; 40 bytes of a PNG hold its
    // 8-byte signature and the whole 25-byte IHDR chunk, so head.png states a size but has no
    // pixel data at all.
    write_all(file("half.png"), png.substr(0, png.size() / 2));
    write_all(file("head.png"), png.substr(0, 40));
    write_all(file("half.bmp"), bmp.substr(0, bmp.size() / 2));
    write_all(file("head.bmp"), bmp.substr(0, 60));
    write_all(file("head.jpg"), JPEG_HEAD);
    write_all(file("zero.png"), "");

    const char* names[] = {"half.png", "head.png", "half.bmp", "head.bmp", "head.jpg", "zero.png"};
    clear_screen();
    for (const char* name : names) {
        const int picture = load_image(file(name).c_str());
        // Only the empty file must give handle 0; the cut files may still load to a handle, and
        // the test only asks that using that handle does no harm.
        if (std::string(name) == "zero.png") {
            EXPECT_EQ(picture, 0);
        }
        // Zeroed so that any cell the loader leaves unfilled is drawn as handle 0 rather than as
        // stack garbage.
        int cells[4] = {};
        load_image_cells(file(name).c_str(), 4, 2, 2, 8, 8, cells);
        // Every handle, including 0 and those from failed loads, goes through plain, rotated and
        // quad drawing.
        for (int handle : {picture, cells[0], cells[3]}) {
            draw_image(5, 5, handle, 1);
            draw_image_rotated(320, 240, 2.0, 0.5, handle, 0, 1);
            draw_image_quad(0, 0, 600, 10, 620, 470, 10, 460, handle, 1);
        }
    }
    // A picture cut at its head has nothing to show.
    ASSERT_EQ(save_screen_png(file("after.png").c_str()), 0);
    // black.png records the cleared screen; the head-only pictures drawn afterwards must leave the
    // screen byte-for-byte the same.
    clear_screen();
    ASSERT_EQ(save_screen_png(file("black.png").c_str()), 0);
    const int head_only[] = {load_image(file("head.png").c_str()), load_image(file("head.jpg").c_str())};
    for (int handle : head_only) draw_image(0, 0, handle, 0);
    ASSERT_EQ(save_screen_png(file("heads.png").c_str()), 0);
    EXPECT_EQ(read_all(file("heads.png")), read_all(file("black.png")));
}

// Starts at the title scene and moves the working directory into a fresh subfolder of the
// temporary folder; if the move fails, the ASSERT stops SetUp before any key is pressed.
class UnwritableScreenshots : public FreshGame {
   protected:
    TempWorkDir dir;
    // Declared after dir, so dir already exists when this initialiser calls dir.path().
    std::string folder = dir.path() + "/スクリーンショット";

    void SetUp() override {
        FreshGame::SetUp();
        world.scene = SCENE_TITLE;
        std::filesystem::create_directory(dir.path() + "/nuika");
        ASSERT_EQ(chdir((dir.path() + "/nuika").c_str()), 0);
    }

    // Presses W for a frame and plays on; returns what reached standard output.
    std::string press_snapshot_and_play_on() {
        // Capture starts before W is held, so anything printed by the screenshot attempt or the
        // frames after it ends up in the returned string; each run_frame must return true for the
        // game to count as going on.
        testing::internal::CaptureStdout();
        hold_keys({KEY_W});
        EXPECT_TRUE(run_frame(PACE_NONE));
        release_all_keys();
        for (int frame = 0; frame < 3; frame++) EXPECT_TRUE(run_frame(PACE_NONE));
        return testing::internal::GetCapturedStdout();
    }
};

TEST_F(UnwritableScreenshots, AReadOnlyFolderTakesNothingAndNothingIsReported) {
    std::filesystem::create_directory(folder);
    // The folder exists but cannot be written to, so the test checks the write failure itself and
    // not a missing folder.
    chmod(folder.c_str(), 0555);
    dir.make_read_only();  // also drops root's right to write anywhere
    EXPECT_EQ(press_snapshot_and_play_on(), "");
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_EQ(world.scene, SCENE_TITLE);
}

TEST_F(UnwritableScreenshots, AMissingFolderIsNotCreatedAndNothingIsReported) {
    // With no folder made beforehand, the screenshot must neither create it nor print anything.
    EXPECT_EQ(press_snapshot_and_play_on(), "");
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_EQ(world.scene, SCENE_TITLE);
}
