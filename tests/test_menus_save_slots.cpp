// Save slots: the file layout byte for byte, loading and saving through the two
// screens, the slot labels, and what a bad file or a failed save leaves behind.
#include <filesystem>
#include <fstream>

#include "core/input.h"
#include "app/scenes.h"
#include "core/scene_reset.h"
#include "menus/save_file.h"
#include "menus/save_slots.h"
#include "tests/fresh_game.h"
#include "tests/temp_dir.h"

namespace {

class SaveSlots : public FreshGame {
   protected:
    TempWorkDir dir;

    void SetUp() override {
        FreshGame::SetUp();
        reset_scene();
    }

    // One frame of the screen `scene` with the cursor on `item` and `keys`
    // pressed this frame.
    static void press_on(int32_t scene, int item, std::initializer_list<uint8_t> keys) {
        world.scene = scene;
        world.menu_cursor = item;
        hold_keys(keys);
        update_hold_counters();
        run_scene_handler();
        release_all_keys();
        update_hold_counters();
    }

    static void write_file(const std::string& name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary) << bytes;
    }

    // The labels as the screen draws them this frame.
    static std::vector<std::string> drawn_labels() {
        KitLog log;
        world.scene = SCENE_SAVE;
        run_scene_handler();
        std::vector<std::string> labels;
        for (const std::string& call : log.of("draw_text_format")) {
            if (call.find("セーブ") != std::string::npos) labels.push_back(call);
        }
        return labels;
    }
};

// A little-endian word as four bytes, for files written by hand.
std::string word_bytes(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
    return std::string{static_cast<char>(b0), static_cast<char>(b1), static_cast<char>(b2),
                       static_cast<char>(b3)};
}

bool same_record(const SaveData& a, const SaveData& b) {
    uint8_t left[SAVE_DATA_BYTES];
    uint8_t right[SAVE_DATA_BYTES];
    encode_save_data(a, left);
    encode_save_data(b, right);
    return std::equal(left, left + SAVE_DATA_BYTES, right);
}

TEST_F(SaveSlots, SaveThenLoadRestoresTheWholeRecordAndTheStoredBindings) {
    world.save.highest_cleared = 12;
    for (int s = 0; s < STAGE_ROWS; s++) world.save.stage_clears[s] = s * 7;
    for (int j = 0; j < EDITABLE_BINDING_COUNT; j++) world.save.saved_bindings[j] = 0x10 << ((j + 1) % 6);
    for (int s = 0; s < STAGE_ROWS; s++) {
        for (int p = 0; p < BEST_TIME_SLOTS; p++) world.save.best_times[s][p] = s * 1000 + p - 3;
    }
    world.save.best_times[99][5] = INT32_MIN;
    const SaveData saved = world.save;

    press_on(SCENE_SAVE, 3, {KEY_X});
    EXPECT_EQ(world.scene, SCENE_SAVE);  // the save screen stays
    EXPECT_EQ(std::filesystem::file_size("save_data3.dat"), static_cast<uintmax_t>(SLOT_FILE_BYTES));
    EXPECT_EQ(world.slot_summaries[3].month, 4);  // stage 12 is April's fifth Sunday
    EXPECT_EQ(world.slot_summaries[3].sunday, 5);

    world.save = SaveData{};
    world.stage_no = 30;
    press_on(SCENE_LOAD, 3, {KEY_X});
    EXPECT_EQ(world.scene, SCENE_TO_TITLE);
    EXPECT_TRUE(same_record(world.save, saved));
    EXPECT_EQ(world.stage_no, 30);  // only the record changes
    for (int j = 0; j < EDITABLE_BINDING_COUNT; j++) {
        EXPECT_EQ(world.bindings[FIRST_EDITABLE_BUTTON + j], saved.saved_bindings[j]) << j;
    }
}

TEST_F(SaveSlots, AFreshGameSavesMinusOneThenZerosAndItsLabelStaysEmpty) {
    press_on(SCENE_SAVE, 0, {KEY_X});
    const std::string file = dir.read("save_data0.dat");
    ASSERT_EQ(file.size(), static_cast<size_t>(SLOT_FILE_BYTES));
    EXPECT_EQ(file.substr(0, 4), word_bytes(0xFF, 0xFF, 0xFF, 0xFF));
    // Then only zeros: the record's, and the trailer, as no slot had been read yet.
    EXPECT_EQ(file.find_first_not_of('\0', 4), std::string::npos);
    EXPECT_EQ(world.slot_summaries[0].month, 0);
    EXPECT_EQ(world.slot_summaries[0].sunday, 0);
    EXPECT_EQ(world.slot_probe, -1);  // the refresh after the save read the new file's first word
    EXPECT_FALSE(dir.exists("save_data0.dat.new"));
}

TEST_F(SaveSlots, AHandBuiltFileLoadsFieldByFieldAndBindingsStoredAsZeroStay) {
    std::string file(SLOT_FILE_BYTES, '\0');
    file.replace(0, 4, word_bytes(0x05, 0x00, 0x00, 0x00));                       // highest_cleared 5
    file.replace(4 + 4 * 2, 4, word_bytes(0x04, 0x03, 0x02, 0x01));               // stage_clears[2]
    file.replace(404 + 4 * 0, 4, word_bytes(0x10, 0x00, 0x00, 0x00));             // jump: Z
    file.replace(404 + 4 * 4, 4, word_bytes(0x20, 0x00, 0x00, 0x00));             // nuika change: X
    file.replace(428 + 4 * (6 * 3 + 1), 4, word_bytes(0x11, 0x0E, 0x00, 0x00));   // best_times[3][1] 3601
    file.replace(428 + 4 * (6 * 99 + 5), 4, word_bytes(0xFE, 0xFF, 0xFF, 0xFF));  // best_times[99][5] -2
    file.replace(2828, 4, word_bytes(0xAA, 0xBB, 0xCC, 0xDD));  // the trailer no reader uses
    write_file("save_data4.dat", file);

    press_on(SCENE_LOAD, 4, {KEY_X});
    EXPECT_EQ(world.save.highest_cleared, 5);
    EXPECT_EQ(world.save.stage_clears[2], 0x01020304);
    EXPECT_EQ(world.save.best_times[3][1], 3601);
    EXPECT_EQ(world.save.best_times[99][5], -2);
    EXPECT_EQ(world.save.stage_clears[3], 0);
    EXPECT_EQ(world.bindings[BUTTON_JUMP], PAD_BUTTON_1);
    EXPECT_EQ(world.bindings[BUTTON_CHANGE], PAD_BUTTON_2);
    EXPECT_EQ(world.bindings[BUTTON_SLOW], PAD_BUTTON_3);  // stored as 0: the live binding stays
    EXPECT_EQ(world.bindings[BUTTON_PAUSE], PAD_BUTTON_4);

    // Saved back (Z confirms now), the record comes out byte for byte as it went in.
    world.slot_probe = static_cast<int32_t>(0xDDCCBBAA);
    press_on(SCENE_SAVE, 1, {KEY_Z});
    EXPECT_EQ(dir.read("save_data1.dat"), file);
}

TEST_F(SaveSlots, LabelsShowTheDateReachedAndIgnoreForeignProgressWords) {
    EXPECT_EQ(drawn_labels().size(), 5u);
    EXPECT_NE(drawn_labels()[0].find("セーブ１　データなし"), std::string::npos) << drawn_labels()[0];
    for (const std::string& label : drawn_labels()) {
        EXPECT_NE(label.find("データなし"), std::string::npos) << label;
    }

    write_file("save_data2.dat", word_bytes(12, 0, 0, 0));
    read_slot_summaries();
    EXPECT_NE(drawn_labels()[2].find("セーブ３　4月5日までクリア"), std::string::npos) << drawn_labels()[2];

    // A word outside -1..51 leaves the label as it was; -1 empties it again.
    write_file("save_data2.dat", word_bytes(52, 0, 0, 0));
    read_slot_summaries();
    EXPECT_EQ(world.slot_summaries[2].month, 4);
    EXPECT_EQ(world.slot_summaries[2].sunday, 5);
    EXPECT_EQ(world.slot_probe, 52);
    write_file("save_data2.dat", word_bytes(0xFF, 0xFF, 0xFF, 0xFF));
    read_slot_summaries();
    EXPECT_EQ(world.slot_summaries[2].month, 0);
    EXPECT_NE(drawn_labels()[2].find("セーブ３　データなし"), std::string::npos) << drawn_labels()[2];

    const struct {
        int progress;
        int month;
        int sunday;
    } dates[] = {{0, 2, 1},   {3, 2, 4},   {4, 3, 1},  {12, 4, 5},
                 {43, 12, 1}, {47, 12, 5}, {48, 1, 1}, {51, 1, 4}};
    for (const auto& d : dates) {
        calendar_date(0, d.progress);
        EXPECT_EQ(world.slot_summaries[0].month, d.month) << d.progress;
        EXPECT_EQ(world.slot_summaries[0].sunday, d.sunday) << d.progress;
    }
}

TEST_F(SaveSlots, TheHighlightSurroundsTheLineUnderTheCursor) {
    KitLog log;
    world.scene = SCENE_LOAD;
    world.menu_cursor = 1;
    run_scene_handler();
    const auto rects = log.of("draw_rect");
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_NE(rects[0].find("\"x1\":100,\"y1\":210,\"x2\":580,\"y2\":250"), std::string::npos) << rects[0];
}

TEST_F(SaveSlots, AFileTooShortForTheRecordIsRefusedAndALongerOneReadAsFarAsTheRecord) {
    const struct {
        size_t size;
        bool loads;
    } cases[] = {{0, false},
                 {4, false},
                 {SAVE_DATA_BYTES - 1, false},
                 {SAVE_DATA_BYTES, true},
                 {SLOT_FILE_BYTES, true},
                 {5000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        std::string file(c.size, '\x01');
        write_file("save_data0.dat", file);
        world.save = SaveData{};
        world.save.highest_cleared = 7;
        set_default_bindings();  // the previous file's bindings were all 0x01010101
        testing::internal::CaptureStdout();
        press_on(SCENE_LOAD, 0, {KEY_X});
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(world.scene, SCENE_TO_TITLE);
        if (c.loads) {
            EXPECT_EQ(world.save.highest_cleared, 0x01010101);
            EXPECT_EQ(world.save.best_times[99][5], 0x01010101);
            EXPECT_EQ(out, "");
        } else {
            EXPECT_EQ(world.save.highest_cleared, 7);
            EXPECT_EQ(world.save.stage_clears[0], 0);
            EXPECT_EQ(out, "ファイルオープンエラー\nもう一度ロードしてください\n");
        }
    }
    // A missing file reports the same way and leaves the progress alone.
    std::filesystem::remove("save_data0.dat");
    world.save.highest_cleared = 7;
    set_default_bindings();
    testing::internal::CaptureStdout();
    press_on(SCENE_LOAD, 0, {KEY_X});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ファイルオープンエラー\nもう一度ロードしてください\n");
    EXPECT_EQ(world.save.highest_cleared, 7);
}

TEST_F(SaveSlots, ASaveInterruptedBeforeTheRenameLeavesTheOldSlotWhole) {
    world.save.highest_cleared = 3;
    press_on(SCENE_SAVE, 2, {KEY_X});
    const std::string old_file = dir.read("save_data2.dat");

    world.save.highest_cleared = 40;
    ASSERT_TRUE(stage_slot_file(2, world.save, 0));  // the crash comes before commit_slot_file
    EXPECT_EQ(dir.read("save_data2.dat"), old_file);
    read_slot_summaries();
    EXPECT_EQ(world.slot_summaries[2].month, 2);  // still stage 3's date
    world.save = SaveData{};
    press_on(SCENE_LOAD, 2, {KEY_X});
    EXPECT_EQ(world.save.highest_cleared, 3);

    // The next save goes through and leaves no file beside the slot.
    world.save.highest_cleared = 40;
    press_on(SCENE_SAVE, 2, {KEY_X});
    EXPECT_EQ(world.slot_summaries[2].month, 11);
    EXPECT_FALSE(dir.exists("save_data2.dat.new"));
}

TEST_F(SaveSlots, InAReadOnlyDirectoryASaveReportsAndChangesNothingWhileLoadsStillWork) {
    world.save.highest_cleared = 12;
    press_on(SCENE_SAVE, 0, {KEY_X});
    const std::string old_file = dir.read("save_data0.dat");
    dir.make_read_only();

    world.save.highest_cleared = 20;
    world.slot_summaries[0] = {9, 9};  // the refresh after the failed save re-reads the file
    testing::internal::CaptureStdout();
    press_on(SCENE_SAVE, 0, {KEY_X});
    press_on(SCENE_SAVE, 1, {KEY_X});
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ファイルオープンエラー\nもう一度セーブしてください\n"
              "ファイルオープンエラー\nもう一度セーブしてください\n");
    EXPECT_EQ(world.scene, SCENE_SAVE);
    EXPECT_EQ(dir.read("save_data0.dat"), old_file);
    EXPECT_FALSE(dir.exists("save_data1.dat"));
    EXPECT_EQ(world.slot_summaries[0].month, 4);

    press_on(SCENE_LOAD, 0, {KEY_X});
    EXPECT_EQ(world.save.highest_cleared, 12);
}

TEST_F(SaveSlots, CancelAndConfirmTogetherOnASlotStillLoadIt) {
    world.save.highest_cleared = 9;
    press_on(SCENE_SAVE, 1, {KEY_X});
    world.save.highest_cleared = -1;
    press_on(SCENE_LOAD, 1, {KEY_X, KEY_C});
    EXPECT_EQ(world.scene, SCENE_TO_TITLE);
    EXPECT_EQ(world.save.highest_cleared, 9);

    press_on(SCENE_SAVE, 5, {KEY_X});  // "終了"
    EXPECT_EQ(world.scene, SCENE_TO_TITLE);
}

}  // namespace
