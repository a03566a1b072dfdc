// How long writing the sound pack takes (all cores, as the asset pack does it), how
// large it is, and what each file costs to compose and encode on one core.
//
// usage: bench-sound-pack [--runs N]
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/sound_pack/pack_files.h"
#include "tools/sound_pack/sound_pack.h"

namespace {

using Clock = std::chrono::steady_clock;

// Wall-clock seconds elapsed since start on the steady clock, as a double, so it is not affected
// by changes to the system time.
double seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 3;
    // The flag is read only when it is the sole argument pair; a count below 1, or text that atoi
    // reads as 0, becomes 1, so times always has at least one entry to index below.
    if (argc == 3 && std::strcmp(argv[1], "--runs") == 0) runs = std::max(1, std::atoi(argv[2]));
    std::string scratch = (std::filesystem::temp_directory_path() / "nuika-bench-sound-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place inside the string's own buffer; if the folder cannot be
    // made, the program stops before writing anything.
    if (!mkdtemp(scratch.data())) return 1;

    std::vector<double> times;
    double processor = 0;
    uintmax_t bytes = 0;
    for (int run = 0; run < runs; run++) {
        std::string error;
        const auto start = Clock::now();
        // std::clock counts processor time across every thread of the process, so with all cores
        // at work a run's processor seconds can exceed its wall time.
        const std::clock_t cpu = std::clock();
        if (!write_sound_pack(scratch, &error)) {
            std::fprintf(stderr, "bench-sound-pack: %s\n", error.c_str());
            return 1;
        }
        times.push_back(seconds(start));
        processor += static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
    }
    // The pack's size is summed once after the last run from the entries in the folder.
    for (const auto& entry : std::filesystem::directory_iterator(scratch)) bytes += entry.file_size();
    // After sorting, the median sits at index size/2; with an even count this is the upper middle
    // value, for example index 2 of 4 runs.
    std::sort(times.begin(), times.end());
    std::printf(
        "sound pack: median %.2f s (min %.2f, max %.2f) over %d runs, %.2f processor s a run; %.2f MB\n",
        times[times.size() / 2], times.front(), times.back(), runs, processor / runs, bytes / 1e6);

    std::printf("one core, file by file:");
    for (int i = 0; i < sound_pack::pack_file_count(); i++) {
        std::vector<uint8_t> file;
        std::string error;
        const auto start = Clock::now();
        sound_pack::make_pack_file(i, &file, &error);
        std::printf(" %s %.2f s;", sound_pack::pack_file_name(i), seconds(start));
    }
    std::printf("\n");
    std::filesystem::remove_all(scratch);
    return 0;
}
