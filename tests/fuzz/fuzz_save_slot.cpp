// Fuzz target: a save slot file of any length and content, loaded through the
// load screen and then shown by every screen that reads progress or bindings:
// the slot labels, the key configuration, the stage select on every stage, a
// room started from it, the stage completions and a save of the result.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/frame.h"
#include "app/startup.h"
#include "menus/save_file.h"
#include "menus/save_slots.h"
#include "platform/kit.h"
#include "core/world.h"

namespace {

World started;  // the world as start-up leaves it

// Text is formatted as when drawn, without the cost of drawing.
void ignore_call(const char*, void*) {}

HeldInput buttons_held(int32_t mask) {
    HeldInput input = {};
    input.pad_dirs = mask & (PAD_DOWN | PAD_LEFT | PAD_RIGHT | PAD_UP);
    input.pad_buttons = (mask >> 4) & 0xFF;
    return input;
}

void run_frames(int count, int32_t mask) {
    kit_set_held_input(buttons_held(mask));
    for (int i = 0; i < count; i++) run_frame(PACE_NONE);
}

// A press after a release, so the counter is 1.
void press(int32_t mask) {
    run_frames(1, 0);
    run_frames(1, mask);
    run_frames(1, 0);
}

void enter(int32_t scene, int32_t cursor) {
    world.scene = scene;
    world.menu_cursor = cursor;
}

bool write_file(const char* name, const uint8_t* data, size_t size) {
    FILE* file = std::fopen(name, "wb");
    if (!file) return false;
    const bool written = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}

// Loading takes the first 2,828 bytes as they are, or refuses a shorter file whole.
void check_loaded(const uint8_t* data, size_t size, const SaveData& before) {
    uint8_t now[SAVE_DATA_BYTES];
    encode_save_data(world.save, now);
    uint8_t expected[SAVE_DATA_BYTES];
    if (size >= SAVE_DATA_BYTES) {
        std::memcpy(expected, data, SAVE_DATA_BYTES);
    } else {
        encode_save_data(before, expected);
    }
    if (std::memcmp(now, expected, SAVE_DATA_BYTES) != 0) __builtin_trap();
}

void show_key_config() {
    enter(SCENE_KEY_CONFIG, 0);
    run_frames(1, 0);
    for (int line = 0; line < EDITABLE_BINDING_COUNT; line++) {
        world.menu_cursor = line;
        press(PAD_BUTTON_1 << ((line * 5) % EDITABLE_BINDING_COUNT));
    }
    world.menu_cursor = EDITABLE_BINDING_COUNT;  // "終了" with each game button
    for (int b = 0; b < EDITABLE_BINDING_COUNT && world.scene == SCENE_KEY_CONFIG; b++)
        press(PAD_BUTTON_1 << b);
}

void show_stage_select() {
    enter(SCENE_STAGE_SELECT, 0);
    for (int stage = 0; stage < STAGE_COUNT; stage++) {
        world.stage_no = stage;
        run_frames(1, 0);
        world.stage_no = stage;
        run_frames(1, PAD_RIGHT);
    }
    world.stage_no = 446;  // coming back from the fourth room of a stage
    run_frames(6, 0);
}

// Starts room `room` of stage `stage` and plays it with buttons from the data.
void play_room(int32_t stage, int32_t room, const uint8_t* data, size_t size) {
    world.selected_stage = stage;
    world.stage_no = room;
    world.play_time = 0;
    world.scene = SCENE_START_STAGE;
    for (size_t i = 0; i < 40; i++) run_frames(1, size > 0 ? data[(i * 7) % size] : 0);
}

void complete_stage(int32_t stage, int32_t after_last_room) {
    world.selected_stage = stage;
    world.stage_no = after_last_room;
    world.scene = SCENE_START_STAGE;
    run_frames(3, PAD_BUTTON_3);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // In memory where there is such a folder: every run writes and syncs files.
    char dir[] = "/dev/shm/nuika-fuzz-XXXXXX";
    char fallback[] = "/tmp/nuika-fuzz-XXXXXX";
    if (!mkdtemp(dir) && !mkdtemp(fallback)) std::abort();
    if (chdir(dir[sizeof dir - 2] == 'X' ? fallback : dir) != 0) std::abort();
    // The load and save screens' messages would drown the fuzzer's own.
    if (!std::freopen("/dev/null", "w", stdout)) std::abort();
    kit_select_backend(KIT_OFFSCREEN, CANVAS_NONE);
    if (kit_init() != 0 || use_back_buffer() != 0) std::abort();
    kit_set_recorder(ignore_call, nullptr);
    start_game();
    started = world;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    world = started;
    seed_random(1);
    char name[32];
    slot_file_name(0, name, sizeof name);
    if (!write_file(name, data, size)) std::abort();

    read_slot_summaries();
    enter(SCENE_SAVE, 0);
    run_frames(1, 0);
    enter(SCENE_LOAD, 0);
    const SaveData before = world.save;
    press(world.bindings[BUTTON_JUMP]);
    check_loaded(data, size, before);

    show_key_config();
    show_stage_select();

    const int32_t stage = size > 0 ? data[0] % STAGE_COUNT : 0;
    play_room(stage, stage, data, size);
    complete_stage(stage, stage + 400);
    complete_stage(47, 347);
    complete_stage(51, 151);

    // What is saved reads back the same.
    slot_file_name(1, name, sizeof name);
    ::unlink(name);
    enter(SCENE_SAVE, 1);
    press(world.bindings[BUTTON_JUMP]);
    SaveData saved;
    if (read_slot_file(1, saved)) {
        uint8_t a[SAVE_DATA_BYTES], b[SAVE_DATA_BYTES];
        encode_save_data(saved, a);
        encode_save_data(world.save, b);
        if (std::memcmp(a, b, SAVE_DATA_BYTES) != 0) __builtin_trap();
    }
    return 0;
}
