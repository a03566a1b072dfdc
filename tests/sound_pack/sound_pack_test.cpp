// The generated pack, decoded back: every file there, the music the right length, seamless
// at its loop point and mixed as the figures say, the effects proper WAVs, and the same
// bytes every run.
#include "tools/sound_pack/sound_pack.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "tools/sound_pack/action_sounds.h"
#include "tools/sound_pack/mp3_decoder.h"
#include "tools/sound_pack/music_figures.h"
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

// What the tests read from one decoded music track; each track is decoded once.
struct HeardTrack {
    const Song* song = nullptr;
    DecodedAudio audio;  // only its format is kept: the samples are let go after measuring
    int64_t samples = 0;
    float head = 0, tail = 0;  // loudest sample of the first and last MP3 frame
    bool seam_smooth[2] = {};  // per channel: the wrap no sharper than the track's own samples
    MusicFigures figures;
};

// A click shows as a spike in the second difference: the wrap may be no sharper than the
// sharpest thousandth of the track's own samples.
bool wraps_smoothly(const std::vector<float>& x) {
    const size_t n = x.size();
    auto bend = [&](size_t i) { return std::fabs(x[(i + 1) % n] - 2 * x[i] + x[(i + n - 1) % n]); };
    std::vector<float> bends(n);
    for (size_t i = 0; i < n; ++i) bends[i] = bend(i);
    std::nth_element(bends.begin(), bends.begin() + n * 999 / 1000, bends.end());
    const float sharp = bends[n * 999 / 1000];
    return bend(0) <= sharp && bend(n - 1) <= sharp;
}

bool hear(const fs::path& file, HeardTrack* track, std::string* error) {
    DecodedAudio& audio = track->audio;
    if (!decode_mp3(file.string(), &audio, error)) return false;
    const size_t n = audio.left.size();
    track->samples = static_cast<int64_t>(n);
    if (n < 44100) return true;  // too short to measure; the length check reports it
    for (size_t i = 0; i < 1152; ++i) {
        track->head = std::max(track->head, std::fabs(audio.left[i]));
        track->tail = std::max(track->tail, std::fabs(audio.left[n - 1 - i]));
    }
    track->seam_smooth[0] = wraps_smoothly(audio.left);
    track->seam_smooth[1] = wraps_smoothly(audio.right);
    track->figures = measure_music(audio.left, audio.right);
    audio.left = {};
    audio.right = {};
    return true;
}

class SoundPack : public ::testing::Test {
   protected:
    static void SetUpTestSuite() {
        std::string folder = (fs::temp_directory_path() / "nuika-sound-pack-XXXXXX").string();
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        pack_dir = new fs::path(folder);
        auto start = std::chrono::steady_clock::now();
        std::string error;
        pack_written = write_sound_pack(folder, &error);
        auto written = std::chrono::steady_clock::now();
        EXPECT_TRUE(pack_written) << error;
        heard_tracks = new std::vector<HeardTrack>;
        for (const Song* song : {safe_zone_song(), stage_song(), boss_song(), heavy_battle_song(),
                                 little_devil_song(), ending_gallery_song(), night_road_song()}) {
            HeardTrack track;
            track.song = song;
            if (pack_written && !hear(path(song->file_name), &track, &error)) ADD_FAILURE() << error;
            const MusicFigures& f = track.figures;
            std::printf(
                "%s: %.1f s, %.1f LUFS, %.1f %% below 150 Hz, %.1f %% above 4 kHz, width %.3f, longest dip "
                "%.1f s\n",
                song->file_name, f.seconds, f.loudness, 100 * f.low_share, 100 * f.high_share, f.width,
                f.longest_dip);
            heard_tracks->push_back(std::move(track));
        }
        auto seconds = [](auto from, auto to) { return std::chrono::duration<double>(to - from).count(); };
        std::printf("sound pack written in %.1f s, its music decoded and measured in %.1f s\n",
                    seconds(start, written), seconds(written, std::chrono::steady_clock::now()));
    }
    static void TearDownTestSuite() {
        fs::remove_all(*pack_dir);
        delete pack_dir;
        delete heard_tracks;
    }
    void SetUp() override { ASSERT_TRUE(pack_written); }

    static fs::path path(const char* name) { return *pack_dir / name; }
    static const HeardTrack& track(const char* name) {
        for (const HeardTrack& t : *heard_tracks) {
            if (std::string(t.song->file_name) == name) return t;
        }
        throw std::out_of_range(name);
    }

    static fs::path* pack_dir;
    static bool pack_written;
    static std::vector<HeardTrack>* heard_tracks;
};

fs::path* SoundPack::pack_dir = nullptr;
bool SoundPack::pack_written = false;
std::vector<HeardTrack>* SoundPack::heard_tracks = nullptr;

TEST_F(SoundPack, WritesEveryFileOfTheSoundTableAndNothingElse) {
    for (const char* name : SOUND_TABLE) EXPECT_GT(fs::file_size(path(name)), 1000u) << name;
    for (int i = 0; i < action_sound_count(); i++) EXPECT_TRUE(fs::exists(path(action_sound_name(i))));
    EXPECT_EQ(std::distance(fs::directory_iterator(*pack_dir), fs::directory_iterator()),
              std::size(SOUND_TABLE) + action_sound_count());
    const std::string not_a_folder = (*pack_dir / "声.wav" / "").string();
    std::string error;
    EXPECT_FALSE(write_sound_pack(not_a_folder, &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(SoundPack, MusicDecodesGaplesslyToExactlyItsLoop) {
    for (const HeardTrack& track : *heard_tracks) {
        SCOPED_TRACE(track.song->file_name);
        std::vector<NoteEvent> events;
        int steps = 0;
        std::string error;
        ASSERT_TRUE(sequence_song(*track.song, &events, &steps, &error)) << error;
        const int64_t loop = step_sample(*track.song, steps);
        EXPECT_GE(loop, 60 * 44100);
        EXPECT_EQ(track.audio.rate, 44100);
        EXPECT_EQ(track.audio.channels, 2);
        ASSERT_EQ(track.samples, loop);

        // No silence left by the encoder at either end, no clipping anywhere.
        EXPECT_GT(track.head, 0.01f);
        EXPECT_GT(track.tail, 0.01f);
        EXPECT_LT(track.figures.peak, 0.99f);
        EXPECT_GT(track.figures.peak, 0.3f);
        EXPECT_TRUE(track.seam_smooth[0]);
        EXPECT_TRUE(track.seam_smooth[1]);
    }
}

// Boomy on headphones and thin on small speakers is what these catch; a quiet stretch is
// what a track falling back to a soft intro every loop sounds like.
TEST_F(SoundPack, MusicIsMixedWithTopEndAndWithoutDips) {
    for (const HeardTrack& track : *heard_tracks) {
        SCOPED_TRACE(track.song->file_name);
        const MusicFigures& f = track.figures;
        EXPECT_LE(f.low_share, 0.35);
        EXPECT_GE(f.high_share, 0.04);
        EXPECT_LE(f.longest_dip, 2.0);
    }
}

TEST_F(SoundPack, MusicTracksAreEquallyLoudAsPlayed) {
    double quietest = 0, loudest = -100;
    for (const HeardTrack& track : *heard_tracks) {
        // The game plays the first ending at volume 90 of 255 (the mixer's square-root
        // scale); its file is mastered hotter to make up for it.
        const bool turned_down = std::string(track.song->file_name) == "終わりに備えて.mp3";
        const double played = track.figures.loudness + (turned_down ? 10 * std::log10(90.0 / 255.0) : 0.0);
        quietest = std::min(quietest, played);
        loudest = std::max(loudest, played);
    }
    EXPECT_LE(loudest - quietest, 3.0) << "from " << quietest << " to " << loudest << " LUFS";
}

TEST_F(SoundPack, StageMusicIsALongWideLoop) {
    const MusicFigures& stage = track("空中終了.mp3").figures;
    EXPECT_GE(stage.seconds, 120.0);
    EXPECT_LE(stage.seconds, 180.0);
    EXPECT_GE(stage.width, 0.08);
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
