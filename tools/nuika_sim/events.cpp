/*
 * Turns the --until text into an EventWanted, tests each frame's scene change against it, and
 * gives back the name of an event kind. Every event is read only from the scene before and after a
 * frame.
 */
#include "tools/nuika_sim/events.h"

#include <cstdlib>

#include "core/world.h"

bool parse_event(const std::string& text, EventWanted& wanted) {
    if (text == "room-clear") {
        wanted.event = EVENT_ROOM_CLEAR;
    } else if (text == "room-fail") {
        wanted.event = EVENT_ROOM_FAIL;
    } else if (text == "stage-complete") {
        wanted.event = EVENT_STAGE_COMPLETE;
    } else if (text.rfind("scene:", 0) == 0 && text.size() > 6 &&
               text.find_first_not_of("0123456789", 6) == std::string::npos && text.size() < 12) {
        // Accepted only as "scene:" followed by 1 to 5 digits, since the whole text stays under 12
        // characters; e.g. "scene:7" gives 7, while "scene:" and "scene:-1" are refused.
        wanted.event = EVENT_SCENE;
        wanted.scene = std::atoi(text.c_str() + 6);
    } else {
        return false;
    }
    return true;
}

bool event_happened(const EventWanted& wanted, int32_t scene_before, int32_t scene_after) {
    switch (wanted.event) {
        // The clear sequence hands over to the next room.
        case EVENT_ROOM_CLEAR: return scene_before == SCENE_PLAY && scene_after == SCENE_START_STAGE;
        case EVENT_ROOM_FAIL: return scene_before == SCENE_PLAY && scene_after == SCENE_LEAVE_FAILED;
        // The room definitions found no room: the stage is done, or an ending starts.
        case EVENT_STAGE_COMPLETE:
            return scene_before == SCENE_START_STAGE &&
                   (scene_after == SCENE_LEAVE_CLEARED || scene_after == SCENE_ENDING);
        // Only the frame that enters the scene counts, not frames spent in it.
        case EVENT_SCENE: return scene_before != wanted.scene && scene_after == wanted.scene;
        case EVENT_NONE: break;
    }
    return false;
}

const char* event_name(RunnerEvent event) {
    switch (event) {
        case EVENT_ROOM_CLEAR: return "room-clear";
        case EVENT_ROOM_FAIL: return "room-fail";
        case EVENT_STAGE_COMPLETE: return "stage-complete";
        case EVENT_SCENE: return "scene";
        case EVENT_NONE: break;
    }
    // EVENT_NONE gives the empty string.
    return "";
}
