// Every test starts from a fresh game: the world as at program start, default
// bindings, no input held and the random generator seeded as the runner does.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kit.h"
#include "core/world.h"

class FreshGame : public ::testing::Test {
   protected:
    void SetUp() override;

    // Hold exactly these keys (DirectInput codes) from now on.
    static void hold_keys(std::initializer_list<uint8_t> keys);
    static void release_all_keys();
};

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
