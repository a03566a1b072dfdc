/*
 * Replays a stage inside this process. play resets the world with start_fresh, feeds one held
 * input per frame to run_frame, and reads scene changes to find room clears, room failures and
 * stage completion; a failure or a completion ends the run. With limits.record set, it also keeps
 * one FrameRecord per frame and, at each stage start, the fields a room inherits. PlayResult then
 * tells which rooms cleared and where the run broke. start_lab_kit brings up the offscreen backend
 * and the game that play drives.
 */
#include "tools/nuika_levelcheck/playthrough.h"

#include <algorithm>

#include "app/frame.h"
#include "app/startup.h"
#include "core/input.h"
#include "core/scene_reset.h"
#include "core/world.h"
#include "tools/nuika_sim/events.h"
#include "tools/nuika_sim/room_entry.h"
#include "tools/nuika_sim/world_fields.h"

namespace {

// The world as the runner has it after start-up, then the room entered.
void start_fresh(const PlayStart& start) {
    reset_world();
    world.save.highest_cleared = -1;
    set_default_bindings();
    reset_scene();
    kit_set_held_input(HeldInput{});
    // Seeding comes before enter_room, so the room's own setup draws from the start seed.
    seed_random(start.seed);
    enter_room(start.room);
    std::string error;
    // Assignments come after enter_room, so they override what the room's setup wrote; a failing
    // assignment is skipped and its error text dropped.
    for (const std::string& assignment : start.sets) set_world_field(assignment, error);
}

// What a room takes over from the one before it.
std::vector<std::string> carried_state() {
    // The same NAME=VALUE form as PlayStart::sets, so a room can be started alone with exactly
    // what it inherited.
    return {"sel_kind=" + std::to_string(world.sel_kind), "next_slot=" + std::to_string(world.next_slot),
            "contact_flag=" + std::to_string(world.contact_flag),
            "jump_timer=" + std::to_string(world.jump_timer), "play_time=" + std::to_string(world.play_time)};
}

const EventWanted ROOM_CLEAR = {EVENT_ROOM_CLEAR, 0};
const EventWanted ROOM_FAIL = {EVENT_ROOM_FAIL, 0};
const EventWanted STAGE_COMPLETE = {EVENT_STAGE_COMPLETE, 0};

}  // namespace

bool PlayResult::clears(int32_t room) const {
    return std::find(cleared.begin(), cleared.end(), room) != cleared.end();
}

int32_t PlayResult::broken_room(int32_t first_room) const {
    if (stage_complete) return -1;
    if (failed_room >= 0) return failed_room;
    // With neither a failure nor a completion the input simply ran out; the broken room is the one
    // after the last cleared, e.g. last cleared 301 gives 401, or the first room when none
    // cleared.
    return cleared.empty() ? first_room : cleared.back() + 100;
}

bool start_lab_kit() {
    kit_select_backend(KIT_OFFSCREEN, CANVAS_NONE);
    if (kit_init() != 0 || use_back_buffer() != 0) return false;
    start_game();
    return true;
}

PlayResult play(const PlayStart& start, const std::vector<HeldInput>& inputs, const PlayLimits& limits) {
    start_fresh(start);
    PlayResult result;
    // Example: 500 inputs with idle_after 120 play at most 620 frames.
    const long frame_limit = static_cast<long>(inputs.size()) + limits.idle_after;
    while (result.frames < frame_limit) {
        // The default -1 never matches, since frames counts up from 0.
        if (result.frames == limits.reseed_at) seed_random(limits.reseed);
        const size_t frame = static_cast<size_t>(result.frames++);
        kit_set_held_input(frame < inputs.size() ? inputs[frame] : HeldInput{});
        // Captured before run_frame, so the record describes the frame as it began and keeps the
        // room it was played in, even when the frame moves on to the next room.
        const int32_t scene_before = world.scene;
        const int32_t room = world.stage_no;
        const int32_t slot_before = world.next_slot;
        FrameRecord record = {room, world.play_state == PLAY_CURSOR,
                              world.scene == SCENE_PLAY &&
                                  (world.play_state == PLAY_CLEARED || world.play_state == PLAY_FAILED),
                              -1};
        if (limits.record && scene_before == SCENE_START_STAGE) result.carried.push_back(carried_state());
        if (!run_frame(PACE_NONE)) break;
        // A placement shows as next_slot moving; its kind is read from the slot that was next
        // before the frame.
        if (world.next_slot != slot_before)
            record.placed_kind = static_cast<int8_t>(world.nuika.kind[slot_before]);
        if (limits.record) result.records.push_back(record);
        if (event_happened(ROOM_CLEAR, scene_before, world.scene)) {
            result.cleared.push_back(room);
            // Checked after the clear is recorded, so the stopping room still counts in cleared.
            if (room == limits.stop_after_room) break;
        }
        if (event_happened(ROOM_FAIL, scene_before, world.scene)) {
            result.failed_room = room;
            break;
        }
        if (event_happened(STAGE_COMPLETE, scene_before, world.scene)) {
            result.stage_complete = true;
            break;
        }
    }
    result.play_time = world.play_time;
    return result;
}
