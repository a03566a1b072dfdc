// A process killed at any moment while it saves leaves every slot file whole:
// the complete old record or the complete new one, never torn, never missing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "menus/save_file.h"
#include "tests/temp_dir.h"

namespace {

// Generation g fills every word of the record and the trailer with g, so a file
// mixing two saves, or cut short, cannot pass for any generation.
SaveData generation_record(int32_t g) {
    SaveData data;
    data.highest_cleared = g;
    for (int32_t& clears : data.stage_clears) clears = g;
    for (int32_t& binding : data.saved_bindings) binding = g;
    for (auto& row : data.best_times) {
        for (int32_t& time : row) time = g;
    }
    return data;
}

std::string generation_file(int32_t g) {
    uint8_t bytes[SLOT_FILE_BYTES];
    encode_save_data(generation_record(g), bytes);
    std::memcpy(bytes + SAVE_DATA_BYTES, bytes, 4);  // the trailer is g as well
    return std::string(reinterpret_cast<char*>(bytes), SLOT_FILE_BYTES);
}

// The child: saves generation after generation into every slot until killed.
// It tells the parent over the pipe once it is about to save.
[[noreturn]] void save_forever(int32_t first_generation, int ready) {
    (void)!::write(ready, "s", 1);
    for (int32_t g = first_generation;; g++) {
        for (int slot = 0; slot < SAVE_SLOT_COUNT; slot++) write_slot_file(slot, generation_record(g), g);
    }
}

// The generation a slot file holds whole, or -1 when it is missing or torn.
int32_t whole_generation(const TempWorkDir& dir, int slot) {
    char name[32];
    slot_file_name(slot, name, sizeof name);
    if (!dir.exists(name)) return -1;
    const std::string content = dir.read(name);
    if (content.size() != SLOT_FILE_BYTES) return -1;
    int32_t g;
    std::memcpy(&g, content.data(), 4);
    return content == generation_file(g) ? g : -1;
}

// Waits until some slot holds a generation of at least g, so that a kill after it
// is sure to land on a process that has already finished saves, however slow the disk.
bool wait_for_generation(const TempWorkDir& dir, int32_t g) {
    const timespec pause = {0, 100000};
    for (int tries = 0; tries < 100000; tries++) {
        for (int slot = 0; slot < SAVE_SLOT_COUNT; slot++) {
            if (whole_generation(dir, slot) >= g) return true;
        }
        ::nanosleep(&pause, nullptr);
    }
    return false;
}

}  // namespace

TEST(CrashSafeSaves, AProcessKilledWhileSavingLeavesEverySlotWholeAndPresent) {
    TempWorkDir dir;
    for (int slot = 0; slot < SAVE_SLOT_COUNT; slot++)
        ASSERT_TRUE(write_slot_file(slot, generation_record(1), 1));
    std::mt19937 random(9);
    // From inside the first save to well past several: 50 us to 40 ms, log-uniform.
    std::uniform_real_distribution<double> log_delay_us(std::log(50.0), std::log(40000.0));
    int32_t next_generation = 2;
    int kills_after_a_save = 0;
    constexpr int KILLS = 120;
    for (int kill = 0; kill < KILLS; kill++) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) save_forever(next_generation, ready[1]);
        char started;
        ASSERT_EQ(::read(ready[0], &started, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
        if (kill % 4 == 3) {
            ASSERT_TRUE(wait_for_generation(dir, next_generation)) << "no save finished";
        }
        const timespec wait = {0, static_cast<long>(std::exp(log_delay_us(random)) * 1000)};
        ::nanosleep(&wait, nullptr);
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        int32_t newest = 0;
        for (int slot = 0; slot < SAVE_SLOT_COUNT; slot++) {
            const int32_t g = whole_generation(dir, slot);
            ASSERT_GT(g, 0) << "slot " << slot << " is missing or torn after kill " << kill;
            newest = std::max(newest, g);
        }
        if (newest >= next_generation) kills_after_a_save++;
        // The next process saves generations no file holds yet.
        next_generation = newest + 2;
    }
    // Kills must also land after whole saves, or only the first file was ever tested.
    EXPECT_GE(kills_after_a_save, KILLS / 4);
}
