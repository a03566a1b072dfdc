// How rooms end and what follows: the clear and failure sequences, the pause,
// the step to the next room, stage completion with its records and endings, and
// the setters and reset every room starts with.
#include <cstring>
#include <vector>

#include "app/frame.h"
#include "play/best_times.h"
#include "play/room_definitions.h"
#include "play/room_table.h"
#include "play/stage_flow.h"
#include "tests/play_fixture.h"
#include "tests/temp_dir.h"

namespace {

// Adds two helpers to PlayFixture over the shared world: one plays frames until a room's closing
// sequence hands the scene on, the other counts cries in a call log.
class StageFlow : public PlayFixture {
   protected:
    // Play frames until the scene leaves SCENE_PLAY; returns how many ran.
    static int play_until_scene_changes(std::initializer_list<Button> buttons = {}) {
        int frames = 0;
        // The 1000-frame cap keeps a sequence that never ends from hanging the test; the returned
        // count then shows how far it ran, for instance 52 for a clear.
        while (world.scene == SCENE_PLAY && frames < 1000) {
            play(1, buttons);
            frames++;
        }
        return frames;
    }
    // Counts the play_sound calls whose snd field is the cry's slot; each comparison adds 1 when
    // it matches and 0 when it doesn't.
    static int cries(const KitLog& log) {
        int count = 0;
        for (const std::string& call : log.of("play_sound")) {
            count += int_field(call, "snd") == sound_slot(SOUND_CRY);
        }
        return count;
    }
};

TEST_F(StageFlow, EveryRoomHasItsChapterAndOtherNumbersNone) {
    // Each pair is a room number and its expected chapter. A stage's later rooms add a hundred per
    // room (stage 1 plays 1, then 101), so 101 shares stage 1's chapter, while numbers no room
    // uses, such as 100, 201, -1 and 1000, give 0.
    const struct {
        int32_t room;
        int32_t chapter;
    } cases[] = {{0, 2},    {3, 2},    {101, 2},  {4, 3},   {107, 3},  {12, 4},  {112, 4},  {16, 5},
                 {116, 5},  {20, 6},   {118, 6},  {25, 7},  {225, 7},  {29, 8},  {229, 8},  {33, 9},
                 {233, 9},  {38, 10},  {238, 10}, {42, 11}, {242, 11}, {43, 12}, {147, 12}, {244, 12},
                 {247, 12}, {346, 12}, {48, 1},   {51, 1},  {151, 0},  {52, 0},  {100, 0},  {102, 0},
                 {143, 0},  {201, 0},  {243, 0},  {345, 0}, {347, 0},  {-1, 0},  {1000, 0}};
    for (const auto& c : cases) EXPECT_EQ(chapter_of_stage(c.room), c.chapter) << c.room;
}

TEST_F(StageFlow, AClearHoldsHerForFiftyFramesThenBuildsTheNextRoom) {
    enter_room(1);
    empty_room();
    put_heroine(300.6, 200.4);
    world.outcome = OUTCOME_GATE;
    KitLog log;
    const int frames = play_until_scene_changes();
    EXPECT_EQ(frames, 52);  // the outcome frame, then until the step starts at -51
    // The clear leaves SCENE_PLAY for SCENE_START_STAGE with stage_no already moved on to the next
    // room, 101; the room itself is built only when that scene's handler runs.
    EXPECT_EQ(world.scene, SCENE_START_STAGE);
    EXPECT_EQ(world.stage_no, 101);
    EXPECT_EQ(world.play_state, PLAY_CLEARED);
    EXPECT_EQ(world.player_x, 300);  // held where the frame began, at whole pixels
    EXPECT_EQ(world.player_y, 200);
    EXPECT_EQ(cries(log), 0);  // no cry for a clear

    run_scene_handler();
    EXPECT_EQ(world.scene, SCENE_PLAY);
    EXPECT_EQ(world.play_state, PLAY_HEROINE);
    EXPECT_EQ(world.player_x, 50);  // room 101's start
    EXPECT_EQ(world.player_y, 350);
    EXPECT_EQ(world.play_time, 52);  // the stage's time runs on over its rooms

    empty_room();
    world.outcome = OUTCOME_GATE;
    play_until_scene_changes();
    EXPECT_EQ(world.stage_no, 201);
    run_scene_handler();  // no room 201: stage 1 is complete
    EXPECT_EQ(world.scene, SCENE_LEAVE_CLEARED);
    EXPECT_EQ(world.save.highest_cleared, 1);
    EXPECT_EQ(world.save.stage_clears[1], 1);
    // The time filed is the whole stage's: 52 frames in room 1 plus 52 in room 101 gives 104, in
    // the row's first place.
    EXPECT_EQ(world.save.best_times[1][0], 104);
}

TEST_F(StageFlow, EachStagePlaysItsRoomsInTurnThenCompletes) {
    TempWorkDir dir;
    // Each case names a stage, the rooms it must pass through in order, and its end scene: stages
    // 47 and 51 end in SCENE_ENDING, the others in SCENE_LEAVE_CLEARED.
    const struct {
        int32_t stage;
        std::vector<int32_t> rooms;
        int32_t end_scene;
    } cases[] = {
        {0, {0}, SCENE_LEAVE_CLEARED},
        {1, {1, 101}, SCENE_LEAVE_CLEARED},
        {25, {25, 125, 225}, SCENE_LEAVE_CLEARED},
        {46, {46, 146, 246, 346}, SCENE_LEAVE_CLEARED},
        {47, {47, 147, 247}, SCENE_ENDING},
        {51, {51}, SCENE_ENDING},
    };
    for (const auto& c : cases) {
        enter_room(c.stage);
        // Each room is emptied and cleared at once by a gate outcome; the scene handler then
        // either builds the next room or completes the stage, and the ASSERTs stop at the first
        // room not reached as expected.
        for (int32_t room : c.rooms) {
            ASSERT_EQ(world.stage_no, room);
            ASSERT_EQ(world.scene, SCENE_PLAY) << room;
            empty_room();
            world.outcome = OUTCOME_GATE;
            play_until_scene_changes();
            run_scene_handler();
        }
        EXPECT_EQ(world.scene, c.end_scene) << "stage " << c.stage;
        EXPECT_EQ(world.save.stage_clears[c.stage], 1);
    }
}

TEST_F(StageFlow, AFailureCriesOnceAndLeavesForTheStageSelect) {
    enter_room(0);
    world.outcome = OUTCOME_STRUCK;
    KitLog log;
    play(1);
    EXPECT_EQ(world.seq_timer, 1);
    EXPECT_EQ(world.play_state, PLAY_FAILED);
    EXPECT_EQ(cries(log), 0);
    // The cry comes on the sequence's second frame and, as the later count shows, never again.
    play(1);
    EXPECT_EQ(cries(log), 1);
    const int frames = play_until_scene_changes();
    // Two frames were played by hand before the loop, so the failure, like the clear, takes 52
    // frames to leave SCENE_PLAY.
    EXPECT_EQ(frames + 2, 52);
    EXPECT_EQ(cries(log), 1);
    EXPECT_EQ(world.scene, SCENE_LEAVE_FAILED);
    EXPECT_EQ(world.stage_no, 0);  // no automatic retry
    run_scene_handler();
    EXPECT_EQ(world.scene, SCENE_STAGE_SELECT);
}

TEST_F(StageFlow, GivingUpChangesAFailureButNotAClear) {
    enter_room(0);
    world.outcome = OUTCOME_DROWNED;
    // The give-up button is held only after five frames of the drowning, and for 21 frames; the
    // pose records the give-up, and the state stays failed.
    play(5);
    play(21, {BUTTON_SUICIDE});
    EXPECT_EQ(world.player_pose, OUTCOME_GAVE_UP);
    EXPECT_EQ(world.play_state, PLAY_FAILED);

    enter_room(0);
    hold({});
    world.outcome = OUTCOME_GATE;
    play(25, {BUTTON_SUICIDE});
    EXPECT_EQ(world.outcome, OUTCOME_GATE);
    EXPECT_EQ(world.player_pose, OUTCOME_GATE);
}

TEST_F(StageFlow, AFailureAfterTheClearBeganIsOverwritten) {
    enter_room(0);
    world.outcome = OUTCOME_GATE;
    // Three frames into the clear a burned outcome is written; the next frame puts the gate
    // outcome back, and seq_timer, at -4 after four frames, shows the clear went on counting.
    play(3);
    world.outcome = OUTCOME_BURNED;
    play(1);
    EXPECT_EQ(world.outcome, OUTCOME_GATE);
    EXPECT_EQ(world.seq_timer, -4);
}

TEST_F(StageFlow, ABossClearShowsNothingForOneFrameThenTheBanner) {
    enter_room(0);
    world.outcome = OUTCOME_BOSS_DEFEATED;
    play(1);
    // The first frame keeps the boss outcome in the pose; the next turns both outcome and pose
    // into OUTCOME_GATE.
    EXPECT_EQ(world.player_pose, OUTCOME_BOSS_DEFEATED);
    EXPECT_EQ(world.play_state, PLAY_CLEARED);
    play(1);
    EXPECT_EQ(world.outcome, OUTCOME_GATE);
    EXPECT_EQ(world.player_pose, OUTCOME_GATE);
}

TEST_F(StageFlow, PauseTogglesOnlyOnThePressAndReturnsToTheHeroine) {
    enter_room(0);
    world.play_state = PLAY_CURSOR;
    play(1, {BUTTON_PAUSE});
    EXPECT_EQ(world.play_state, PLAY_PAUSED);
    const int32_t time = world.play_time;
    const double y = world.player_y;
    {
        KitLog log;
        play(30, {BUTTON_PAUSE});        // held: no further toggle
        EXPECT_TRUE(log.calls.empty());  // nothing moves and nothing is drawn
    }
    EXPECT_EQ(world.play_state, PLAY_PAUSED);
    EXPECT_EQ(world.play_time, time);
    EXPECT_EQ(world.player_y, y);
    // A frame with pause released is needed so the next press counts as a new press and toggles
    // back.
    play(1);
    play(1, {BUTTON_PAUSE});
    EXPECT_EQ(world.play_state, PLAY_HEROINE);  // not back to the cursor

    // A sequence cannot be paused, not even in the frame it starts.
    world.outcome = OUTCOME_SHOCKED;
    // This frame starts the failure; the pause pressed on the next frame is then ignored.
    play(1);
    play(1, {BUTTON_PAUSE});
    EXPECT_EQ(world.play_state, PLAY_FAILED);
}

// ---- Completing stages ----

TEST_F(StageFlow, CompletingAStageFilesItAndWritesItsStory) {
    TempWorkDir dir;
    world.save.highest_cleared = 10;
    world.selected_stage = 3;
    // No room 203 exists, so the handler completes stage 3 instead of building a room.
    world.stage_no = 203;
    world.play_time = 777;
    world.scene = SCENE_START_STAGE;  // as if room 103 had just been cleared
    run_scene_handler();
    EXPECT_EQ(world.scene, SCENE_LEAVE_CLEARED);
    EXPECT_EQ(world.save.highest_cleared, 10);  // never lowered
    EXPECT_EQ(world.save.stage_clears[3], 1);
    EXPECT_EQ(world.save.best_times[3][0], 777);
    EXPECT_TRUE(dir.exists("2ペジョン.txt"));
}

TEST_F(StageFlow, ACompletedStageReachesTheStageSelectInTwoPassageFrames) {
    world.selected_stage = 5;
    world.stage_no = 205;
    world.scene = SCENE_START_STAGE;
    // The first frame completes stage 5 in SCENE_START_STAGE; the second passes from the cleared
    // scene to the stage select, and highest_cleared is filed as 5.
    run_frame(PACE_NONE);
    run_frame(PACE_NONE);
    EXPECT_EQ(world.scene, SCENE_STAGE_SELECT);
    EXPECT_EQ(world.play_time, 0);  // no play frame ran
    EXPECT_EQ(world.save.highest_cleared, 5);
}

TEST_F(StageFlow, FinishingStage51StartsTheSecondEnding) {
    TempWorkDir dir;
    world.selected_stage = 51;
    world.stage_no = 151;
    // The timer and the cursor are dirtied first so the test can see that entering the ending
    // resets them to 0.
    world.ending_timer = 40;
    world.menu_cursor = 3;
    KitLog log;
    world.scene = SCENE_START_STAGE;
    run_scene_handler();
    EXPECT_EQ(world.scene, SCENE_ENDING);
    EXPECT_EQ(world.ending_kind, 2);
    EXPECT_EQ(world.ending_timer, 0);
    EXPECT_EQ(world.menu_cursor, 0);  // the scene reset ran
    EXPECT_EQ(world.save.highest_cleared, 51);
    EXPECT_EQ(world.save.stage_clears[51], 1);
    EXPECT_TRUE(dir.exists("1vu.txt"));
    const auto sounds = log.of("play_sound");
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(int_field(sounds.back(), "snd"), sound_slot(SOUND_ENDING2_MUSIC));
    EXPECT_EQ(int_field(sounds.back(), "mode"), PLAY_LOOP);
    EXPECT_EQ(int_field(sounds.back(), "from_start"), 1);
    // The music starts after every sound was stopped.
    size_t last_stop = 0;
    size_t music = 0;
    for (size_t i = 0; i < log.calls.size(); i++) {
        if (log.calls[i].find("\"op\":\"stop_sound\"") != std::string::npos) last_stop = i;
        if (log.calls[i].find("\"op\":\"play_sound\"") != std::string::npos) music = i;
    }
    EXPECT_GT(music, last_stop);
}

TEST_F(StageFlow, Stage47OpensTheLastChapterOnlyWhenEveryEarlierStageWasCleared) {
    TempWorkDir dir;
    // At -1 no stage is skipped, so stages 0 to 46 are all cleared; at 20 that stage stays
    // uncleared. The kind 1 ending plays either way; only highest_cleared differs, 47 against the
    // kept 46.
    for (int missing : {-1, 20}) {
        reset_world();
        for (int stage = 0; stage < 47; stage++) world.save.stage_clears[stage] = stage == missing ? 0 : 1;
        world.save.highest_cleared = 46;
        world.selected_stage = 47;
        world.stage_no = 347;
        world.scene = SCENE_START_STAGE;
        run_scene_handler();
        EXPECT_EQ(world.scene, SCENE_ENDING);
        EXPECT_EQ(world.ending_kind, 1);
        EXPECT_EQ(world.save.stage_clears[47], 1);
        EXPECT_EQ(world.save.highest_cleared, missing < 0 ? 47 : 46);
    }
}

TEST_F(StageFlow, BestTimesKeepFivePlacesAndAHiddenSixth) {
    world.selected_stage = 9;
    // The row holds six places; 0 marks an empty one, which is why the zeros stay after the filed
    // times.
    const int32_t* row = world.save.best_times[9];
    for (int32_t t : {3600, 1800, 5400, 1800}) {
        world.play_time = t;
        insert_best_time();
    }
    // Equal times are both kept, the second 1800 filed next to the first.
    const int32_t filed[] = {1800, 1800, 3600, 5400, 0, 0};
    for (int i = 0; i < 6; i++) EXPECT_EQ(row[i], filed[i]) << i;

    // 6000 fills the first empty place, the fifth; 1000 then goes first and pushes every time down
    // one place, moving 6000 into the sixth.
    for (int32_t t : {6000, 1000}) {
        world.play_time = t;
        insert_best_time();
    }
    const int32_t pushed[] = {1000, 1800, 1800, 3600, 5400, 6000};
    for (int i = 0; i < 6; i++) EXPECT_EQ(row[i], pushed[i]) << i;

    world.play_time = 5400;  // no better than the fifth
    insert_best_time();
    for (int i = 0; i < 6; i++) EXPECT_EQ(row[i], pushed[i]) << i;

    world.selected_stage = 100;  // no such row: nothing is written anywhere
    insert_best_time();
}

// ---- The setters and the stage reset ----

TEST_F(StageFlow, TheSettersFillTheirRecordsAndKeepTheRest) {
    // The arguments are the cursor's x and y, the orbs required, then the heroine's x and y,
    // stored as doubles.
    set_room_start(120, 130, 4, 55, 66);
    EXPECT_EQ(world.cursor_x, 120);
    EXPECT_EQ(world.cursor_y, 130);
    EXPECT_EQ(world.orbs_required, 4);
    EXPECT_EQ(world.player_x, 55.0);
    EXPECT_EQ(world.player_y, 66.0);

    StageObject& o = world.stage_objects[7];
    // dx and count2 are set first to show place_object leaves them untouched.
    o.dx = 3;
    o.count2 = 9;
    // Traced against the checks: radius 5, width 20, x 30, y 40, then height 50, so the height
    // follows the position; param3 to count1 come out 0.
    place_object(7, 5, 20, 30, 40, 50, OBJ_GLASS, 100, 0);
    EXPECT_EQ(o.radius, 5);
    EXPECT_EQ(o.width, 20);
    EXPECT_EQ(o.height, 50);
    EXPECT_EQ(o.x, 30);
    EXPECT_EQ(o.y, 40);
    EXPECT_EQ(o.param1, 100);
    EXPECT_EQ(o.param3 + o.param4 + o.param5 + o.timer + o.count1, 0);
    EXPECT_EQ(o.dx, 3);
    EXPECT_EQ(o.count2, 9);

    Enemy& e = world.enemies[4];
    e.dx = 1.5;
    // dx, burst_timer and radius are dirtied first; radius comes back 0, so place_enemy writes it,
    // while the other two keep their values.
    e.burst_timer = 77;
    e.radius = 60;
    // Traced against the checks: 2000 fills both count1 and count2, 33 the timer, 1 param4, and
    // -80.5 both aux2 as given and param5 as an integer.
    place_enemy(4, 2000, 33, 500, 300, BOSS_GUROU, 2, 0, 1, 1.75, -80.5);
    EXPECT_EQ(e.radius, 0);
    EXPECT_EQ(e.timer, 33);
    EXPECT_EQ(e.count1, 2000);
    EXPECT_EQ(e.count2, 2000);
    EXPECT_EQ(e.param4, 1);
    EXPECT_EQ(e.param5, -80);  // truncated toward zero
    EXPECT_EQ(e.aux2, -80.5);
    EXPECT_EQ(e.dx, 1.5);
    EXPECT_EQ(e.burst_timer, 77);
    // A record the definition leaves alone stays free with the reset's values.
    EXPECT_EQ(world.enemies[5].x, EMPTY_X);
    EXPECT_EQ(world.enemies[5].param1, 1);

    // Indices outside the tables are ignored: not a byte of the world changes.
    std::vector<unsigned char> before(sizeof world);
    std::memcpy(before.data(), &world, sizeof world);
    place_object(STAGE_OBJECT_COUNT, 5, 20, 30, 40, 50, OBJ_BLOCK, 0, 0);
    place_object(-1, 5, 20, 30, 40, 50, OBJ_BLOCK, 0, 0);
    place_enemy(ENEMY_COUNT, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0);
    place_enemy(-1, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0);
    EXPECT_EQ(std::memcmp(before.data(), &world, sizeof world), 0);
}

TEST_F(StageFlow, TheStageResetEmptiesTheRoomButKeepsWhatCarriesOver) {
    // Every field below is dirtied first, so the checks can tell what reset_stage rewrites from
    // what it keeps: next_slot, jump_timer, contact_flag, play_time and the heroine's x.
    world.gravity_dir = -1;
    world.player_element = ELEMENT_FIRE;
    world.outcome = OUTCOME_SHOT;
    world.play_state = PLAY_FAILED;
    world.nuika_stock[3] = 4;
    world.nuika.x[8] = 100;
    world.nuika.anim[8] = 5;
    world.stage_objects[3].x = 10;
    world.enemies[2].x = 10;
    world.projectiles[90].x = 10;
    world.shot_bursts[90].counter = 5;
    world.defeat_bursts[1].x = 10;
    world.next_slot = 42;
    world.jump_timer = 60;
    world.contact_flag = 1;
    world.play_time = 500;
    world.player_x = 123;
    reset_stage();
    EXPECT_EQ(world.gravity_dir, 1);
    EXPECT_EQ(world.player_element, ELEMENT_NONE);
    EXPECT_EQ(world.outcome, 0);
    EXPECT_EQ(world.play_state, PLAY_HEROINE);
    EXPECT_EQ(world.nuika_stock[3], 0);
    EXPECT_EQ(world.nuika.x[8], EMPTY_SLOT);
    EXPECT_EQ(world.nuika.anim[8], 0);
    EXPECT_EQ(world.stage_objects[3].x, EMPTY_X);
    // Free records are not all zero: an object keeps param5 at 1 and a projectile param2 at 1,
    // with x at EMPTY_X.
    EXPECT_EQ(world.stage_objects[3].param5, 1);
    EXPECT_EQ(world.enemies[2].x, EMPTY_X);
    EXPECT_EQ(world.projectiles[90].x, EMPTY_X);
    EXPECT_EQ(world.projectiles[90].param2, 1);
    EXPECT_EQ(world.shot_bursts[90].counter, 0);
    EXPECT_EQ(world.defeat_bursts[1].x, EMPTY_X);
    EXPECT_EQ(world.boxes.box_x[7], 420);
    EXPECT_EQ(world.boxes.box_y[7], 410);
    EXPECT_EQ(world.boxes.box_w[7], 35);
    EXPECT_EQ(world.boxes.box_h[7], 68);
    EXPECT_EQ(world.next_slot, 42);
    EXPECT_EQ(world.jump_timer, 60);
    EXPECT_EQ(world.contact_flag, 1);
    EXPECT_EQ(world.play_time, 500);
    EXPECT_EQ(world.player_x, 123);
}

TEST_F(StageFlow, ShotRecordsFreedInPlayAreSweptCleanEachFrame) {
    world.projectiles[3].param4 = 9;  // free since the reset, but dirty
    world.projectiles[4] = Projectile{};
    world.projectiles[4].x = 100;  // in flight: left alone
    world.projectiles[4].timer = 7;
    // One frame of update_world both sweeps the free record and ages the live one, 7 to 8.
    update_world();
    EXPECT_EQ(world.projectiles[3].param4, 0);
    EXPECT_EQ(world.projectiles[3].param1, 0);
    EXPECT_EQ(world.projectiles[4].timer, 8);  // aged by the projectile step, not cleared
}

TEST_F(StageFlow, FirstRoomsStartTheirMusicAndLaterRoomsKeepIt) {
    const struct {
        int32_t room;
        int music;  // -1: none started
    } cases[] = {
        {0, SOUND_SAFE_MUSIC}, {47, SOUND_HEAVY_MUSIC}, {51, SOUND_LAST_BOSS_MUSIC}, {101, -1}, {346, -1}};
    for (const auto& c : cases) {
        KitLog log;
        enter_room(c.room);
        const auto sounds = log.of("play_sound");
        if (c.music < 0) {
            EXPECT_TRUE(sounds.empty()) << c.room;
            continue;
        }
        ASSERT_EQ(sounds.size(), 1u) << c.room;
        EXPECT_EQ(int_field(sounds[0], "snd"), sound_slot(c.music));
        EXPECT_EQ(int_field(sounds[0], "mode"), PLAY_LOOP);
    }
}

TEST_F(StageFlow, VeilStartsOnARandomTimer) {
    const struct {
        int32_t room;
        int index;
        int max;
    } cases[] = {{12, 0, 50}, {112, 10, 50}, {244, 2, 100}};
    for (const auto& c : cases) {
        KitLog log;
        enter_room(c.room);
        const auto draws = log.of("random_int");
        ASSERT_EQ(draws.size(), 1u) << c.room;
        EXPECT_EQ(int_field(draws[0], "max"), c.max);
        EXPECT_EQ(world.enemies[c.index].type, BOSS_VEIL);
        // Entering the room makes exactly one draw, and its result becomes the veil's timer
        // unchanged.
        EXPECT_EQ(world.enemies[c.index].timer, int_field(draws[0], "result"));
    }
}

}  // namespace
