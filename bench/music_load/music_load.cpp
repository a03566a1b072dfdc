// Start-up time and memory of one full-length MP3 held two ways: decoded up
// front into a sound effect (Mix_LoadWAV_RW) or opened as a stream
// (Mix_LoadMUS_RW), both from the file's bytes in memory as the kit holds them.
// Each way runs in a fresh child process so neither sees the other's memory.
//   bench_music_load [track.mp3]   (without a track, makes a 4-minute one with lame)
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/common/track.h"

namespace {

long resident_kib() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return -1;
}

void measure(const char* path, bool stream) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    if (SDL_Init(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::fprintf(stderr, "no audio: %s\n", SDL_GetError());
        std::exit(1);
    }
    Mix_Init(MIX_INIT_MP3);
    const long before = resident_kib();
    const auto start = std::chrono::steady_clock::now();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool loaded = stream ? Mix_LoadMUS_RW(rw, 1) != nullptr : Mix_LoadWAV_RW(rw, 1) != nullptr;
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const long after = resident_kib();
    std::printf("%-28s %s %8.1f ms %9.1f MiB more resident (file %.1f MiB)\n",
                stream ? "stream (Mix_LoadMUS_RW)" : "decode up front (Mix_LoadWAV_RW)",
                loaded ? "ok  " : "FAIL", ms, (after - before) / 1024.0, bytes.size() / 1048576.0);
    std::exit(loaded ? 0 : 1);
}

}  // namespace

int main(int argc, char** argv) {
    std::string path = argc > 1 ? argv[1] : "";
    if (path.empty()) {
        path = "/tmp/bench_music_load_track.mp3";
        if (!make_music_track(path)) {
            std::fprintf(stderr, "could not make a track (is lame installed?)\n");
            return 1;
        }
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    int failures = 0;
    for (bool stream : {false, true}) {
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) measure(path.c_str(), stream);
        int status = 0;
        waitpid(child, &status, 0);
        failures += !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    if (argc <= 1) std::remove(path.c_str());
    return failures == 0 ? 0 : 1;
}
