#include "play/stage_flow.h"

#include "core/assets.h"
#include "core/counters.h"
#include "core/scene_reset.h"
#include "core/world.h"
#include "platform/kit.h"
#include "play/best_times.h"
#include "play/story_files.h"

namespace {

struct ChapterRooms {
    int32_t first;
    int32_t last;
    int32_t chapter;
};

// Each chapter's first rooms, then the later rooms of its stages.
constexpr ChapterRooms CHAPTER_ROOMS[] = {
    {48, 51, 1},    {0, 3, 2},      {4, 7, 3},      {8, 12, 4},     {13, 16, 5},    {17, 20, 6},
    {21, 25, 7},    {26, 29, 8},    {30, 33, 9},    {34, 38, 10},   {39, 42, 11},   {43, 47, 12},
    {101, 101, 2},  {103, 103, 2},  {105, 105, 3},  {107, 107, 3},  {109, 109, 4},  {112, 112, 4},
    {114, 114, 5},  {116, 116, 5},  {118, 118, 6},  {120, 120, 6},  {125, 125, 7},  {225, 225, 7},
    {129, 129, 8},  {229, 229, 8},  {133, 133, 9},  {233, 233, 9},  {138, 138, 10}, {238, 238, 10},
    {142, 142, 11}, {242, 242, 11}, {144, 147, 12}, {244, 247, 12}, {346, 346, 12},
};

bool is_failure(int32_t outcome) {
    return outcome >= OUTCOME_STRUCK && outcome <= OUTCOME_PEJON && !outcome_clears(outcome);
}

// Numbers past a stage's last room that start an ending instead.
constexpr int32_t AFTER_LAST_STAGE = 151;
constexpr int32_t AFTER_STAGE_47 = 347;
constexpr int32_t STAGES_BEFORE_47 = 47;

bool stage_in_range(int32_t stage) {
    return stage >= 0 && stage < STAGE_ROWS;
}

void count_clear(bool opens_next) {
    const int32_t stage = world.selected_stage;
    SaveData& save = world.save;
    if (opens_next && save.highest_cleared < stage) save.highest_cleared = stage;
    if (stage_in_range(stage)) count_up(save.stage_clears[stage]);  // a loaded file may hold any count
}

// Stage 47 opens the last chapter only when every earlier stage was cleared once.
bool all_stages_before_47_cleared() {
    int cleared = 0;
    for (int stage = 0; stage < STAGES_BEFORE_47; stage++) {
        if (world.save.stage_clears[stage] > 0) cleared++;
    }
    return cleared == STAGES_BEFORE_47;
}

// The stage is filed as any other, then the ending takes over from the stage select.
void complete_stage_with_ending(bool opens_next, int32_t kind, int music) {
    count_clear(opens_next);
    world.ending_timer = 0;
    world.ending_clock = 0;
    insert_best_time();
    write_story_file();
    world.scene = SCENE_ENDING;
    world.ending_kind = kind;
    reset_scene();
    play_sound(sound_table.sounds[music], PLAY_LOOP, 1);
}

}  // namespace

int32_t chapter_of_stage(int32_t room) {
    for (const ChapterRooms& rooms : CHAPTER_ROOMS) {
        if (room >= rooms.first && room <= rooms.last) return rooms.chapter;
    }
    return 0;
}

void process_outcome() {
    // Once the clear has begun nothing else can end the room.
    if (world.play_state == PLAY_CLEARED) world.outcome = OUTCOME_GATE;
    // The timer tests below all see the value from before this frame's step.
    if (world.seq_timer == 1 && world.outcome != OUTCOME_GATE) {
        play_sound(sound_table.sounds[SOUND_CRY], PLAY_ONCE, 1);
    }
    if (world.seq_timer > SEQUENCE_FRAMES) world.scene = SCENE_LEAVE_FAILED;
    if (world.seq_timer < -SEQUENCE_FRAMES) {
        world.stage_no += 100;
        world.scene = SCENE_START_STAGE;
    }
    if (world.outcome != OUTCOME_NONE) {
        world.player_pose = world.outcome;
        world.player_x = world.prev_x;
        world.player_y = world.prev_y;
    }
    if (outcome_clears(world.outcome)) {
        world.play_state = PLAY_CLEARED;
        world.seq_timer -= 1;
    } else if (is_failure(world.outcome)) {
        world.play_state = PLAY_FAILED;
        world.seq_timer += 1;
    }
}

void complete_stage() {
    if (world.stage_no == AFTER_LAST_STAGE) {
        complete_stage_with_ending(true, 2, SOUND_ENDING2_MUSIC);
        return;
    }
    if (world.stage_no == AFTER_STAGE_47) {
        complete_stage_with_ending(all_stages_before_47_cleared(), 1, SOUND_ENDING1_MUSIC);
        return;
    }
    count_clear(true);
    insert_best_time();
    write_story_file();
    world.scene = SCENE_LEAVE_CLEARED;
}

// Runs after the frame's steps, so a sequence that starts this frame cannot be
// paused; leaving the pause always returns to the heroine.
void toggle_pause() {
    if (world.hold[BUTTON_PAUSE] != 1) return;
    if (world.play_state == PLAY_PAUSED) {
        world.play_state = PLAY_HEROINE;
    } else if (world.play_state == PLAY_HEROINE || world.play_state == PLAY_CURSOR) {
        world.play_state = PLAY_PAUSED;
    }
}
