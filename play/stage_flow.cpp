#include "play/stage_flow.h"

#include "app/assets.h"
#include "platform/kit.h"
#include "play/world.h"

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
