// nuika-monkey: a soak of the whole game. Seeded random input plays from
// start-up through every screen while the world is checked after every frame;
// any broken invariant, crash or sanitizer report names the seed and frame that
// reproduce it.
#include <sys/fsuid.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/frame.h"
#include "app/startup.h"
#include "platform/kit.h"
#include "core/world.h"
#include "tools/nuika_monkey/invariants.h"
#include "tools/nuika_monkey/monkey.h"
#include "tools/nuika_monkey/progress_saves.h"

#if defined(__SANITIZE_ADDRESS__)
// Set when AddressSanitizer is on, detected through GCC's macro or Clang's __has_feature.
#define NUIKA_HAS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NUIKA_HAS_SANITIZER 1
#endif
#endif
#ifdef NUIKA_HAS_SANITIZER
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

const char* const USAGE =
    "usage: nuika-monkey [--seed N] [--frames N] [--workdir DIR] [--draw] [--keep-slots]\n"
    "                    [--require-coverage] [--as-nobody]\n";

// Defaults give seed 1 and 100000 frames in the current directory, without drawing.
struct Options {
    uint32_t seed = 1;
    long frames = 100000;
    std::string workdir;
    bool draw = false;
    bool keep_slots = false;
    bool require_coverage = false;
    bool as_nobody = false;
};

// Read by the crash reporters, which may only write.
char reproduce_line[200] = "";
// volatile so each frame's store is actually made before the next frame runs and is there for the
// crash reporters to read.
volatile long current_frame = 0;

// Uses only snprintf into a stack buffer and write(2), with no stdio stream, because it may run
// inside a signal handler. The line repeats the run's options and adds --frames set to the failing
// frame, so the rerun stops on that frame.
void write_reproduce_line() {
    char text[260];
    const int length = std::snprintf(
        text, sizeof text, "nuika-monkey: failed at frame %ld; reproduce with %s --frames %ld\n",
        static_cast<long>(current_frame), reproduce_line, static_cast<long>(current_frame));
    // The (void)! casts away write's result, which the compiler otherwise warns about when it is
    // ignored.
    if (length > 0) (void)!::write(STDERR_FILENO, text, static_cast<size_t>(length));
}

void on_fatal_signal(int signal) {
    write_reproduce_line();
    // The default action is restored and the signal raised again, so the process still ends by the
    // original signal and its exit status shows it.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void watch_for_crashes() {
    for (int signal : {SIGSEGV, SIGFPE, SIGABRT, SIGBUS, SIGILL}) std::signal(signal, on_fatal_signal);
#ifdef NUIKA_HAS_SANITIZER
    // The sanitizer calls this just before it ends the process after a report.
    __sanitizer_set_death_callback(write_reproduce_line);
#endif
}

// Accepts only 1 to 10 decimal digits, so there is no sign, space or hex; "42" gives 42 while "-1"
// and "0x10" fail.
bool parse_number(const char* text, long& value) {
    if (*text == '\0' || std::strlen(text) > 10 || std::strspn(text, "0123456789") != std::strlen(text))
        return false;
    value = std::strtol(text, nullptr, 10);
    return true;
}

// Any unknown option, or --seed or --frames without a valid number after it, fails the whole
// parse; "--seed x" falls through to the final else.
bool parse_options(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; i++) {
        const std::string option = argv[i];
        long number = 0;
        if (option == "--draw") {
            options.draw = true;
        } else if (option == "--keep-slots") {
            options.keep_slots = true;
        } else if (option == "--require-coverage") {
            options.require_coverage = true;
        } else if (option == "--as-nobody") {
            options.as_nobody = true;
        } else if (i + 1 < argc && option == "--seed" && parse_number(argv[i + 1], number)) {
            options.seed = static_cast<uint32_t>(number);
            i++;
        } else if (i + 1 < argc && option == "--frames" && parse_number(argv[i + 1], number)) {
            options.frames = number;
            i++;
        } else if (i + 1 < argc && option == "--workdir") {
            // The directory is taken verbatim, without checking here that it exists.
            options.workdir = argv[++i];
        } else {
            return false;
        }
    }
    return true;
}

int count_true(const bool* flags, int count) {
    int n = 0;
    for (int i = 0; i < count; i++) n += flags[i] ? 1 : 0;
    return n;
}

// Screens and chapters the soak did not reach, as text; empty when it reached all.
std::string missing_coverage(const Coverage& c) {
    std::string missing;
    const int32_t screens[] = {SCENE_TITLE,         SCENE_PLAY, SCENE_ENDING, SCENE_STAGE_SELECT,
                               SCENE_LEAVE_CLEARED, SCENE_SAVE, SCENE_LOAD,   SCENE_KEY_CONFIG};
    for (int32_t scene : screens) {
        if (c.scene_frames[scene] == 0) missing += " scene " + std::to_string(scene);
    }
    for (int chapter = 1; chapter <= 12; chapter++) {
        if (!c.chapter_seen[chapter]) missing += " chapter " + std::to_string(chapter);
    }
    if (c.endings_seen[1] == 0) missing += " ending 1";
    if (c.endings_seen[2] == 0) missing += " ending 2";
    if (c.saves == 0) missing += " a save";
    if (c.loads == 0) missing += " a load";
    if (c.story_files == 0) missing += " a story file";
    return missing;
}

// Prints one JSON line on standard output; rooms counts the entries of room_seen[0..399] that are
// set, chapters those of chapter_seen[1..12].
void print_summary(const Options& options, long frames, const Coverage& c) {
    std::printf(
        "{\"seed\":%u,\"frames\":%ld,\"title\":%ld,\"stage_select\":%ld,\"play\":%ld,\"ending\":%ld,"
        "\"save\":%ld,\"load\":%ld,\"key_config\":%ld,\"rooms\":%d,\"chapters\":%d,\"endings\":[%d,%d],"
        "\"saves\":%d,\"loads\":%d,\"rooms_won\":%d,\"stages_completed\":%d,\"story_files\":%d}\n",
        options.seed, frames, c.scene_frames[SCENE_TITLE], c.scene_frames[SCENE_STAGE_SELECT],
        c.scene_frames[SCENE_PLAY], c.scene_frames[SCENE_ENDING], c.scene_frames[SCENE_SAVE],
        c.scene_frames[SCENE_LOAD], c.scene_frames[SCENE_KEY_CONFIG], count_true(c.room_seen, 400),
        count_true(c.chapter_seen + 1, 12), c.endings_seen[1], c.endings_seen[2], c.saves, c.loads,
        c.rooms_won, c.stages_completed, c.story_files);
}

}  // namespace

// Exits with 2 when setup fails, 1 when the game ends early, an invariant breaks or required
// coverage is missing, and 0 otherwise.
int main(int argc, char** argv) {
    Options options;
    if (!parse_options(argc, argv, options)) {
        std::fprintf(stderr, "nuika-monkey: bad arguments\n%s", USAGE);
        return 2;
    }
    if (!options.workdir.empty() && ::chdir(options.workdir.c_str()) != 0) {
        std::fprintf(stderr, "nuika-monkey: cannot enter working directory %s\n", options.workdir.c_str());
        return 2;
    }
    // Read-only folders stay read-only for a soak run as root: files are opened
    // as the unprivileged user.
    if (options.as_nobody && ::geteuid() == 0) {
        // 65534 is the usual id of the nobody user on Linux; setfsuid and setfsgid change only the
        // ids used for file access, so the process keeps its other ids.
        constexpr uid_t NOBODY = 65534;
        ::setfsgid(NOBODY);
        ::setfsuid(NOBODY);
    }
    const std::string workdir = options.workdir.empty() ? "" : " --workdir " + options.workdir;
    // Built before watch_for_crashes, so every crash reporter already has the complete line.
    std::snprintf(reproduce_line, sizeof reproduce_line, "nuika-monkey --seed %u%s%s%s%s", options.seed,
                  options.draw ? " --draw" : "", options.keep_slots ? " --keep-slots" : "",
                  options.as_nobody ? " --as-nobody" : "", workdir.c_str());
    watch_for_crashes();
    // An unwritable working directory is part of what the soak survives.
    if (!options.keep_slots && !prepare_soak_slots()) {
        std::fprintf(stderr, "nuika-monkey: the save slots could not be prepared; going on\n");
    }

    kit_select_backend(KIT_OFFSCREEN, options.draw ? CANVAS_DRAW : CANVAS_NONE);
    if (kit_init() != 0 || use_back_buffer() != 0) {
        std::fprintf(stderr, "nuika-monkey: the kit could not start\n");
        return 2;
    }
    // Seeding precedes start_game, so any random draws during start-up also follow the seed.
    seed_random(options.seed);
    start_game();
    Monkey monkey;
    start_monkey(monkey, options.seed);

    long frame = 0;
    while (frame < options.frames) {
        // Set before the frame runs, so a crash inside run_frame reports this frame.
        current_frame = ++frame;
        kit_set_held_input(monkey_frame_input(monkey));
        const int32_t scene_before = world.scene;
        if (!run_frame(PACE_NONE)) {
            std::fprintf(stderr, "nuika-monkey: the game ended at frame %ld\n", frame);
            write_reproduce_line();
            return 1;
        }
        // Checked after every frame, so a failure names the first frame that broke a rule.
        const std::string broken = broken_invariant(scene_before);
        if (!broken.empty()) {
            std::fprintf(stderr, "nuika-monkey: %s (scene %d, room %d)\n", broken.c_str(), world.scene,
                         world.stage_no);
            write_reproduce_line();
            return 1;
        }
        // Coverage is noted only after the frame passed its checks.
        note_frame(monkey, scene_before);
    }
    print_summary(options, frame, monkey.coverage);
    kit_end();
    // Coverage is judged only after the summary is printed and the kit has ended, so a run that
    // misses coverage still reports its figures.
    if (options.require_coverage) {
        const std::string missing = missing_coverage(monkey.coverage);
        if (!missing.empty()) {
            std::fprintf(stderr, "nuika-monkey: seed %u did not reach:%s\n", options.seed, missing.c_str());
            return 1;
        }
    }
    return 0;
}
