// The events --until waits for, recognised from the scene before and after a frame.
#pragma once

#include <cstdint>
#include <string>

enum RunnerEvent { EVENT_NONE, EVENT_ROOM_CLEAR, EVENT_ROOM_FAIL, EVENT_STAGE_COMPLETE, EVENT_SCENE };

struct EventWanted {
    RunnerEvent event = EVENT_NONE;
    int32_t scene = 0;  // for EVENT_SCENE
};

// "room-clear", "room-fail", "stage-complete" or "scene:N".
bool parse_event(const std::string& text, EventWanted& wanted);

// Whether a frame that went from scene_before to scene_after produced the event.
bool event_happened(const EventWanted& wanted, int32_t scene_before, int32_t scene_after);

const char* event_name(RunnerEvent event);
