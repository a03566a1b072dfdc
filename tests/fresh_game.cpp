#include "tests/fresh_game.h"

#include <stdexcept>

#include "app/scenes.h"
#include "core/assets.h"
#include "core/input.h"
#include "core/screen_notice.h"

void FreshGame::SetUp() {
    reset_world();
    clear_notice();
    images = ImageCatalogue{};
    sound_table = SoundCatalogue{};
    set_default_bindings();
    release_all_keys();
    seed_random(1);
}

void FreshGame::hold_keys(std::initializer_list<uint8_t> keys) {
    HeldInput input = {};
    for (uint8_t key : keys) input.keys[key] = 1;
    kit_set_held_input(input);
}

void FreshGame::release_all_keys() {
    kit_set_held_input(HeldInput{});
}

void FreshGame::name_catalogue() {
    for (int r = 0; r < HEROINE_IMAGE_ROWS; r++)
        for (int s = 0; s < IMAGE_ROW_SLOTS; s++) images.heroine_images[r][s] = heroine_picture(r, s);
    for (int r = 0; r < GIMMICK_IMAGE_ROWS; r++)
        for (int s = 0; s < GIMMICK_ROW_SLOTS; s++) images.gimmick_images[r][s] = gimmick_picture(r, s);
    for (int r = 0; r < NUIKA_IMAGE_ROWS; r++)
        for (int s = 0; s < IMAGE_ROW_SLOTS; s++) images.nuika_images[r][s] = nuika_picture(r, s);
    for (int r = 0; r < ENEMY_IMAGE_ROWS; r++)
        for (int s = 0; s < IMAGE_ROW_SLOTS; s++) images.enemy_images[r][s] = enemy_picture(r, s);
    for (int r = 0; r < SHOT_IMAGE_ROWS; r++)
        for (int s = 0; s < IMAGE_ROW_SLOTS; s++) images.shot_images[r][s] = shot_picture(r, s);
    for (int c = 0; c < BURST_CELLS; c++) {
        images.burst_cells[c] = burst_picture(c);
        images.glow_cells[c] = glow_picture(c);
    }
    for (int c = 0; c < BACKGROUND_IMAGES; c++) images.background_images[c] = background_picture(c);
    for (int e = 0; e < 4; e++) images.element_icons[e] = element_icon(e);
    images.katana_image = KATANA;
    images.grass_cursor_image = GRASS_CURSOR;
    images.place_cursor_image = PLACE_CURSOR;
    images.time_label_image = TIME_LABEL;
    for (int s = 0; s < SOUND_SLOTS; s++) sound_table.sounds[s] = sound_slot(s);
}

void FreshGame::place_nuika(int slot, int32_t x, int32_t y, int32_t kind) {
    world.nuika.x[slot] = x;
    world.nuika.y[slot] = y;
    world.nuika.kind[slot] = kind;
}

double field(const std::string& call, const std::string& name) {
    const std::string key = "\"" + name + "\":";
    const size_t at = call.find(key);
    if (at == std::string::npos) throw std::invalid_argument("no field " + name + " in " + call);
    return std::stod(call.substr(at + key.size()));
}

void FreshGame::press_on(int32_t scene, int item, std::initializer_list<uint8_t> keys) {
    world.scene = scene;
    world.menu_cursor = item;
    hold_keys(keys);
    update_hold_counters();
    run_scene_handler();
    release_all_keys();
    update_hold_counters();
}

namespace {
void record(const char* json_fields, void* context) {
    static_cast<KitLog*>(context)->calls.push_back(std::string("{") + json_fields + "}");
}
}  // namespace

KitLog::KitLog() {
    kit_set_recorder(record, this);
}

KitLog::~KitLog() {
    kit_set_recorder(nullptr, nullptr);
}

std::vector<std::string> KitLog::of(const std::string& op) const {
    std::vector<std::string> found;
    const std::string key = "\"op\":\"" + op + "\"";
    for (const std::string& call : calls) {
        if (call.find(key) != std::string::npos) found.push_back(call);
    }
    return found;
}
