// The generated pack, decoded back: every file there, the music the right length and
// seamless at its loop point, the effects proper WAVs, and the same bytes every run.
#include "tools/sound_pack/sound_pack.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tools/sound_pack/action_sounds.h"
#include "tools/sound_pack/mp3_decoder.h"
#include "tools/sound_pack/pack_files.h"
#include "tools/sound_pack/songs.h"

namespace sound_pack {
namespace {

namespace fs = std::filesystem;

// The sound table's files, as the game loads them.
const char* const SOUND_TABLE[] = {"空中終了.mp3",       "最強の敵達.mp3", "終わりに備えて.mp3",
                                   "安全地帯.mp3",       "重い戦い.mp3",   "小さな悪魔の物語.mp3",
                                   "夜道に見る未来.mp3", "雷.wav",         "声.wav"};

std::vector<uint8_t> read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SoundPack : public ::testing::Test {
   protected:
    static void SetUpTestSuite() {
        std::string folder = (fs::temp_directory_path() / "nuika-sound-pack-XXXXXX").string();
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        dir_ = new fs::path(folder);
        auto start = std::chrono::steady_clock::now();
        std::string error;
        written_ = write_sound_pack(folder, &error);
        std::printf("sound pack written in %.1f s\n",
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        EXPECT_TRUE(written_) << error;
    }
    static void TearDownTestSuite() {
        fs::remove_all(*dir_);
        delete dir_;
    }
    void SetUp() override { ASSERT_TRUE(written_); }

    static fs::path path(const char* name) { return *dir_ / name; }

    static fs::path* dir_;
    static bool written_;
};

fs::path* SoundPack::dir_ = nullptr;
bool SoundPack::written_ = false;

TEST_F(SoundPack, WritesEveryFileOfTheSoundTableAndNothingElse) {
    for (const char* name : SOUND_TABLE) EXPECT_GT(fs::file_size(path(name)), 1000u) << name;
    for (int i = 0; i < action_sound_count(); i++) EXPECT_TRUE(fs::exists(path(action_sound_name(i))));
    EXPECT_EQ(std::distance(fs::directory_iterator(*dir_), fs::directory_iterator()),
              std::size(SOUND_TABLE) + action_sound_count());
    const std::string not_a_folder = (*dir_ / "声.wav" / "").string();
    std::string error;
    EXPECT_FALSE(write_sound_pack(not_a_folder, &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(SoundPack, MusicDecodesGaplesslyToExactlyItsLoop) {
    const Song* songs[] = {safe_zone_song(),    stage_song(),          boss_song(),      heavy_battle_song(),
                           little_devil_song(), ending_gallery_song(), night_road_song()};
    for (const Song* song : songs) {
        SCOPED_TRACE(song->file_name);
        std::vector<NoteEvent> events;
        int steps = 0;
        std::string error;
        ASSERT_TRUE(sequence_song(*song, &events, &steps, &error)) << error;
        const int64_t loop = step_sample(*song, steps);
        EXPECT_GE(loop, 60 * 44100);

        DecodedAudio audio;
        ASSERT_TRUE(decode_mp3(path(song->file_name).string(), &audio, &error)) << error;
        EXPECT_EQ(audio.rate, 44100);
        EXPECT_EQ(audio.channels, 2);
        ASSERT_EQ(static_cast<int64_t>(audio.left.size()), loop);

        // No silence left by the encoder at either end, no clipping anywhere.
        const size_t n = audio.left.size();
        float head = 0, tail = 0, peak = 0;
        for (size_t i = 0; i < 1152; ++i) {
            head = std::max(head, std::fabs(audio.left[i]));
            tail = std::max(tail, std::fabs(audio.left[n - 1 - i]));
        }
        for (size_t i = 0; i < n; ++i)
            peak = std::max({peak, std::fabs(audio.left[i]), std::fabs(audio.right[i])});
        EXPECT_GT(head, 0.01f);
        EXPECT_GT(tail, 0.01f);
        EXPECT_LT(peak, 0.99f);
        EXPECT_GT(peak, 0.3f);

        // A click shows as a spike in the second difference: the wrap may be no sharper
        // than the sharpest thousandth of the track's own samples.
        for (const std::vector<float>* channel : {&audio.left, &audio.right}) {
            const std::vector<float>& x = *channel;
            auto bend = [&](size_t i) { return std::fabs(x[(i + 1) % n] - 2 * x[i] + x[(i + n - 1) % n]); };
            std::vector<float> bends(n);
            for (size_t i = 0; i < n; ++i) bends[i] = bend(i);
            std::nth_element(bends.begin(), bends.begin() + n * 999 / 1000, bends.end());
            const float sharp = bends[n * 999 / 1000];
            EXPECT_LE(bend(0), sharp);
            EXPECT_LE(bend(n - 1), sharp);
        }
    }
}

TEST_F(SoundPack, EffectsAreMonoPcmWaves) {
    const struct {
        const char* name;
        double shortest, longest;  // seconds
    } effects[] = {{"雷.wav", 1.0, 4.0}, {"声.wav", 0.2, 1.0}};
    for (const auto& effect : effects) {
        SCOPED_TRACE(effect.name);
        DecodedAudio audio;
        std::string error;
        ASSERT_TRUE(read_pcm_wav(read_bytes(path(effect.name)), &audio, &error)) << error;
        EXPECT_EQ(audio.rate, 44100);
        EXPECT_EQ(audio.channels, 1);
        double seconds = static_cast<double>(audio.left.size()) / audio.rate;
        EXPECT_GE(seconds, effect.shortest);
        EXPECT_LE(seconds, effect.longest);
        float peak = 0;
        for (float s : audio.left) peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.5f);
        EXPECT_LT(peak, 0.99f);
        EXPECT_LT(std::fabs(audio.left.back()), 0.001f);  // fades out rather than stopping on a click
    }
}

// An action is heard at once and briefly: sound within 10 ms, over within two seconds.
TEST_F(SoundPack, ActionSoundsStartAtOnceAndStayShort) {
    for (int i = 0; i < action_sound_count(); i++) {
        const char* name = action_sound_name(i);
        SCOPED_TRACE(name);
        DecodedAudio audio;
        std::string error;
        ASSERT_TRUE(read_pcm_wav(read_bytes(path(name)), &audio, &error)) << error;
        EXPECT_EQ(audio.rate, 44100);
        EXPECT_EQ(audio.channels, 1);
        EXPECT_LE(audio.left.size(), 2u * 44100);
        float peak = 0;
        for (float s : audio.left) peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.25f);
        EXPECT_LT(peak, 0.95f);
        const auto first_sound = std::find_if(audio.left.begin(), audio.left.end(),
                                              [peak](float s) { return std::fabs(s) > 0.1f * peak; });
        EXPECT_LT(first_sound - audio.left.begin(), 441);
        EXPECT_LT(std::fabs(audio.left.back()), 0.001f);
    }
}

TEST_F(SoundPack, SameBytesOnEveryRun) {
    // Making one track again here, on this thread, must give what the workers wrote.
    for (const char* name : {"小さな悪魔の物語.mp3", "雷.wav", "声.wav"}) {
        SCOPED_TRACE(name);
        int index = 0;
        while (index < pack_file_count() && std::string(pack_file_name(index)) != name) ++index;
        ASSERT_LT(index, pack_file_count());
        std::vector<uint8_t> again;
        std::string error;
        ASSERT_TRUE(make_pack_file(index, &again, &error)) << error;
        EXPECT_TRUE(again == read_bytes(path(name)));
    }
}

TEST(PackFileWriter, ReportsAFailedWriteAndLeavesNothingHalfWritten) {
    std::string folder = (fs::temp_directory_path() / "nuika-sound-write-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    const fs::path blocked = fs::path(folder) / "雷.wav";
    fs::create_directory(blocked);  // a folder where the file should go
    std::string error;
    EXPECT_FALSE(write_pack_file(blocked.string(), {1, 2, 3}, &error));
    EXPECT_NE(error.find("雷.wav"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_directory(blocked));
    EXPECT_FALSE(fs::exists(blocked.string() + ".part"));

    const fs::path fine = fs::path(folder) / "声.wav";
    EXPECT_TRUE(write_pack_file(fine.string(), {1, 2, 3}, &error)) << error;
    EXPECT_EQ(read_bytes(fine), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_FALSE(fs::exists(fine.string() + ".part"));
    fs::remove_all(folder);
}

}  // namespace
}  // namespace sound_pack
