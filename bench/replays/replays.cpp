// Every stage replay present (content/replays/stage_NN.txt) played back to back
// by the runner, each in a process of its own as a developer runs them, until
// its stage completes. Prints the total of each run and their median.
//
// usage: bench-replays [--runs N] [--game DIR] [--sim PATH]
//   DIR: a game folder whose Graph/ and Sound/ the runner loads (default none:
//   the runner starts without pictures or sounds, as the tests run it)
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/common/figures.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr int STAGES = 52;
constexpr double BUDGET_S = 10.0;

double monotonic_s() {
    timespec now = {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

std::vector<std::string> replay_files() {
    std::vector<std::string> files;
    for (int stage = 0; stage < STAGES; stage++) {
        char name[64];
        std::snprintf(name, sizeof name, "/content/replays/stage_%02d.txt", stage);
        const std::string path = std::string(NUIKA_SOURCE_DIR) + name;
        if (fs::exists(path)) files.push_back(path);
    }
    return files;
}

// Runs one replay to its stage's completion; false when it did not complete.
bool play(const std::string& sim, const fs::path& work, const std::string& replay) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string workdir = work.string();
    const char* argv[] = {sim.c_str(),    "--workdir", workdir.c_str(),  "--input",
                          replay.c_str(), "--until",   "stage-complete", nullptr};
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, sim.c_str(), &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 5;
    std::string sim = NUIKA_SIM;
    fs::path game;
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--game") == 0 && i + 1 < argc)
            game = fs::absolute(argv[++i]);
        else if (std::strcmp(argv[i], "--sim") == 0 && i + 1 < argc)
            sim = argv[++i];
        else {
            std::fprintf(stderr, "usage: bench-replays [--runs N] [--game DIR] [--sim PATH]\n");
            return 2;
        }
    }
    const std::vector<std::string> replays = replay_files();
    if (replays.empty()) {
        std::fprintf(stderr, "bench-replays: no stage replays under %s/content/replays\n", NUIKA_SOURCE_DIR);
        return 1;
    }

    // A game folder of its own, so save slots and story files land nowhere else.
    const fs::path scratch = fs::temp_directory_path() / ("nuika-bench-replays-" + std::to_string(getpid()));
    fs::create_directories(scratch / "nuika");
    if (!game.empty()) {
        fs::create_directory_symlink(game / "Graph", scratch / "Graph");
        fs::create_directory_symlink(game / "Sound", scratch / "Sound");
    }

    std::vector<double> totals;
    int failed = 0;
    for (int r = 0; r < runs; r++) {
        const double start = monotonic_s();
        for (const std::string& replay : replays) {
            if (!play(sim, scratch / "nuika", replay)) {
                if (r == 0)
                    std::fprintf(stderr, "bench-replays: %s did not complete its stage\n", replay.c_str());
                failed++;
            }
        }
        totals.push_back(monotonic_s() - start);
    }
    fs::remove_all(scratch);

    const Runs total = runs_of(totals);
    const std::string what =
        std::to_string(replays.size()) + " of 52 stages" + (game.empty() ? "" : ", with the pack");
    std::printf("stage replays: %zu back to back in %.2f s (runs %.2f–%.2f, n=%d)%s\n", replays.size(),
                total.median, total.min, total.max, runs, failed ? ", some did not complete" : "");
    print_row("replays", what, describe(total, "%.2f", "s"), "≤ 10 s for 52",
              failed == 0 && total.median <= BUDGET_S);
    return failed == 0 ? 0 : 1;
}
