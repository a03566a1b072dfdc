// Writing the sound pack: every file made on its own worker thread, one per core.
#include "tools/sound_pack/sound_pack.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include "tools/sound_pack/action_sounds.h"
#include "tools/sound_pack/effects.h"
#include "tools/sound_pack/mp3_encoder.h"
#include "tools/sound_pack/pack_files.h"
#include "tools/sound_pack/sequencer.h"
#include "tools/sound_pack/songs.h"
#include "tools/sound_pack/sound_effects.h"
#include "tools/sound_pack/wav_file.h"

namespace sound_pack {

namespace {

bool make_music(const Song& song, std::vector<uint8_t>* bytes, std::string* error) {
    StereoLoop loop;
    return render_song(song, &loop, error) && encode_looped_mp3(loop, bytes, error);
}

struct PackFile {
    const char* name;
    const Song* (*song)();           // music tracks
    std::vector<float> (*effect)();  // sound effects
};

// The sound table's files, longest to make first so the workers finish together.
const PackFile FILES[] = {
    {"空中終了.mp3", stage_song, nullptr},                 // most stages
    {"夜道に見る未来.mp3", night_road_song, nullptr},      // the second ending
    {"最強の敵達.mp3", boss_song, nullptr},                // chapter bosses
    {"重い戦い.mp3", heavy_battle_song, nullptr},          // December's final battle
    {"小さな悪魔の物語.mp3", little_devil_song, nullptr},  // the last boss
    {"終わりに備えて.mp3", ending_gallery_song, nullptr},  // the first ending
    {"安全地帯.mp3", safe_zone_song, nullptr},             // the calm first stages
    {"雷.wav", nullptr, render_thunder},                   // a thunder bolt
    {"声.wav", nullptr, render_cry},                       // the heroine fails
};

constexpr int FILE_COUNT = sizeof FILES / sizeof FILES[0];

}  // namespace

bool write_pack_file(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
    const std::string part = path + ".part";
    FILE* file = std::fopen(part.c_str(), "wb");
    if (!file) {
        *error = part + ": " + std::strerror(errno);
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = std::fclose(file) == 0 && ok;
    if (ok && std::rename(part.c_str(), path.c_str()) == 0) return true;
    *error = path + ": " + (ok ? std::strerror(errno) : "write failed");
    std::remove(part.c_str());
    return false;
}

// The sound table's files first, then the action sounds, each in a file of its own.
int pack_file_count() {
    return FILE_COUNT + action_sound_count();
}

const char* pack_file_name(int index) {
    return index < FILE_COUNT ? FILES[index].name : action_sound_name(index - FILE_COUNT);
}

bool make_pack_file(int index, std::vector<uint8_t>* bytes, std::string* error) {
    if (index >= FILE_COUNT) {
        *bytes = encode_wav(render_action_sound(index - FILE_COUNT));
        return true;
    }
    const PackFile& file = FILES[index];
    if (file.song) return make_music(*file.song(), bytes, error);
    *bytes = encode_wav(file.effect());
    return true;
}

}  // namespace sound_pack

bool write_sound_pack(const std::string& sound_dir, std::string* error) {
    using namespace sound_pack;
    std::error_code failure;
    if (!std::filesystem::is_directory(sound_dir, failure)) {
        if (error) *error = sound_dir + ": not a folder";
        return false;
    }
    std::string folder = sound_dir.back() == '/' ? sound_dir : sound_dir + "/";
    std::atomic<int> next{0};
    const int file_count = pack_file_count();
    std::vector<std::string> errors(file_count);
    auto work = [&] {
        for (int i = next++; i < file_count; i = next++) {
            std::vector<uint8_t> bytes;
            if (make_pack_file(i, &bytes, &errors[i]))
                write_pack_file(folder + pack_file_name(i), bytes, &errors[i]);
        }
    };
    unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> workers;
    for (unsigned w = 1; w < std::min<unsigned>(cores, file_count); ++w) workers.emplace_back(work);
    work();
    for (std::thread& t : workers) t.join();
    for (const std::string& e : errors) {
        if (!e.empty()) {
            if (error) *error = e;
            return false;
        }
    }
    return true;
}
