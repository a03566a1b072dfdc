// A game folder turned against the player: links, FIFOs, folders and huge files
// planted where the game reads and writes, pictures whose headers claim
// millions of pixels, and save slots with content play never produces. The
// game writes nothing outside its folder, never hangs, never aborts, and tells
// the player on screen when a file could not be written or loaded.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/frame.h"
#include "app/scenes.h"
#include "core/input.h"
#include "core/scene_reset.h"
#include "core/screen_notice.h"
#include "menus/save_file.h"
#include "menus/save_slots.h"
#include "menus/stage_select.h"
#include "play/story_files.h"
#include "tests/fresh_game.h"
#include "tests/temp_dir.h"

namespace fs = std::filesystem;

namespace {

constexpr unsigned WATCHDOG_SECONDS = 30;  // a hang ends the test run loudly
const std::string OUTSIDE_TEXT = "the player's own file, outside the game folder\n";

enum Plant { SYMLINK, HARD_LINK, DANGLING_LINK, FIFO, FOLDER, LINK_TO_DEV_ZERO, SPARSE_64_GIB };
const char* plant_name(Plant plant) {
    constexpr const char* NAMES[] = {"symlink",   "hard link",         "dangling link",     "FIFO",
                                     "directory", "link to /dev/zero", "sparse 64 GiB file"};
    return NAMES[plant];
}

void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The game folder holds run/ (the working directory), Graph/, Sound/ and
// スクリーンショット/; outside/ stands for the rest of the player's files.
class HostileFolder : public FreshGame {
   protected:
    TempWorkDir dir;
    std::string game = dir.path() + "/game";
    std::string outside = dir.path() + "/outside";

    void SetUp() override {
        FreshGame::SetUp();
        alarm(WATCHDOG_SECONDS);
        for (const char* folder : {"/run", "/Graph", "/Sound", "/スクリーンショット"}) {
            fs::create_directories(game + folder);
        }
        fs::create_directories(outside);
        write_file(outside + "/target.txt", OUTSIDE_TEXT);
        ASSERT_EQ(chdir((game + "/run").c_str()), 0);
        reset_scene();
    }
    void TearDown() override { alarm(0); }

    // Puts plant at path (relative to the working directory).
    void plant(Plant kind, const std::string& path) const {
        const std::string target = outside + "/target.txt";
        switch (kind) {
            case SYMLINK: fs::create_symlink(target, path); break;
            case HARD_LINK: fs::create_hard_link(target, path); break;
            case DANGLING_LINK: fs::create_symlink(outside + "/made_by_the_game", path); break;
            case FIFO: ASSERT_EQ(mkfifo(path.c_str(), 0666), 0); break;
            case FOLDER: fs::create_directory(path); break;
            case LINK_TO_DEV_ZERO: fs::create_symlink("/dev/zero", path); break;
            case SPARSE_64_GIB: {
                write_file(path, "");
                fs::resize_file(path, uintmax_t{64} << 30);
                break;
            }
        }
    }

    // Nothing outside the game folder changed, and nothing new appeared there.
    void expect_outside_untouched() const {
        EXPECT_EQ(read_file(outside + "/target.txt"), OUTSIDE_TEXT);
        EXPECT_FALSE(fs::exists(fs::symlink_status(outside + "/made_by_the_game")));
        EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 1);
    }

    static bool is_plain_file(const std::string& path, uintmax_t size) {
        const fs::file_status status = fs::symlink_status(path);
        return fs::is_regular_file(status) && fs::file_size(path) == size && fs::hard_link_count(path) == 1;
    }

    // The text of the notice drawn this frame, or "".
    static std::string notice_drawn() {
        KitLog log;
        draw_notice();
        const auto texts = log.of("draw_text_format");
        return texts.empty() ? "" : texts[0];
    }

    // A frame with W down, then one with it up.
    static void press_snapshot_key() {
        hold_keys({KEY_W});
        run_frame(PACE_NONE);
        release_all_keys();
        run_frame(PACE_NONE);
    }
};

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// ---- Files planted where the game writes ------------------------------------------

TEST_F(HostileFolder, LinksFifosAndFoldersPlantedWhereTheGameWritesNeverRedirectAWrite) {
    struct Case {
        const char* name;  // where the plant goes
        Plant plant;
        bool written;  // the save, story file or screenshot still succeeds
    };
    const std::string slot = "save_data0.dat";
    const std::string staged = "save_data0.dat.new";
    const std::string story = "2ペジョン.txt";
    const std::string snap = "../スクリーンショット/スナップ0.bmp";
    const Case cases[] = {
        {"save_data0.dat", SYMLINK, true},
        {"save_data0.dat", HARD_LINK, true},
        {"save_data0.dat", DANGLING_LINK, true},
        {"save_data0.dat", FIFO, true},
        {"save_data0.dat", FOLDER, false},
        {"save_data0.dat.new", SYMLINK, true},
        {"save_data0.dat.new", HARD_LINK, true},
        {"save_data0.dat.new", DANGLING_LINK, true},
        {"save_data0.dat.new", FIFO, true},
        {"save_data0.dat.new", FOLDER, false},
        {"2ペジョン.txt", SYMLINK, true},
        {"2ペジョン.txt", HARD_LINK, true},
        {"2ペジョン.txt", DANGLING_LINK, true},
        {"2ペジョン.txt", FIFO, true},
        {"2ペジョン.txt", FOLDER, false},
        {"2ペジョン.txt.new", DANGLING_LINK, true},
        {"../スクリーンショット/スナップ0.bmp", SYMLINK, true},
        {"../スクリーンショット/スナップ0.bmp", HARD_LINK, true},
        {"../スクリーンショット/スナップ0.bmp", DANGLING_LINK, true},
        {"../スクリーンショット/スナップ0.bmp", FIFO, true},
        {"../スクリーンショット/スナップ0.bmp", FOLDER, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " as a " + plant_name(c.plant));
        for (const std::string& name : {slot, staged, story, story + ".new", snap}) fs::remove_all(name);
        fs::remove_all("../スクリーンショット/スナップ1.bmp");
        plant(c.plant, c.name);
        clear_notice();
        testing::internal::CaptureStdout();

        const std::string name = c.name;
        std::string notice;
        if (name.rfind(slot, 0) == 0) {
            press_on(SCENE_SAVE, 0, {KEY_X});
            EXPECT_EQ(is_plain_file(slot, SLOT_FILE_BYTES), c.written);
            notice = "セーブできませんでした";
        } else if (name.rfind(story, 0) == 0) {
            world.selected_stage = 3;
            write_story_file();
            EXPECT_EQ(is_plain_file(story, 1009), c.written);
            notice = "テキストを書き出せませんでした";
        } else {
            // The taken name is passed over and the next number written.
            world.scene = SCENE_TITLE;
            press_snapshot_key();
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status("../スクリーンショット/スナップ1.bmp")));
        }
        const std::string out = testing::internal::GetCapturedStdout();
        for (const std::string& leftover : {staged, story + ".new"}) {
            // Only a planted folder outlives a write beside it.
            if (leftover != name || c.plant != FOLDER) {
                EXPECT_FALSE(fs::exists(fs::symlink_status(leftover)));
            }
        }
        expect_outside_untouched();
        if (c.written) {
            EXPECT_EQ(notice_drawn(), "");
            EXPECT_EQ(out, "");
        } else {
            EXPECT_TRUE(contains(notice_drawn(), notice)) << notice_drawn();
            EXPECT_NE(out, "");  // the standard-output line stays as well
        }
    }
}

TEST_F(HostileFolder, AScreenshotThatCannotBeWrittenIsReportedOnScreenAndUsesUpNoNumber) {
    fs::remove("../スクリーンショット");
    write_file("../スクリーンショット", "a file where the folder should be");
    world.scene = SCENE_TITLE;
    press_snapshot_key();
    EXPECT_TRUE(contains(notice_drawn(), "スクリーンショットを保存できませんでした"));

    // With the folder back, number 0 is the one written.
    fs::remove("../スクリーンショット");
    fs::create_directory("../スクリーンショット");
    clear_notice();
    press_snapshot_key();
    EXPECT_TRUE(fs::is_regular_file("../スクリーンショット/スナップ0.bmp"));
    EXPECT_EQ(notice_drawn(), "");
}

TEST_F(HostileFolder, WritesCutShortByAFullDiskLeaveNoPartOfAFileAndAreReported) {
    press_on(SCENE_SAVE, 0, {KEY_X});
    const std::string old_slot = read_file("save_data0.dat");
    // Files may grow to 100 bytes: every write of the game fails part way.
    rlimit limit = {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit full = {100, limit.rlim_max};
    const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);

    testing::internal::CaptureStdout();
    world.save.highest_cleared = 40;
    press_on(SCENE_SAVE, 0, {KEY_X});
    const std::string save_notice = notice_drawn();
    world.selected_stage = 3;
    write_story_file();
    const std::string story_notice = notice_drawn();
    world.scene = SCENE_TITLE;
    press_snapshot_key();
    const std::string snapshot_notice = notice_drawn();
    const std::string out = testing::internal::GetCapturedStdout();

    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous_handler);
    EXPECT_TRUE(contains(save_notice, "セーブできませんでした"));
    EXPECT_TRUE(contains(story_notice, "テキストを書き出せませんでした"));
    EXPECT_TRUE(contains(snapshot_notice, "スクリーンショットを保存できませんでした"));
    EXPECT_EQ(out, "ファイルオープンエラー\nもう一度セーブしてください\nテキスト出力ミス\n");
    EXPECT_EQ(read_file("save_data0.dat"), old_slot);
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
    EXPECT_TRUE(fs::is_empty("../スクリーンショット"));
    // The number the failed screenshot would have had is the next one written.
    press_snapshot_key();
    EXPECT_TRUE(fs::is_regular_file("../スクリーンショット/スナップ0.bmp"));
}

// ---- Files planted where the game reads ---------------------------------------------

TEST_F(HostileFolder, FifosDevicesFoldersAndHugeFilesWhereTheGameReadsAreMissingAtOnce) {
    const Plant plants[] = {SYMLINK, FIFO, FOLDER, LINK_TO_DEV_ZERO, SPARSE_64_GIB};
    for (Plant kind : plants) {
        SCOPED_TRACE(plant_name(kind));
        for (const char* name :
             {"../Graph/vu.png", "../Sound/声.wav", "../Sound/空中終了.mp3", "save_data1.dat"}) {
            fs::remove_all(name);
            plant(kind, name);
        }
        EXPECT_EQ(load_image("../Graph/vu.png"), 0);
        int cells[4] = {};
        EXPECT_EQ(load_image_cells("../Graph/vu.png", 4, 2, 2, 8, 8, cells), -1);
        EXPECT_EQ(load_sound("../Sound/声.wav"), 0);
        EXPECT_EQ(load_sound("../Sound/空中終了.mp3"), 0);

        // A slot that is no file, or too short a one, keeps its date and is not
        // loaded. (A huge sparse slot is a regular file whose record is zeros.)
        if (kind == SPARSE_64_GIB) continue;
        world.slot_summaries[1] = {3, 2, 0};
        read_slot_summaries();
        EXPECT_EQ(world.slot_summaries[1].month, 3);
        clear_notice();
        testing::internal::CaptureStdout();
        press_on(SCENE_LOAD, 1, {KEY_X});
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "ファイルオープンエラー\nもう一度ロードしてください\n");
        EXPECT_TRUE(contains(notice_drawn(), "ロードできませんでした"));
        EXPECT_EQ(world.save.highest_cleared, -1);
        expect_outside_untouched();
    }
}

// ---- Pictures whose header claims too much ----------------------------------------------

std::string little_endian(uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; i++) out += static_cast<char>(value >> (8 * i));
    return out;
}

std::string big_endian(uint32_t value, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; i--) out += static_cast<char>(value >> (8 * i));
    return out;
}

// A 24-bit BMP header for w x h, followed by pixel_bytes of grey.
std::string bmp(int32_t w, int32_t h, size_t pixel_bytes) {
    std::string file = "BM" + little_endian(static_cast<uint32_t>(54 + pixel_bytes), 4) +
                       little_endian(0, 4) + little_endian(54, 4);
    file += little_endian(40, 4) + little_endian(static_cast<uint32_t>(w), 4) +
            little_endian(static_cast<uint32_t>(h), 4) + little_endian(1, 2) + little_endian(24, 2);
    file += little_endian(0, 4) + little_endian(static_cast<uint32_t>(pixel_bytes), 4) +
            little_endian(2835, 4) + little_endian(2835, 4) + little_endian(0, 4) + little_endian(0, 4);
    return file + std::string(pixel_bytes, '\x80');
}

// A PNG signature and IHDR for w x h, RGBA, with no picture data.
std::string png(uint32_t w, uint32_t h) {
    return std::string("\x89PNG\r\n\x1A\n", 8) + big_endian(13, 4) + "IHDR" + big_endian(w, 4) +
           big_endian(h, 4) + std::string("\x08\x06\x00\x00\x00", 5) + big_endian(0, 4) + big_endian(0, 4) +
           "IEND" + big_endian(0xAE426082, 4);
}

// The markers of a baseline JPEG up to its frame header for w x h.
std::string jpeg(uint16_t w, uint16_t h) {
    std::string file("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20);
    file += std::string("\xFF\xC0\x00\x11\x08", 5) + big_endian(h, 2) + big_endian(w, 2) +
            std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
    return file + std::string(22 * 1024, '\0');
}

TEST_F(HostileFolder, PicturesClaimingMoreThan4096PixelsASideAreMissingWithoutBeingDecoded) {
    const struct {
        const char* name;
        std::string bytes;
        bool loads;
    } cases[] = {
        {"bomb.bmp", bmp(10000000, 480, 0), false},  // 54 bytes
        {"tall.bmp", bmp(2, -10000000, 0), false},   // stored top row first
        {"bomb.png", png(16384, 16384), false},
        {"wide.png", png(4097, 1), false},
        {"bomb.jpg", jpeg(30000, 30000), false},
        {"edge.png", png(4096, 4096), true},  // the bound itself loads, and stays blank
        {"grey.bmp", bmp(2, 2, 16), true},
    };
    kit_select_backend(KIT_OFFSCREEN, CANVAS_DRAW);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("../Graph/") + c.name;
        write_file(path, c.bytes);
        const int picture = load_image(path.c_str());
        EXPECT_EQ(picture != 0, c.loads);
        draw_image(0, 0, picture, 1);  // decodes what was loaded
    }
    kit_select_backend(KIT_OFFSCREEN, CANVAS_NONE);
}

// ---- Save slots with content play never produces --------------------------------------

std::string slot_with_bindings(const int32_t (&bindings)[EDITABLE_BINDING_COUNT]) {
    SaveData data;
    data.highest_cleared = 20;
    for (int j = 0; j < EDITABLE_BINDING_COUNT; j++) data.saved_bindings[j] = bindings[j];
    uint8_t bytes[SLOT_FILE_BYTES] = {};
    encode_save_data(data, bytes);
    return std::string(reinterpret_cast<char*>(bytes), SLOT_FILE_BYTES);
}

TEST_F(HostileFolder, BindingsThatWouldLockTheControlsAreReplacedByTheDefaultsUntilTheNextSave) {
    const struct {
        const char* name;
        int32_t bindings[EDITABLE_BINDING_COUNT];
        bool accepted;
    } cases[] = {
        {"all -2^31", {INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN}, false},
        {"all the same", {0x10, 0x10, 0x10, 0x10, 0x10, 0x10}, false},
        {"a direction", {0x10, 0x20, 0x40, 0x80, 0x100, PAD_UP}, false},
        {"the screenshot button", {0x10, 0x20, 0x40, 0x80, 0x100, PAD_BUTTON_8}, false},
        {"two buttons in one", {0x30, 0x40, 0x80, 0x100, 0x200, 0x10}, false},
        {"one stored, taking a live one's button", {PAD_BUTTON_3, 0, 0, 0, 0, 0}, false},
        {"six buttons turned round", {0x200, 0x100, 0x80, 0x40, 0x20, 0x10}, true},
        {"none stored", {0, 0, 0, 0, 0, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = slot_with_bindings(c.bindings);
        write_file("save_data3.dat", file);
        set_default_bindings();
        int32_t defaults[BUTTON_COUNT];
        std::copy(std::begin(world.bindings), std::end(world.bindings), defaults);
        clear_notice();
        press_on(SCENE_LOAD, 3, {KEY_X});
        EXPECT_EQ(world.save.highest_cleared, 20);  // the progress loads either way
        EXPECT_EQ(read_file("save_data3.dat"), file);
        if (c.accepted) {
            EXPECT_EQ(notice_drawn(), "");
            continue;
        }
        EXPECT_TRUE(std::equal(std::begin(defaults), std::end(defaults), world.bindings));
        EXPECT_TRUE(contains(notice_drawn(), "キー設定"));
        // The title takes the default confirm at once.
        world.scene = SCENE_TITLE;
        world.menu_cursor = 0;
        press_on(SCENE_TITLE, 0, {KEY_X});
        EXPECT_NE(world.scene, SCENE_TITLE);
        // A save now stores no broken bindings again.
        press_on(SCENE_SAVE, 4, {KEY_X});
        SaveData saved;
        ASSERT_TRUE(read_slot_file(4, saved));
        for (int32_t binding : saved.saved_bindings) EXPECT_EQ(binding, 0);
    }
}

TEST_F(HostileFolder, ForeignValuesAreShownAsPlayCouldLeaveThemAndAShortSlotIsLabelledUnreadable) {
    SaveData data;
    data.highest_cleared = 51;
    data.stage_clears[0] = INT32_MIN;
    data.best_times[0][0] = INT32_MIN;
    data.best_times[0][1] = -1;
    uint8_t bytes[SLOT_FILE_BYTES] = {};
    encode_save_data(data, bytes);
    const std::string file(reinterpret_cast<char*>(bytes), SLOT_FILE_BYTES);
    write_file("save_data0.dat", file);
    write_file("save_data1.dat", file.substr(0, 100));
    read_slot_summaries();
    press_on(SCENE_LOAD, 0, {KEY_X});

    {
        KitLog log;
        world.scene = SCENE_LOAD;
        run_scene_handler();
        std::string labels;
        for (const std::string& call : log.of("draw_text_format")) labels += call;
        EXPECT_TRUE(contains(labels, "セーブ１　1月4日までクリア"));
        EXPECT_TRUE(contains(labels, "セーブ２　読み込めないデータ"));
        EXPECT_TRUE(contains(labels, "セーブ３　データなし"));
    }
    {
        world.stage_no = 0;
        KitLog log;
        stage_select();
        std::string texts;
        for (const std::string& call : log.of("draw_text_format")) texts += call;
        EXPECT_TRUE(contains(texts, "クリアした回数　0\"")) << texts;
        EXPECT_TRUE(contains(texts, "1st　00:00:00")) << texts;
        EXPECT_TRUE(contains(texts, "2nd　00:00:00")) << texts;
        EXPECT_FALSE(contains(texts, "-")) << texts;
    }
    // The stored values stay what the file holds.
    EXPECT_EQ(world.save.stage_clears[0], INT32_MIN);
    world.slot_probe = 0;
    press_on(SCENE_SAVE, 2, {KEY_X});
    EXPECT_EQ(read_file("save_data2.dat"), file);

    // Unreadable until a whole record is saved over it.
    press_on(SCENE_SAVE, 1, {KEY_X});
    EXPECT_EQ(world.slot_summaries[1].unreadable, 0);
}

}  // namespace
