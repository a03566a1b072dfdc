// The level lab's figures: what a stage's replay proves about each of its rooms.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/world.h"
#include "tools/nuika_sim/script.h"

struct RoomFigures {
    int32_t room = 0;
    long frames = 0;  // from the room's start until vu reaches the gate or the boss falls
    int32_t placed[NUIKA_KIND_COUNT] = {};
    int32_t stock[NUIKA_KIND_COUNT] = {};
    bool boss = false;
    bool alone_clears = false;          // started on its own with what a player carries in
    bool stripped_clears = false;       // every cursor frame idle: must be false
    std::vector<int> kinds_not_needed;  // placed kinds whose placements can all go
    bool idle_survives = false;         // boss rooms: placements, then nothing, still clears
    long pause_at = -1;  // first frame of the room where vu survives standing idle a while; -1 none
    int fragility_variants = 0;
    int fragility_broken = 0;
    std::vector<unsigned> seeds_broken;  // stage runs that ended in this room
    std::vector<int> shifts_broken;

    int placements() const;
    int stock_total() const;
    int kinds_used() const;
    int kinds_in_stock() const;
};

struct StageFigures {
    int stage = 0;
    int stars = 0;
    std::string replay;
    bool completes = false;   // with its recorded seed
    int32_t stopped_in = -1;  // when it does not: the room it ended in
    bool failed = false;      // ... by a failure, not by running out of input
    long frames = 0;          // play_time at the completion
    std::vector<unsigned> seeds_broken;
    std::vector<int> shifts_broken;
    std::vector<RoomFigures> rooms;

    int placements() const;
    int kinds_used() const;
};

struct LabSettings {
    std::vector<unsigned> seeds = {1, 2, 3, 4, 5};
    int max_shift = 3;
    long grace = 120;       // idle frames a variant gets after its room's input
    long boss_wait = 3600;  // idle frames after the last placement in a boss room
    long pause = 600;       // idle frames a stretch to stop and think must allow
};

// The script's steps as one input a frame.
std::vector<HeldInput> script_inputs(const Script& script);

// The room in which the stage's replay stops short when played with another
// seed, or started `shift` idle frames late; -1 when it still completes.
// The kit must be running.
int32_t room_broken_by_seed(const Script& script, const std::vector<HeldInput>& inputs, unsigned seed);
int32_t room_broken_by_shift(const Script& script, const std::vector<HeldInput>& inputs, int shift);

// Every input change of the frames in [begin, end) moved one frame earlier and
// one later; a one-frame press moves whole instead of vanishing. Returns the
// variants, each a copy of inputs.
std::vector<std::vector<HeldInput>> one_frame_variants(const std::vector<HeldInput>& inputs, size_t begin,
                                                       size_t end);

// Measures one stage from its replay script; the kit must be running.
StageFigures measure_stage(int stage, const Script& script, const LabSettings& settings);
