// Fuzz target: the runner's input scripts, parsed, walked frame by frame and
// their assignments applied to the world, as nuika-sim does with a script.
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/world.h"
#include "tools/nuika_sim/script.h"
#include "tools/nuika_sim/world_fields.h"

namespace {

// Far enough to pass every step boundary of a small script without walking
// a script of a billion frames.
constexpr long WALK_LIMIT = 5000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Script script;
    std::string error;
    if (!parse_script(text, script, error)) {
        if (error.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    const long length = script_length(script);
    if (length < 0) __builtin_trap();
    ScriptCursor cursor;
    long held = 0;
    for (long frame = 0; frame < std::min(length + 2, WALK_LIMIT); frame++) {
        const HeldInput input = next_frame_input(script, cursor);
        if (input.pad_buttons != 0 || input.pad_dirs != 0 || std::count(input.keys, input.keys + 256, 1) > 0)
            held++;
    }
    // Past its last step a script holds nothing.
    if (length < WALK_LIMIT && held > length) __builtin_trap();

    reset_world();
    for (const std::string& assignment : script.sets) set_world_field(assignment, error);
    return 0;
}
