// nuika-sim: runs the game's own code frame by frame without a window or pacing,
// with scripted input and a fixed random seed, tracing what happens.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/frame.h"
#include "app/startup.h"
#include "core/world.h"
#include "platform/kit.h"
#include "play/room_table.h"
#include "tools/nuika_sim/events.h"
#include "tools/nuika_sim/options.h"
#include "tools/nuika_sim/room_entry.h"
#include "tools/nuika_sim/script.h"
#include "tools/nuika_sim/trace.h"
#include "tools/nuika_sim/world_fields.h"

namespace {

constexpr int EXIT_EVENT_MISSED = 1;
constexpr int EXIT_BAD_ARGUMENTS = 2;

struct DrawLog {
    FILE* file = nullptr;
    long frame = 0;
};

void write_draw_call(const char* json_fields, void* context) {
    auto* log = static_cast<DrawLog*>(context);
    std::fprintf(log->file, "{\"frame\":%ld,%s}\n", log->frame, json_fields);
}

int fail(const std::string& message) {
    std::fprintf(stderr, "nuika-sim: %s\n", message.c_str());
    return EXIT_BAD_ARGUMENTS;
}

// A screenshot in the script needs a real picture to save.
bool script_takes_snapshots(const Script& script) {
    for (const ScriptStep& step : script.steps) {
        if (step.input.keys[KEY_W] || (step.input.pad_buttons & (1 << 7))) return true;
    }
    return false;
}

// Files named on the command line are where the caller started, also when
// --workdir moves the game elsewhere: the same as any other command-line tool.
// (The script is read before the move.)
void anchor_paths_to_start(Options& options) {
    auto anchor = [](std::string& path) {
        if (!path.empty()) path = std::filesystem::absolute(path).string();
    };
    anchor(options.trace_path);
    anchor(options.draw_log_path);
    for (PngRequest& png : options.pngs) anchor(png.path);
}

std::string event_text(const Options& options, bool happened) {
    if (!happened) return "null";
    return "\"" + options.until_text + "\"";
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!parse_options(argc, argv, options, error)) return fail(error + "\n" + USAGE);
    anchor_paths_to_start(options);

    Script script;
    if (!options.input_path.empty()) {
        if (!read_script(options.input_path, script, error)) return fail(error);
    }
    if (!options.workdir.empty() && chdir(options.workdir.c_str()) != 0) {
        return fail("cannot enter working directory " + options.workdir);
    }
    // Installed and without --workdir, it plays in the player's game folder as the game does.
    if (options.workdir.empty() && kit_enter_game_folder() != 0) return fail("cannot enter the game folder");
    FILE* trace = nullptr;
    if (!options.trace_path.empty() && !(trace = std::fopen(options.trace_path.c_str(), "w"))) {
        return fail("cannot write trace " + options.trace_path);
    }
    DrawLog draw_log;
    if (!options.draw_log_path.empty() && !(draw_log.file = std::fopen(options.draw_log_path.c_str(), "w"))) {
        return fail("cannot write draw log " + options.draw_log_path);
    }

    const bool drawing = !options.pngs.empty() || script_takes_snapshots(script);
    if (draw_log.file) kit_set_recorder(write_draw_call, &draw_log);
    const uint32_t seed = options.has_seed ? options.seed : script.has_seed ? script.seed : 1;
    if (!start_headless(drawing ? CANVAS_DRAW : CANVAS_NONE, seed)) return fail("the kit could not start");
    if (options.has_room || script.has_room) {
        const int room = options.has_room ? options.room : script.room;
        if (find_room(room) == nullptr) return fail("there is no room " + std::to_string(room));
        enter_room(room);
    }
    // Command-line assignments come last, so they override the script's.
    std::vector<std::string> sets = script.sets;
    sets.insert(sets.end(), options.sets.begin(), options.sets.end());
    for (const std::string& assignment : sets) {
        if (!set_world_field(assignment, error)) return fail("--set " + error);
    }
    std::string shown;
    for (const std::string& name : options.shows) {
        if (!world_value_json(name, shown, error)) return fail("--show " + error);
    }

    const long frame_limit = options.has_frames     ? options.frames
                             : script.steps.empty() ? 1
                                                    : script_length(script);
    ScriptCursor cursor;
    // The world with its tables in the frame the last room ended, before the
    // next room's reset empties them.
    std::string room_end;
    long frame = 0;
    bool happened = false;
    bool running = true;
    while (running && !happened && frame < frame_limit) {
        frame++;
        draw_log.frame = frame;
        kit_set_held_input(next_frame_input(script, cursor));
        const int32_t scene_before = world.scene;
        running = run_frame(PACE_NONE);
        if (trace) {
            std::fprintf(trace, "{\"frame\":%ld,%s}\n", frame, trace_fields(options.trace_tables).c_str());
        }
        for (const PngRequest& png : options.pngs) {
            if (png.frame == frame && save_screen_png(png.path.c_str()) != 0) {
                std::fprintf(stderr, "nuika-sim: cannot write %s\n", png.path.c_str());
            }
        }
        if (options.room_end && scene_before == SCENE_PLAY && world.scene != SCENE_PLAY) {
            room_end = "{\"frame\":" + std::to_string(frame) + "," + trace_fields(true) + "}";
        }
        happened = event_happened(options.until, scene_before, world.scene);
    }

    shown.clear();
    for (const std::string& name : options.shows) {
        std::string json;
        world_value_json(name, json, error);
        shown += ",\"" + name + "\":" + json;
    }
    if (options.room_end) shown += ",\"room_end\":" + (room_end.empty() ? "null" : room_end);
    std::printf("{\"frames\":%ld,\"event\":%s,%s%s}\n", frame, event_text(options, happened).c_str(),
                trace_fields(options.trace_tables).c_str(), shown.c_str());
    kit_set_recorder(nullptr, nullptr);
    kit_end();
    if (trace) std::fclose(trace);
    if (draw_log.file) std::fclose(draw_log.file);
    const bool event_missed = options.until.event != EVENT_NONE && !happened;
    return event_missed ? EXIT_EVENT_MISSED : 0;
}
