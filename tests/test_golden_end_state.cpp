// The golden files' layout and the failure message that names what changed.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/golden_end_state.h"

namespace {

// One end-state line with plain values, an array, enemy records keyed by their "index", an empty
// shots array, a key containing brackets, and a nested object with records of its own.
const std::string LINE =
    "{\"frames\":12,\"event\":\"room-clear\",\"player_x\":100.5,\"nuika_stock\":[1,0],"
    "\"enemies\":[{\"index\":3,\"x\":10,\"y\":2},{\"index\":7,\"x\":4,\"y\":5}],\"shots\":[],"
    "\"best_times[3]\":[9,0],\"room_end\":{\"frame\":10,\"shots\":[{\"index\":2,\"x\":1}]}}\n";

// The layout only adds newlines: taking them out gives back LINE exactly, there are 12 of them,
// and the second enemy record begins its own line. A layout compared with its own line reports no
// difference.
TEST(GoldenEndState, LayoutPutsEachFieldAndRecordOnALineAndKeepsTheJson) {
    const std::string golden = golden_layout(LINE);
    std::string joined = golden;
    std::erase(joined, '\n');
    EXPECT_EQ(joined + "\n", LINE);
    EXPECT_EQ(std::count(golden.begin(), golden.end(), '\n'), 12);
    EXPECT_NE(golden.find("\n{\"index\":7,\"x\":4,\"y\":5}]"), std::string::npos) << golden;
    EXPECT_EQ(end_state_differences(golden, LINE), "");
}

// Records are named by their index value rather than their position, as in enemies[7] or
// room_end.shots[2]. A removed record reports each of its fields as absent. An empty array
// replaced by a record reports the array as absent and each new field as present.
TEST(GoldenEndState, DifferencesNameEachFieldAndRecordThatChanged) {
    const struct {
        std::string from, to, expected;
    } cases[] = {
        {"\"frames\":12", "\"frames\":13", "frames: golden 12, now 13\n"},
        {"\"player_x\":100.5", "\"player_x\":100.25", "player_x: golden 100.5, now 100.25\n"},
        {"[1,0]", "[0,0]", "nuika_stock: golden [1,0], now [0,0]\n"},
        {"\"index\":7,\"x\":4", "\"index\":7,\"x\":5", "enemies[7].x: golden 4, now 5\n"},
        {",{\"index\":7,\"x\":4,\"y\":5}", "",
         "enemies[7].index: golden 7, now absent\nenemies[7].x: golden 4, now absent\n"
         "enemies[7].y: golden 5, now absent\n"},
        {"\"shots\":[]", "\"shots\":[{\"index\":0,\"x\":1}]",
         "shots: golden [], now absent\nshots[0].index: golden absent, now 0\nshots[0].x: golden absent, now "
         "1\n"},
        {"[9,0]", "[8,9]", "best_times[3]: golden [9,0], now [8,9]\n"},
        {"\"index\":2,\"x\":1", "\"index\":2,\"x\":3", "room_end.shots[2].x: golden 1, now 3\n"},
    };
    for (const auto& c : cases) {
        std::string changed = LINE;
        // Only the first match is replaced, so each from string edits the field where it appears
        // first. For example, "\"shots\":[]" matches the top-level shots, not room_end's.
        changed.replace(changed.find(c.from), c.from.size(), c.to);
        EXPECT_EQ(end_state_differences(golden_layout(LINE), changed), c.expected) << c.to;
    }
}

}  // namespace
