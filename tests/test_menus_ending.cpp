// Endings: slide timing and fades, the credits' sprites, ending 2's half pace and
// set-back, and fast-forward.
#include "core/assets.h"
#include "core/input.h"
#include "menus/ending.h"
#include "tests/fresh_game.h"

namespace {

class Ending : public FreshGame {
   protected:
    void start(int32_t kind) {
        world.scene = SCENE_ENDING;
        world.ending_kind = kind;
        world.ending_timer = 0;
        world.ending_clock = 0;
    }

    // Frames until the scene hands back to the title (at most `limit`).
    static int frames_until_title(std::initializer_list<uint8_t> keys, int limit) {
        hold_keys(keys);
        for (int frame = 1; frame <= limit; frame++) {
            update_hold_counters();
            ending_scene();
            if (world.scene == SCENE_TO_TITLE) return frame;
        }
        return -1;
    }

    // The calls of one frame that starts with the sequence time at t - 1, so that
    // it draws at t (ending 2 advances only on odd clock values).
    static std::vector<std::string> calls_at(int32_t t) {
        world.ending_timer = t - 1;
        world.ending_clock = 2 * t;
        KitLog log;
        update_hold_counters();
        ending_scene();
        EXPECT_EQ(world.ending_timer, t);
        return log.calls;
    }

    static bool has(const std::vector<std::string>& calls, const std::string& text) {
        for (const std::string& call : calls) {
            if (call.find(text) != std::string::npos) return true;
        }
        return false;
    }

    void TearDown() override { images = {}; }
};

TEST_F(Ending, AFadeRisesOverEightyFiveTicksHoldsUntilTwoHundredAndFalls) {
    const struct {
        int u;
        int amount;
    } cases[] = {{0, 0}, {1, 3}, {85, 255}, {199, 597}, {200, 255}, {285, 0}, {299, -42}};
    for (const auto& c : cases) EXPECT_EQ(slide_fade(c.u), c.amount) << c.u;
}

TEST_F(Ending, TheGalleryDimsEachStoryPictureAndCaptionsIt) {
    for (int i = 0; i < STORY_IMAGES; i++) images.story_images[i] = 700 + i;
    start(1);
    const auto first = calls_at(1);
    // Picture at the fade, the dimming rectangle at 100, then the captions at the fade.
    ASSERT_GE(first.size(), 8u);
    EXPECT_TRUE(has({first[0]}, "\"op\":\"set_blend_mode\",\"mode\":1,\"amount\":3")) << first[0];
    EXPECT_TRUE(has({first[1]}, "\"img\":701")) << first[1];
    EXPECT_TRUE(has({first[2]}, "\"amount\":100")) << first[2];
    EXPECT_TRUE(has({first[3]}, "\"x1\":0,\"y1\":0,\"x2\":640,\"y2\":480")) << first[3];
    EXPECT_TRUE(has({first[5]}, "\"amount\":3")) << first[5];
    EXPECT_TRUE(has({first[6]}, "ボス")) << first[6];
    EXPECT_TRUE(has({first[7]}, "ペジョン")) << first[7];

    EXPECT_TRUE(has(calls_at(85), "\"amount\":255"));
    EXPECT_TRUE(has(calls_at(285), "\"amount\":0"));
    const auto second = calls_at(300);
    EXPECT_TRUE(has(second, "\"img\":702"));
    EXPECT_TRUE(has(second, "グロウ"));
    const auto last = calls_at(3700);
    EXPECT_TRUE(has(last, "\"img\":700"));  // vua1 closes the gallery, without caption
    EXPECT_FALSE(has(last, "draw_text"));
    const auto after = calls_at(3950);
    EXPECT_FALSE(has(after, "draw_image"));
    EXPECT_TRUE(has(after, "\"amount\":100"));
}

TEST_F(Ending, TheCreditsOpenWithTheMakersAndAnimateTheirSprites) {
    images.portrait_images[0] = 600;
    start(2);
    const auto first = calls_at(1);
    EXPECT_TRUE(has(first, "\"img\":600"));
    for (const char* text : {"制作", "ヌラリ工房", "ハセロ"}) EXPECT_TRUE(has(first, text)) << text;

    // The heroine walks through vu2, vu3, vu4, seven ticks each.
    for (int slot = 1; slot <= 3; slot++) images.heroine_images[HEROINE_PLAIN][slot] = 500 + slot;
    const struct {
        int t;
        int img;
    } walk[] = {{300, 501}, {301, 502}, {307, 502}, {308, 503}, {315, 501}};
    for (const auto& w : walk) EXPECT_TRUE(has(calls_at(w.t), "\"img\":" + std::to_string(w.img))) << w.t;

    // A four-frame row runs through all four slots.
    for (int slot = 0; slot < 4; slot++) images.enemy_images[BOSS_OUSENKA][slot] = 400 + slot;
    EXPECT_TRUE(has(calls_at(2400), "\"img\":402"));  // 2400 mod 28 = 20: frame 2
    EXPECT_FALSE(has(calls_at(3950), "draw_"));
}

TEST_F(Ending, EndingOneLastsFourThousandAndOneFramesOrFourHundredAndOneFastForwarded) {
    start(1);
    EXPECT_EQ(frames_until_title({}, 10000), 4001);
    EXPECT_EQ(world.ending_timer, 0);
    start(1);
    EXPECT_EQ(frames_until_title({KEY_C}, 10000), 401);
}

TEST_F(Ending, EndingTwoRunsAtHalfPaceAndIsSetBackAtFrameSevenThousand) {
    start(2);
    hold_keys({});
    std::vector<int32_t> times;
    for (int frame = 1; frame <= 7002; frame++) {
        update_hold_counters();
        ending_scene();
        if (frame <= 4 || frame >= 6999) times.push_back(world.ending_timer);
    }
    EXPECT_EQ(times, (std::vector<int32_t>{1, 1, 2, 2, 3500, 3400, 3400, 3400}));
    EXPECT_EQ(frames_until_title({}, 10000), 8203 - 7002);

    // Fast-forward gains 10 and 9 on alternate frames.
    start(2);
    hold_keys({KEY_C});
    update_hold_counters();
    ending_scene();
    EXPECT_EQ(world.ending_timer, 10);
    update_hold_counters();
    ending_scene();
    EXPECT_EQ(world.ending_timer, 19);
}

}  // namespace
