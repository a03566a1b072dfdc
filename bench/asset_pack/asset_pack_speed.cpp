// How long writing the whole asset pack takes, how large it is, and which
// pictures cost the most to draw and encode. The play command's first start
// generates the pack, so this is most of its waiting time.
//
// usage: bench-asset-pack [--runs N]
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "bench/common/figures.h"
#include "tools/asset_pack/pack.h"
#include "tools/asset_pack/picture_files.h"
#include "tools/asset_pack/picture_table.h"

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

}  // namespace

int main(int argc, char** argv) {
    int runs = 3;
    if (argc == 3 && std::strcmp(argv[1], "--runs") == 0) runs = std::max(1, std::atoi(argv[2]));
    std::string scratch = (std::filesystem::temp_directory_path() / "nuika-bench-pack-XXXXXX").string();
    if (!mkdtemp(scratch.data())) return 1;

    std::vector<double> times;
    uintmax_t bytes = 0;
    for (int run = 0; run < runs; run++) {
        const std::string dir = scratch + "/run" + std::to_string(run);
        std::string error;
        const auto start = Clock::now();
        if (!generate_pack(dir, &error)) {
            std::fprintf(stderr, "bench-asset-pack: %s\n", error.c_str());
            return 1;
        }
        times.push_back(seconds(start));
        bytes = folder_bytes(dir);
    }
    const Runs time = runs_of(times);
    std::printf("pack generation: median %.2f s (min %.2f, max %.2f) over %d runs; pack %.1f MB\n",
                time.median, time.min, time.max, runs, bytes / 1e6);
    // The play command's first start is mostly this; the rest is a build and the copy.
    print_row("asset pack", "generation", describe(time, "%.2f", "s"), "first start < 30 s",
              time.median < 30);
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
