/*
 * Implements the fresh-game fixture and the kit call log: SetUp resets the world, bindings, held
 * input and random seed before each test, and KitLog stays the kit's recorder for its whole
 * lifetime.
 */
#include "tests/fresh_game.h"

#include "core/input.h"

void FreshGame::SetUp() {
    reset_world();
    set_default_bindings();
    release_all_keys();
    seed_random(1);
}

void FreshGame::hold_keys(std::initializer_list<uint8_t> keys) {
    HeldInput input = {};
    for (uint8_t key : keys) input.keys[key] = 1;
    kit_set_held_input(input);
}

void FreshGame::release_all_keys() { kit_set_held_input(HeldInput{}); }

namespace {
void record(const char* json_fields, void* context) {
    static_cast<KitLog*>(context)->calls.push_back(std::string("{") + json_fields + "}");
}
}  // namespace

KitLog::KitLog() { kit_set_recorder(record, this); }

KitLog::~KitLog() { kit_set_recorder(nullptr, nullptr); }

std::vector<std::string> KitLog::of(const std::string& op) const {
    std::vector<std::string> found;
    // The closing quote is part of the match, so of("draw") does not pick up calls whose op is
    // "draw_text".
    const std::string key = "\"op\":\"" + op + "\"";
    for (const std::string& call : calls) {
        if (call.find(key) != std::string::npos) found.push_back(call);
    }
    return found;
}
