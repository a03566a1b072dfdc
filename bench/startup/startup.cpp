// Start-up as the player waits for it: from process start to the first title
// frame presented in the window, and the peak resident memory by then; with a
// game folder's pack as it is, and with full-length tracks in place of all its
// music. Each run is a fresh process of this program doing what the game does
// after the full-screen question (answered "windowed").
//
// usage: bench-startup GAME_DIR [--runs N] [--full-music]
//   GAME_DIR holds Graph/ and Sound/ (a pack installed by nuika-assets).
//   It needs a display (DISPLAY, e.g. an Xvfb) or else uses SDL's offscreen
//   driver; sound goes to SDL's dummy driver unless SDL_AUDIODRIVER says otherwise.
#include "app/startup.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/frame.h"
#include "bench/common/figures.h"
#include "bench/common/track.h"
#include "platform/kit.h"
#include "core/world.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr int FULL_TRACK_SECONDS = 240;

double monotonic_ms() {
    timespec now = {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double processor_ms() {
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

long peak_resident_kib() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return -1;
}

// The child: the game's start-up up to the first presented title frame, then
// one line: the clock at that moment, the peak resident memory and the
// processor time of all its threads so far (on a busy machine the clock also
// counts the time others had the processors).
int run_child() {
    set_window_title("ヌイカ");
    set_windowed(1);
    set_window_icon(103);
    set_log_output(0);
    set_run_in_background(1);
    if (kit_init() != 0 || use_back_buffer() != 0) return 1;
    seed_random(1);
    start_game();
    if (process_messages() != 0) return 1;
    for (;;) {
        // The title scene's handler draws it; the frame presents it.
        const bool title = world.scene == SCENE_TITLE;
        if (!run_frame(PACE_REAL_TIME)) return 1;
        if (title) break;
    }
    std::printf("%.3f %ld %.3f\n", monotonic_ms(), peak_resident_kib(), processor_ms());
    std::fflush(stdout);
    kit_end();
    return 0;
}

struct Sample {
    double ms;
    double mib;
    double cpu_ms;
};

bool run_once(const std::string& self, const fs::path& work, Sample& sample) {
    int out[2];
    if (pipe(out) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addchdir_np(&actions, work.c_str());
    char* argv[] = {const_cast<char*>(self.c_str()), const_cast<char*>("--child"), nullptr};
    pid_t child = 0;
    const double start = monotonic_ms();
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return false;
    }
    std::string text;
    char buffer[256];
    ssize_t got = 0;
    while ((got = read(out[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(got));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    double presented = 0;
    long kib = 0;
    double cpu = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(text.c_str(), "%lf %ld %lf", &presented, &kib, &cpu) != 3) {
        return false;
    }
    sample = {presented - start, kib / 1024.0, cpu};
    return true;
}

// A game folder beside the given one whose music files are all full-length
// tracks: pictures shared, sound effects copied, each MP3 replaced.
bool make_full_music_folder(const fs::path& game, const fs::path& into) {
    std::error_code error;
    fs::create_directories(into / "nuika", error);
    fs::create_directories(into / "Sound", error);
    fs::create_directory_symlink(fs::absolute(game / "Graph"), into / "Graph", error);
    const fs::path track = into / "track.mp3";
    if (!make_music_track(track.string(), FULL_TRACK_SECONDS)) return false;
    int tracks = 0;
    for (const auto& entry : fs::directory_iterator(game / "Sound")) {
        const bool music = entry.path().extension() == ".mp3";
        fs::copy_file(music ? track : entry.path(), into / "Sound" / entry.path().filename(), error);
        tracks += music;
    }
    std::printf("full-length music: %d tracks of %d s, %.1f MB each\n", tracks, FULL_TRACK_SECONDS,
                static_cast<double>(fs::file_size(track)) / 1e6);
    return tracks > 0 && !error;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--child") == 0) return run_child();
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench-startup GAME_DIR [--runs N] [--full-music]\n");
        return 2;
    }
    fs::path game = fs::absolute(argv[1]);
    int runs = 7;
    bool full_music = false;
    for (int i = 2; i < argc; i++) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
        if (std::strcmp(argv[i], "--full-music") == 0) full_music = true;
    }
    if (std::getenv("DISPLAY") == nullptr) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    fs::path scratch;
    if (full_music) {
        scratch = fs::temp_directory_path() / ("nuika-bench-startup-" + std::to_string(getpid()));
        if (!make_full_music_folder(game, scratch)) {
            std::fprintf(stderr, "bench-startup: could not make full-length tracks (is lame installed?)\n");
            fs::remove_all(scratch);
            return 1;
        }
        game = scratch;
    }
    const fs::path work = game / "nuika";
    fs::create_directories(work);
    const std::string self = fs::canonical("/proc/self/exe").string();

    std::vector<double> times;
    std::vector<double> peaks;
    std::vector<double> cpus;
    for (int r = 0; r < runs; r++) {
        Sample sample = {};
        if (!run_once(self, work, sample)) {
            std::fprintf(stderr, "bench-startup: the start-up run failed\n");
            if (!scratch.empty()) fs::remove_all(scratch);
            return 1;
        }
        times.push_back(sample.ms);
        peaks.push_back(sample.mib);
        cpus.push_back(sample.cpu_ms);
    }
    if (!scratch.empty()) fs::remove_all(scratch);

    const Runs time = runs_of(times);
    const Runs peak = runs_of(peaks);
    const Runs cpu = runs_of(cpus);
    const char* which = full_music ? "full-length music" : "default pack";
    const double time_target = full_music ? 1000 : 500;
    const double peak_target = full_music ? 250 : 150;
    std::printf(
        "%s: first title frame after %.0f ms (runs %.0f–%.0f; processor time %.0f ms), peak resident %.1f "
        "MiB "
        "(runs %.1f–%.1f)\n",
        which, time.median, time.min, time.max, cpu.median, peak.median, peak.min, peak.max);
    print_row("start-up", which,
              describe(time, "%.0f", "ms") + format("; processor time %.0f ms", cpu.median),
              full_music ? "≤ 1 s" : "≤ 0.5 s", time.median <= time_target);
    print_row("memory", which, describe(peak, "%.1f", "MiB"), full_music ? "≤ 250 MB" : "≤ 150 MB",
              peak.median * 1.048576 <= peak_target);
    return 0;
}
