// Every test starts from a fresh game: the world as at program start, empty
// picture and sound catalogues, default bindings, no input held and the random
// generator seeded as the runner does.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/world.h"
#include "platform/kit.h"

// Picture and sound handles name_catalogue() writes: the table, row and slot
// can be read off the number, so a recorded call shows what it drew or played.
constexpr int32_t heroine_picture(int row, int slot) {
    return 10000 + row * 100 + slot;
}
constexpr int32_t gimmick_picture(int row, int slot) {
    return 20000 + row * 100 + slot;
}
constexpr int32_t nuika_picture(int row, int slot) {
    return 30000 + row * 100 + slot;
}
constexpr int32_t burst_picture(int cell) {
    return 40000 + cell;
}
constexpr int32_t glow_picture(int cell) {
    return 41000 + cell;
}
constexpr int32_t background_picture(int chapter) {
    return 42000 + chapter;
}
constexpr int32_t element_icon(int element) {
    return 43000 + element;
}
constexpr int32_t KATANA = 44000;
constexpr int32_t GRASS_CURSOR = 44001;
constexpr int32_t PLACE_CURSOR = 44002;
constexpr int32_t TIME_LABEL = 44003;
constexpr int32_t sound_slot(int slot) {
    return 50000 + slot;
}
constexpr int32_t enemy_picture(int row, int slot) {
    return 60000 + row * 100 + slot;
}
constexpr int32_t shot_picture(int row, int slot) {
    return 70000 + row * 100 + slot;
}

class FreshGame : public ::testing::Test {
   protected:
    void SetUp() override;

    // Hold exactly these keys (DirectInput codes) from now on.
    static void hold_keys(std::initializer_list<uint8_t> keys);
    static void release_all_keys();
    // One frame of the screen `scene` with the cursor on `item` and `keys`
    // pressed this frame (released again afterwards).
    static void press_on(int32_t scene, int item, std::initializer_list<uint8_t> keys);

    // Writes the handles above into the picture and sound catalogues.
    static void name_catalogue();
    // A placed nuika token.
    static void place_nuika(int slot, int32_t x, int32_t y, int32_t kind);
};

// A number field of one recorded kit call, e.g. field(call, "cx"); a call
// without that field fails the test.
double field(const std::string& call, const std::string& name);
inline int int_field(const std::string& call, const std::string& name) {
    return static_cast<int>(field(call, name));
}

// Records every kit call made while it lives, one JSON object text per call.
class KitLog {
   public:
    KitLog();
    ~KitLog();
    KitLog(const KitLog&) = delete;
    KitLog& operator=(const KitLog&) = delete;

    std::vector<std::string> calls;
    // The calls whose "op" is op.
    std::vector<std::string> of(const std::string& op) const;
};
