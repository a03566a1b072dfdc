// The controls texts follow the key configuration, the first rooms' hint goes with
// the first placement, and the volume settings persist or fall back to defaults
// with a notice on screen.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "app/frame.h"
#include "app/startup.h"
#include "core/assets.h"
#include "menus/controls_text.h"
#include "menus/settings_file.h"
#include "tests/fresh_game.h"
#include "tests/game_frames.h"
#include "tests/temp_dir.h"

namespace {

class Controls : public FreshGame {
   protected:
    void TearDown() override {
        settings = Settings{};
        sound_table = SoundCatalogue{};
    }

    static void enter_room(int room) {
        choose_room(room);
        run_frames(1);
    }

    // Every text drawn in one frame, joined.
    static std::string drawn_in_one_frame() {
        KitLog log;
        run_frames(1);
        std::string all;
        for (const std::string& call : log.calls) {
            if (call.find("\"text\"") != std::string::npos) all += call + "\n";
        }
        return all;
    }

    TempWorkDir dir;
};

TEST_F(Controls, TextsFollowTheKeyConfiguration) {
    ControlLines pause;
    pause_controls(pause);
    EXPECT_STREQ(pause.lines[1], "ジャンプ　X(B)");
    world.scene = SCENE_TO_TITLE;
    run_frames(1);
    EXPECT_NE(drawn_in_one_frame().find("X(B) ジャンプ・決定"), std::string::npos);

    // Jump onto Z on the key configuration screen: it swaps with the nuika change.
    world.scene = SCENE_KEY_CONFIG;
    world.menu_cursor = 0;
    run_frames(1, {KEY_Z});
    ASSERT_EQ(world.bindings[BUTTON_JUMP], PAD_BUTTON_1);
    world.scene = SCENE_TO_TITLE;
    run_frames(1);
    const std::string title = drawn_in_one_frame();
    EXPECT_NE(title.find("Z(A) ジャンプ・決定"), std::string::npos) << title;
    EXPECT_NE(title.find("X(B)+←→ 種類"), std::string::npos) << title;
    pause_controls(pause);
    EXPECT_STREQ(pause.lines[1], "ジャンプ　Z(A)");

    enter_room(0);
    EXPECT_NE(drawn_in_one_frame().find("S(LB) で設置カーソル、X(B)+←→ で種類、Z(A) で置く"),
              std::string::npos);

    world.scene = SCENE_STAGE_SELECT;
    EXPECT_NE(drawn_in_one_frame().find("Z(A) で開始　C(X) で戻る"), std::string::npos);
}

TEST_F(Controls, TheFirstRoomsHintLastsUntilTheFirstPlacement) {
    const struct {
        int room;
        const char* lesson;  // nullptr: no hint there
    } rooms[] = {
        {0, "アシバは足場になる"},
        {1, "ゴーストタンは近くの敵を弱らせる"},
        {2, "vu の属性が変わる"},
        {3, nullptr},
        {102, nullptr},  // a later room of stage 2
    };
    for (const auto& r : rooms) {
        SCOPED_TRACE(r.room);
        enter_room(r.room);
        const std::string drawn = drawn_in_one_frame();
        EXPECT_EQ(drawn.find("で設置カーソル") != std::string::npos, r.lesson != nullptr);
        if (r.lesson) {
            EXPECT_NE(drawn.find(r.lesson), std::string::npos);
        }
    }

    enter_room(0);
    run_frames(10);
    run_frames(1, {KEY_S});
    EXPECT_NE(drawn_in_one_frame().find("で設置カーソル"), std::string::npos);  // still there in cursor mode
    run_frames(1, {KEY_X});
    EXPECT_EQ(drawn_in_one_frame().find("で設置カーソル"), std::string::npos);
}

TEST_F(Controls, AVolumeChangedOnThePauseScreenIsKeptInTheSettingsFile) {
    enter_room(0);
    hold_keys({KEY_LEFT});
    for (int f = 0; f < 30; f++) run_frame(PACE_NONE);
    hold_keys({KEY_LEFT, KEY_A});
    run_frame(PACE_NONE);  // paused, with left held since play
    EXPECT_EQ(world.play_state, PLAY_PAUSED);
    KitLog log;
    run_frames(1, {KEY_LEFT});  // still the same hold: no change
    EXPECT_EQ(settings.music_volume, 100);
    EXPECT_FALSE(dir.exists(SETTINGS_FILE_NAME));

    run_frames(1);
    sound_table.sounds[SOUND_STAGE_MUSIC] = 50000;
    run_frames(1, {KEY_LEFT});
    run_frames(1, {KEY_DOWN});
    run_frames(30, {KEY_LEFT});  // held: once, then repeating from the 25th frame
    EXPECT_EQ(settings.music_volume, 90);
    EXPECT_EQ(settings.effects_volume, 30);
    EXPECT_NE(dir.read(SETTINGS_FILE_NAME).find("music 90\neffects 30\n"), std::string::npos)
        << dir.read(SETTINGS_FILE_NAME);
    // Each change is shown (the paused picture is otherwise frozen) and heard.
    EXPECT_EQ(log.of("present_frame").size(), 9u);
    // 90 % of the kit's full 255, squared as the kit's scale is one of loudness.
    EXPECT_NE(log.of("set_sound_volume").front().find("\"volume\":206,\"snd\":50000"), std::string::npos);

    Settings read;
    EXPECT_EQ(read_settings_file(read), SETTINGS_READ);
    EXPECT_EQ(read.music_volume, 90);
    EXPECT_EQ(read.effects_volume, 30);
}

TEST_F(Controls, AnUnreadableSettingsFileGivesTheDefaultsWithANotice) {
    const struct {
        std::string text;
        SettingsRead result;
        int music, effects;
    } files[] = {
        {"music 30\n# a comment\n\neffects 0\r\n", SETTINGS_READ, 30, 0},
        {"effects 70", SETTINGS_READ, 100, 70},
        {"music 101\n", SETTINGS_UNREADABLE, 100, 100},
        {"music -1\n", SETTINGS_UNREADABLE, 100, 100},
        {"music loud\n", SETTINGS_UNREADABLE, 100, 100},
        {"music 50 60\n", SETTINGS_UNREADABLE, 100, 100},
        {"volume 50\n", SETTINGS_UNREADABLE, 100, 100},
        {std::string("music 50\0\n", 10), SETTINGS_UNREADABLE, 100, 100},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.text);
        std::ofstream(SETTINGS_FILE_NAME, std::ios::binary) << f.text;
        Settings read;
        EXPECT_EQ(read_settings_file(read), f.result);
        EXPECT_EQ(read.music_volume, f.music);
        EXPECT_EQ(read.effects_volume, f.effects);
    }
    std::ofstream(SETTINGS_FILE_NAME) << std::string(5000, '#');
    Settings read;
    EXPECT_EQ(read_settings_file(read), SETTINGS_UNREADABLE);
    std::remove(SETTINGS_FILE_NAME);
    EXPECT_EQ(read_settings_file(read), SETTINGS_MISSING);
    mkdir(SETTINGS_FILE_NAME, 0700);
    EXPECT_EQ(read_settings_file(read), SETTINGS_UNREADABLE);

    // At start-up the player is told, and the sounds play at the default volumes.
    settings.music_volume = 10;
    KitLog log;
    load_assets();
    EXPECT_EQ(settings.music_volume, 100);
    world.scene = SCENE_TO_TITLE;
    EXPECT_NE(drawn_in_one_frame().find("設定ファイルを読み込めませんでした"), std::string::npos);
}

TEST_F(Controls, TheSettingsFileIsNeverWrittenThroughALink) {
    std::ofstream("outside") << "keep";
    for (const char* planted : {"settings.txt.new", "settings.txt"}) {
        SCOPED_TRACE(planted);
        ASSERT_EQ(symlink("outside", planted), 0);
        EXPECT_TRUE(write_settings_file(Settings{40, 60}));
        EXPECT_EQ(dir.read("outside"), "keep");
        EXPECT_NE(dir.read(SETTINGS_FILE_NAME).find("music 40\neffects 60\n"), std::string::npos);
        std::remove(SETTINGS_FILE_NAME);
    }
}

}  // namespace
