// nuika-levelcheck: the level lab. Plays every stage's replay and its variants
// in this process and reports, per room, whether the room needs its stock, its
// luck and its timing, against the stage's stars.
//
// usage: nuika-levelcheck [--replays DIR] [--stage N]... [--json FILE]
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "tools/nuika_levelcheck/measures.h"
#include "tools/nuika_levelcheck/playthrough.h"
#include "tools/nuika_levelcheck/report.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* USAGE = "usage: nuika-levelcheck [--replays DIR] [--stage N]... [--json FILE]\n";

struct LabOptions {
    fs::path replays = "content/replays";
    std::vector<int> stages;
    fs::path json;
};

bool parse_lab_options(int argc, char** argv, LabOptions& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const std::string value = argv[i + 1];
        if (option == "--replays") {
            options.replays = value;
        } else if (option == "--json") {
            options.json = value;
        } else if (option == "--stage" && !value.empty() && value.size() < 3 &&
                   value.find_first_not_of("0123456789") == std::string::npos &&
                   std::stoi(value) < STAGE_COUNT) {
            options.stages.push_back(std::stoi(value));
        } else {
            return false;
        }
    }
    if (argc % 2 == 0) return false;
    if (options.stages.empty()) {
        for (int stage = 0; stage < STAGE_COUNT; stage++) options.stages.push_back(stage);
    }
    // The lab works in a scratch folder; the paths given are from here.
    options.replays = fs::absolute(options.replays);
    if (!options.json.empty()) options.json = fs::absolute(options.json);
    return true;
}

// Completed stages write story files: the runs play in a folder of their own,
// without the pack's pictures and sounds, as the runner's tests do.
fs::path enter_scratch_folder() {
    std::string pattern = (fs::temp_directory_path() / "nuika-levelcheck-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return {};
    const fs::path scratch = pattern;
    fs::create_directory(scratch / "nuika");
    fs::current_path(scratch / "nuika");
    return scratch;
}

}  // namespace

int main(int argc, char** argv) {
    LabOptions options;
    if (!parse_lab_options(argc, argv, options)) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    std::vector<std::pair<int, Script>> scripts;
    for (int stage : options.stages) {
        char name[32];
        std::snprintf(name, sizeof name, "stage_%02d.txt", stage);
        Script script;
        std::string error;
        if (!read_script((options.replays / name).string(), script, error)) {
            std::fprintf(stderr, "nuika-levelcheck: %s\n", error.c_str());
            return 2;
        }
        scripts.emplace_back(stage, script);
    }
    const fs::path scratch = enter_scratch_folder();
    if (scratch.empty() || !start_lab_kit()) {
        std::fprintf(stderr, "nuika-levelcheck: cannot start the game in a scratch folder\n");
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    std::vector<StageFigures> stages;
    for (const auto& [stage, script] : scripts) stages.push_back(measure_stage(stage, script, LabSettings{}));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const double processor_seconds = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    kit_end();
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(scratch);

    std::fputs(report_table(stages, seconds, processor_seconds).c_str(), stdout);
    if (!options.json.empty()) {
        std::ofstream json(options.json, std::ios::binary);
        json << report_json(stages, seconds, processor_seconds);
        if (!json) {
            std::fprintf(stderr, "nuika-levelcheck: cannot write %s\n", options.json.c_str());
            return 2;
        }
    }
    for (const StageFigures& stage : stages) {
        if (!stage.completes) return 1;
    }
    return 0;
}
