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

namespace {

constexpr int RATE = 44100;
constexpr int SECONDS = 240;

void put(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; i++) out.put(static_cast<char>(value >> (8 * i) & 0xFF));
}

// Four minutes of a changing chord with some noise, so the encoder has real work.
bool make_track(const std::string& mp3) {
    const std::string wav = mp3 + ".wav";
    std::ofstream out(wav, std::ios::binary);
    const uint32_t data_bytes = RATE * SECONDS * 4;
    out.write("RIFF", 4);
    put(out, 36 + data_bytes, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);
    put(out, 1, 2);
    put(out, 2, 2);
    put(out, RATE, 4);
    put(out, RATE * 4, 4);
    put(out, 4, 2);
    put(out, 16, 2);
    out.write("data", 4);
    put(out, data_bytes, 4);
    uint32_t noise = 1;
    for (int i = 0; i < RATE * SECONDS; i++) {
        const double t = static_cast<double>(i) / RATE;
        const double root = 110.0 * std::pow(2.0, (i / (RATE / 2)) % 12 / 12.0);
        noise = noise * 1664525u + 1013904223u;
        const double sample = 0.3 * std::sin(2 * M_PI * root * t) +
                              0.2 * std::sin(2 * M_PI * root * 1.5 * t) +
                              0.05 * (static_cast<double>(noise >> 16) / 32768.0 - 1.0);
        const auto value = static_cast<int16_t>(sample * 32767);
        put(out, static_cast<uint16_t>(value), 2);
        put(out, static_cast<uint16_t>(value), 2);
    }
    out.close();
    const std::string command = "lame --quiet -b 192 '" + wav + "' '" + mp3 + "'";
    const bool made = std::system(command.c_str()) == 0;
    std::remove(wav.c_str());
    return made;
}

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
        if (!make_track(path)) {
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
