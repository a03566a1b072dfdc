// How long writing the whole asset pack takes, how large it is, and which
// pictures cost the most to draw and encode. The play command's first start
// generates the pack, so this is most of its waiting time. Each run is a fresh
// process of the generator (it keeps its composed sounds for a second pack in
// the same process), timed on the clock and in processor time.
//
// usage: bench-asset-pack [--runs N]
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "bench/common/figures.h"
#include "tools/asset_pack/picture_files.h"
#include "tools/asset_pack/picture_table.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

uintmax_t folder_bytes(const std::string& dir) {
    uintmax_t total = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        if (entry.is_regular_file()) total += entry.file_size();
    }
    return total;
}

struct Generation {
    double wall_s;
    double cpu_s;  // of all its threads
};

// One run of the generator writing the whole pack into dir.
bool generate_in_child(const std::string& dir, Generation* generation) {
    char* argv[] = {const_cast<char*>(NUIKA_ASSETS), const_cast<char*>("--out"),
                    const_cast<char*>(dir.c_str()), nullptr};
    const auto start = Clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, NUIKA_ASSETS, nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    rusage usage = {};
    if (wait4(child, &status, 0, &usage) != child) return false;
    const auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    *generation = {seconds(start), s(usage.ru_utime) + s(usage.ru_stime)};
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 3;
    if (argc == 3 && std::strcmp(argv[1], "--runs") == 0) runs = std::max(1, std::atoi(argv[2]));
    std::string scratch = (std::filesystem::temp_directory_path() / "nuika-bench-pack-XXXXXX").string();
    if (!mkdtemp(scratch.data())) return 1;

    std::vector<double> times;
    std::vector<double> cpu_times;
    uintmax_t bytes = 0;
    for (int run = 0; run < runs; run++) {
        const std::string dir = scratch + "/run" + std::to_string(run);
        Generation generation = {};
        if (!generate_in_child(dir, &generation)) {
            std::fprintf(stderr, "bench-asset-pack: %s --out %s failed\n", NUIKA_ASSETS, dir.c_str());
            return 1;
        }
        times.push_back(generation.wall_s);
        cpu_times.push_back(generation.cpu_s);
        bytes = folder_bytes(dir);
    }
    const Runs time = runs_of(times);
    const Runs cpu = runs_of(cpu_times);
    std::printf(
        "pack generation: median %.2f s (min %.2f, max %.2f) over %d runs, processor time %.1f s; pack %.1f "
        "MB\n",
        time.median, time.min, time.max, runs, cpu.median, bytes / 1e6);
    // The play command's first start is mostly this; the rest is a build and the copy.
    print_row("asset pack", "generation",
              describe(time, "%.1f", "s") + format("; processor time %.1f s", cpu.median),
              "first start < 30 s", time.median < 30);
    print_row("asset pack", "size", format("%.1f MB", bytes / 1e6), "(reported)", true);

    std::vector<std::pair<double, std::string>> costs;
    for (const std::string& name : pack_picture_names()) {
        const auto start = Clock::now();
        cairo_surface_t* surface = render_picture(name);
        encode_picture(surface, format_of_name(name));
        cairo_surface_destroy(surface);
        costs.emplace_back(seconds(start), name);
    }
    std::sort(costs.rbegin(), costs.rend());
    std::printf("costliest pictures:");
    for (size_t i = 0; i < 5 && i < costs.size(); i++)
        std::printf(" %s %.0f ms;", costs[i].second.c_str(), costs[i].first * 1e3);
    std::printf("\n");
    std::filesystem::remove_all(scratch);
    return 0;
}
