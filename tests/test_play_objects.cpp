// Stage objects: how each type moves, is drawn and acts on the heroine.
#include <cmath>

#include "play/room_definitions.h"
#include "play/stage_objects.h"
#include "tests/play_fixture.h"

namespace {

class Objects : public PlayFixture {
   protected:
    static StageObject& object(int index) { return world.stage_objects[index]; }
};

TEST_F(Objects, BlocksAreTiledWithTheChaptersRockInNearlySquareTiles) {
    world.stage_no = 12;  // chapter 4
    const struct {
        int32_t w, h;
        size_t tiles;
        int first_w, first_h;  // the drawn size, remainders included
        int step_x, step_y;    // from one tile to the next
    } cases[] = {
        {200, 25, 9, 24, 25, 22, 0},  // tiles 22 wide, drawn 24
        {25, 100, 5, 25, 20, 0, 20},     {100, 100, 1, 100, 100, 0, 0}, {50, 25, 3, 18, 25, 16, 0},
        {800, 525, 2, 400, 525, 400, 0}, {0, 30, 0, 0, 0, 0, 0},  // nothing to tile
        {5, 1, 5, 1, 1, 1, 0},                                    // a pixel thin: one-pixel tiles
    };
    for (const auto& c : cases) {
        KitLog log;
        draw_block(c.w, 10, 20, c.h);
        const auto quads = log.of("draw_image_quad");
        ASSERT_EQ(quads.size(), c.tiles) << c.w << " x " << c.h;
        if (quads.empty()) continue;
        EXPECT_EQ(int_field(quads[0], "img"), gimmick_picture(ROCK_TEXTURE_ROW, 4));
        EXPECT_EQ(int_field(quads[0], "x1"), 10);
        EXPECT_EQ(int_field(quads[0], "y1"), 20);
        EXPECT_EQ(int_field(quads[0], "x3") - 10, c.first_w) << c.w << " x " << c.h;
        EXPECT_EQ(int_field(quads[0], "y3") - 20, c.first_h) << c.w << " x " << c.h;
        if (quads.size() > 1) {
            EXPECT_EQ(int_field(quads[1], "x1") - 10, c.step_x);
            EXPECT_EQ(int_field(quads[1], "y1") - 20, c.step_y);
        }
        // The last tile reaches the block's far corner.
        EXPECT_EQ(int_field(quads.back(), "x3"), 10 + c.w);
        EXPECT_EQ(int_field(quads.back(), "y3"), 20 + c.h);
    }
}

TEST_F(Objects, AnOrbIsCollectedOnceWithinThirteenPixels) {
    const struct {
        double x, y;
        int32_t collected;
    } cases[] = {{112.9, 100, 1}, {113, 100, 0}, {100, 87.5, 1}, {109.2, 109.2, 0}};
    for (const auto& c : cases) {
        reset_stage();
        place_object(2, 5, 0, 100, 100, 0, OBJ_ORB, 0, 0);
        put_heroine(c.x, c.y);
        update_stage_objects();
        update_stage_objects();
        EXPECT_EQ(world.orbs_collected, c.collected) << c.x << ", " << c.y;
        EXPECT_EQ(object(2).x == EMPTY_X, c.collected == 1);
    }
}

TEST_F(Objects, TheGateOpensWithTheOrbsAndOnlyThenClearsTheRoom) {
    place_object(0, 30, 0, 300, 300, 0, OBJ_GATE, 0, 0);
    put_heroine(300, 320);
    world.orbs_required = 2;
    world.orbs_collected = 1;
    {
        KitLog log;
        update_stage_objects();
        EXPECT_EQ(int_field(log.of("draw_image_rotated")[0], "img"),
                  gimmick_picture(OBJ_GATE, GATE_CLOSED_SLOT));
        EXPECT_EQ(int_field(log.of("draw_image_rotated")[0], "mirror"), 1);
        EXPECT_EQ(world.outcome, 0);
    }
    world.orbs_collected = 2;
    object(0).param1 = 13;
    KitLog log;
    update_stage_objects();
    EXPECT_EQ(int_field(log.of("draw_image_rotated")[0], "img"), gimmick_picture(OBJ_GATE, 2));
    EXPECT_EQ(world.outcome, OUTCOME_GATE);

    // With no orbs required it is open from the start.
    reset_stage();
    world.orbs_required = 0;
    place_object(0, 30, 0, 300, 300, 0, OBJ_GATE, 0, 0);
    update_stage_objects();
    EXPECT_EQ(world.outcome, OUTCOME_GATE);
}

TEST_F(Objects, AnimationsRunThroughFourPicturesInTwentyFourFrames) {
    place_object(1, 5, 0, 500, 50, 0, OBJ_ORB, 0, 0);
    place_object(2, 0, 100, 0, 300, 25, OBJ_FIRE, 0, 0);
    put_heroine(300, 100);
    KitLog log;
    for (int f = 0; f < 25; f++) update_stage_objects();
    const auto orbs = log.of("draw_image_rotated");
    const auto fires = log.of("draw_image");
    ASSERT_EQ(orbs.size(), 25u);
    for (int f = 0; f < 25; f++) {
        EXPECT_EQ(int_field(orbs[f], "img"), gimmick_picture(OBJ_ORB, (f % 24) / 6)) << f;
        EXPECT_EQ(int_field(fires[f], "img"), gimmick_picture(OBJ_FIRE, (f % 24) / 6)) << f;
    }
    EXPECT_EQ(int_field(fires[0], "y"), 295);  // flames stand 5 pixels higher
}

TEST_F(Objects, GlassCracksInFiveStagesAndBreaksOnTheFrameAfterItsLimit) {
    place_object(4, 0, 100, 250, 300, 25, OBJ_GLASS, 50, 0);
    std::vector<int> frames;
    int touched = 0;
    while (object(4).x != EMPTY_X && touched < 100) {
        put_heroine(300, 295);  // standing on it
        KitLog log;
        update_stage_objects();
        frames.push_back(int_field(log.of("draw_image_quad")[0], "img") - gimmick_picture(OBJ_GLASS, 0));
        touched++;
        EXPECT_EQ(world.player_y, 292);
    }
    EXPECT_EQ(touched, 51);
    // The picture shows the touches before this frame's: (count1 - 1) / 10.
    EXPECT_EQ(frames[0], 0);
    EXPECT_EQ(frames[1], 0);
    EXPECT_EQ(frames[11], 1);
    EXPECT_EQ(frames[50], 4);
}

// Glass that breaks within 50 frames shows faint cracks of a later stage over
// its own picture from the start; sturdier glass shows only its own.
TEST_F(Objects, WeakGlassCarriesCracksBeforeItIsTouched) {
    const struct {
        int strength;
        int mark;  // crack stage of the faint picture, -1 for none
    } cases[] = {{20, 4}, {50, 2}, {100, -1}, {300, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strength);
        place_object(4, 0, 100, 250, 300, 25, OBJ_GLASS, c.strength, 0);
        KitLog log;
        update_stage_objects();
        const auto quads = log.of("draw_image_quad");
        ASSERT_EQ(quads.size(), c.mark < 0 ? 1u : 2u);
        EXPECT_EQ(int_field(quads[0], "img"), gimmick_picture(OBJ_GLASS, 0));
        if (c.mark >= 0) {
            EXPECT_EQ(int_field(quads[1], "img"), gimmick_picture(OBJ_GLASS, c.mark));
        }
        EXPECT_EQ(object(4).count1, 0);  // nothing about the glass itself changed
    }
}

TEST_F(Objects, GlassCountsTouchingFramesOverTheWholeRoom) {
    place_object(4, 0, 100, 250, 300, 25, OBJ_GLASS, 20, 0);
    for (int f = 0; f < 40; f++) {
        put_heroine(300, f % 2 == 0 ? 295 : 200);  // touching every other frame
        update_stage_objects();
    }
    EXPECT_EQ(object(4).count1, 20);
    put_heroine(300, 295);
    update_stage_objects();
    EXPECT_EQ(object(4).x, EMPTY_X);
}

TEST_F(Objects, ASwingingBlockDropsAbout57PixelsPerUnitAndReturnsIn180Frames) {
    place_object(3, 0, 100, 200, 100, 25, OBJ_SWING, 0, 2);
    put_heroine(600, 400);
    double lowest = 100;
    for (int f = 0; f < 180; f++) {
        update_stage_objects();
        lowest = std::max(lowest, object(3).y);
        if (f == 0) {
            EXPECT_EQ(object(3).timer, 2);
        }
    }
    EXPECT_EQ(object(3).timer, 0);
    EXPECT_NEAR(lowest - 100, 57.3 * 2, 0.5);
    // Back to the start but for the drift of taking π as 3.1415.
    EXPECT_NEAR(object(3).y, 100, 0.001);
    EXPECT_EQ(object(3).x, 200);  // param1 0: no sideways swing
}

TEST_F(Objects, AnArrowBlockCarriesHerWhileSheTouchesIt) {
    const int32_t steps[] = {3, -3, 1, -1};
    for (int32_t step : steps) {
        reset_stage();
        place_object(9, 0, 100, 250, 300, 25, OBJ_ARROW, step, 0);
        put_heroine(300, 300);  // gravity has taken her 8 into it
        update_stage_objects();
        EXPECT_EQ(object(9).y, 300 + step);
        EXPECT_EQ(world.player_y, 292);    // pushed out first, then the block moves
        put_heroine(300, 292 + step + 8);  // a frame of gravity later
        update_stage_objects();
        EXPECT_EQ(object(9).y, 300 + 2 * step);
        EXPECT_EQ(world.player_y, 292 + step);
        // Not touched: it stays.
        put_heroine(600, 100);
        update_stage_objects();
        EXPECT_EQ(object(9).y, 300 + 2 * step);
    }
}

TEST_F(Objects, EachElementProtectsAgainstOneHazardOnly) {
    const struct {
        int32_t type;
        int32_t element;
        int32_t outcome;
    } cases[] = {
        {OBJ_FIRE, ELEMENT_NONE, OUTCOME_BURNED},
        {OBJ_FIRE, ELEMENT_FIRE, 0},
        {OBJ_FIRE, ELEMENT_WATER, OUTCOME_BURNED},
        {OBJ_THUNDER, ELEMENT_FIRE, OUTCOME_SHOCKED},
        {OBJ_THUNDER, ELEMENT_THUNDER, 0},
        {OBJ_WATER, ELEMENT_THUNDER, OUTCOME_DROWNED},
        {OBJ_WATER, ELEMENT_WATER, 0},
        {OBJ_LAKE, ELEMENT_NONE, OUTCOME_DROWNED},
    };
    for (const auto& c : cases) {
        reset_stage();
        if (c.type == OBJ_WATER) {
            place_object(0, 50, 0, 300, 300, 0, OBJ_WATER, 0, 0);
        } else {
            place_object(0, 0, 30, 290, 250, 100, c.type, 0, 0);
        }
        world.player_element = c.element;
        put_heroine(300, 300);
        update_stage_objects();
        EXPECT_EQ(world.outcome, c.outcome) << c.type << " with element " << c.element;
    }
}

TEST_F(Objects, WaterLiftsAgainstGravityAndSlowsSwimming) {
    const struct {
        int32_t gravity;
        std::initializer_list<Button> keys;
        int32_t jump_timer;
        double dx, dy;
    } cases[] = {
        {1, {}, 20, 0, -8 / 1.2},
        {-1, {}, 20, 0, 8 / 1.2},
        {1, {BUTTON_RIGHT}, 20, -1, -8 / 1.2},
        {1, {BUTTON_LEFT, BUTTON_RIGHT}, 20, 0, -8 / 1.2},
        // A held jump takes back five sevenths of the rise of 500 div 40 = 12.
        {1, {BUTTON_JUMP}, 40, 0, -8 / 1.2 + 12 / 1.4},
    };
    for (const auto& c : cases) {
        reset_stage();
        world.gravity_dir = c.gravity;
        world.player_element = ELEMENT_NONE;
        world.contact_flag = 0;
        world.jump_timer = c.jump_timer;
        place_object(0, 0, 640, 0, 200, 480, OBJ_LAKE, 0, 0);
        put_heroine(300, 300);
        hold(c.keys);
        update_stage_objects();
        EXPECT_NEAR(world.player_x - 300, c.dx, 1e-9);
        EXPECT_NEAR(world.player_y - 300, c.dy, 1e-9);
        EXPECT_EQ(world.contact_flag, 1);  // she may always rise in water
        EXPECT_EQ(world.jump_timer, c.keys.size() == 1 && *c.keys.begin() == BUTTON_JUMP ? 40 : 20);
        EXPECT_EQ(world.outcome, OUTCOME_DROWNED);  // she still swims in the frame she drowns
    }
    // Only the heroine's own steering is slowed: in cursor mode the keys do nothing here.
    reset_stage();
    world.play_state = PLAY_CURSOR;
    place_object(0, 50, 0, 300, 300, 0, OBJ_WATER, 0, 0);
    put_heroine(300, 300);
    hold({BUTTON_RIGHT});
    update_stage_objects();
    EXPECT_EQ(world.player_x, 300);
}

TEST_F(Objects, TheLakeIsDrawnInTenPixelColumnsUnderARollingWave) {
    place_object(12, 0, 640, 0, 390, 480, OBJ_LAKE, 0, 0);
    object(12).timer = 9;  // the update makes it 10: the wave is two steps on
    put_heroine(300, 100);
    KitLog log;
    update_stage_objects();
    const auto clips = log.of("set_clip_rect");
    const auto quads = log.of("draw_image_quad");
    ASSERT_EQ(clips.size(), 65u);
    ASSERT_EQ(quads.size(), 64u);
    for (int column = 0; column < 64; column++) {
        EXPECT_EQ(int_field(clips[column], "x1"), column * 10);
        EXPECT_EQ(int_field(clips[column], "x2"), column * 10 + 10);
        const int top = static_cast<int>(std::cos((column + 2) * 0.31415000000000004) * 3 + 390);
        EXPECT_EQ(int_field(quads[column], "y1"), top) << column;
        EXPECT_EQ(int_field(quads[column], "y4"), 870);
        EXPECT_EQ(int_field(quads[column], "x2"), 640);
    }
    EXPECT_EQ(int_field(clips[64], "x1"), 0);
    EXPECT_EQ(int_field(clips[64], "x2"), 640);
    EXPECT_EQ(int_field(clips[64], "y2"), 480);
}

TEST_F(Objects, UnknownTypesAreFreedExceptEight) {
    const struct {
        int32_t type;
        bool freed;
    } cases[] = {{6, true}, {7, true}, {8, false}, {13, true}, {99, true}};
    for (const auto& c : cases) {
        reset_stage();
        place_object(0, 0, 50, 100, 100, 50, c.type, 0, 0);
        put_heroine(125, 125);
        KitLog log;
        update_stage_objects();
        EXPECT_EQ(object(0).x == EMPTY_X, c.freed) << c.type;
        EXPECT_TRUE(log.calls.empty()) << c.type;
        EXPECT_EQ(world.player_x, 125);
    }
}

TEST_F(Objects, LaterObjectsSeeWhereEarlierOnesLeftHer) {
    // She falls into a block whose landing puts her onto an orb's reach.
    place_object(0, 0, 100, 250, 300, 30, OBJ_BLOCK, 0, 0);
    place_object(1, 5, 0, 300, 280, 0, OBJ_ORB, 0, 0);
    put_heroine(300, 305);
    update_stage_objects();
    EXPECT_EQ(world.player_y, 292);
    EXPECT_EQ(world.orbs_collected, 1);
    // In the other order the orb is tested before the landing and missed.
    reset_stage();
    place_object(0, 5, 0, 300, 280, 0, OBJ_ORB, 0, 0);
    place_object(1, 0, 100, 250, 300, 30, OBJ_BLOCK, 0, 0);
    put_heroine(300, 305);
    update_stage_objects();
    EXPECT_EQ(world.orbs_collected, 0);
}

}  // namespace
