// The play HUD and the time display it shares with the stage select.
#include <cstdio>
#include <string>

#include "play/hud.h"
#include "tests/play_fixture.h"
#include "tests/runner_process.h"

namespace {

using Hud = PlayFixture;

// Builds the displayed time from time_pads, with each pad string written before its number. For
// example, 610 frames give "00:10:16".
std::string shown(int32_t t) {
    const TimeDisplay d = time_pads(t);
    char text[32];
    std::snprintf(text, sizeof text, "%s%d:%s%d:%s%d", d.pad1, d.minutes, d.pad2, d.seconds, d.pad3,
                  d.counter);
    return text;
}

TEST_F(Hud, TimeShowsMinutesSecondsAndAQuickCounter) {
    // The last field runs faster than frames, reaching 97 on the 59th frame of a second. Minutes
    // are not wrapped, so 100 hours show as 100.
    const struct {
        int32_t frames;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},    {59, "00:00:97"},          {60, "00:01:00"},  {3599, "00:59:97"},
        {3600, "01:00:00"}, {100 * 3600, "100:00:00"}, {610, "00:10:16"},
    };
    for (const auto& c : cases) EXPECT_EQ(shown(c.frames), c.text) << c.frames;
}

// The field keeps its JSON quotes, which is why the expected texts below are quoted.
std::string text_of(const std::string& call) {
    return json_value(call, "text");
}

TEST_F(Hud, CardsShowWhatIsLeftOfEachKind) {
    // Kind 0 has 9 in stock and 3 placed, so its card shows 6. Kind 5 has both of its 2 placed and
    // shows 0, and kinds with no stock show 0.
    world.nuika_stock[0] = 9;
    world.placed_count[0] = 3;
    world.nuika_stock[5] = 2;
    world.placed_count[5] = 2;
    world.menu_cursor = 5;
    world.orbs_required = 6;
    world.orbs_collected = 4;
    // 3661 frames are 61 seconds and 1 frame, shown as 01:01:01.
    world.play_time = 3661;
    world.player_element = ELEMENT_THUNDER;
    KitLog log;
    draw_hud();
    const auto texts = log.of("draw_text_format");
    // Ten texts in order: the eight card counts, the orbs left and the time.
    ASSERT_EQ(texts.size(), 10u);
    const char* counts[] = {"\"6\"", "\"0\"", "\"0\"", "\"0\"", "\"0\"", "\"0\"", "\"0\"", "\"0\""};
    for (int k = 0; k < 8; k++) {
        EXPECT_EQ(text_of(texts[k]), counts[k]) << k;
        EXPECT_EQ(int_field(texts[k], "x"), 80 + 50 * k);
        EXPECT_EQ(int_field(texts[k], "y"), 440);
        EXPECT_EQ(int_field(texts[k], "colour"), 0);
    }
    // The orb text ends in 6 required less 4 collected.
    EXPECT_EQ(text_of(texts[8]), "\"解放玉残り 2\"");
    EXPECT_EQ(text_of(texts[9]), "\"01:01:01\"");
    EXPECT_EQ(int_field(texts[9], "x"), 500);
    EXPECT_EQ(int_field(texts[9], "y"), 450);

    const auto pictures = log.of("draw_image_rotated");
    ASSERT_EQ(pictures.size(), 10u);  // eight cards, the time frame, the element icon
    for (int k = 0; k < 8; k++) {
        EXPECT_EQ(int_field(pictures[k], "img"), nuika_picture(k, card_slot(k)));
        // Each card picture is centred 7 to the right of its count's x, 50 apart. The card under
        // menu_cursor 5 is drawn at 1.1.
        EXPECT_EQ(int_field(pictures[k], "cx"), 87 + 50 * k);
        EXPECT_EQ(field(pictures[k], "scale"), k == 5 ? 1.1 : 1.0);
    }
    EXPECT_EQ(int_field(pictures[8], "img"), TIME_LABEL);
    EXPECT_EQ(int_field(pictures[9], "img"), element_icon(ELEMENT_THUNDER));
}

TEST_F(Hud, TheHighlightAndPlacementCursorShowOnlyInCursorMode) {
    world.menu_cursor = 2;
    // The placement cursor at (300, -8) is expected to be drawn with its centre 25 further on each
    // axis, at (325, 17).
    world.cursor_x = 300;
    world.cursor_y = -8;
    const struct {
        int32_t state;
        size_t pictures;
    } cases[] = {{PLAY_HEROINE, 10}, {PLAY_CURSOR, 12}, {PLAY_FAILED, 10}, {PLAY_CLEARED, 10}};
    for (const auto& c : cases) {
        world.play_state = c.state;
        KitLog log;
        draw_hud();
        const auto pictures = log.of("draw_image_rotated");
        ASSERT_EQ(pictures.size(), c.pictures) << c.state;
        // Only cursor mode adds the two cursor pictures, and they come before the cards.
        if (c.state != PLAY_CURSOR) continue;
        EXPECT_EQ(int_field(pictures[0], "img"), GRASS_CURSOR);
        EXPECT_EQ(int_field(pictures[0], "cx"), 87 + 50 * 2);
        EXPECT_EQ(int_field(pictures[0], "cy"), 444);
        EXPECT_EQ(int_field(pictures[1], "img"), PLACE_CURSOR);
        EXPECT_EQ(int_field(pictures[1], "cx"), 325);
        EXPECT_EQ(int_field(pictures[1], "cy"), 17);
    }
}

TEST_F(Hud, AnUnknownElementShowsThePlainIcon) {
    // 7 is outside the known elements and falls back to the plain icon, which is the last picture
    // drawn.
    world.player_element = 7;
    KitLog log;
    draw_hud();
    EXPECT_EQ(int_field(log.of("draw_image_rotated").back(), "img"), element_icon(ELEMENT_NONE));
}

}  // namespace
