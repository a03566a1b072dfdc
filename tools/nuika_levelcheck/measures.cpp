/*
 * Measures how much each room of a stage's recorded replay depends on its exact inputs.
 * measure_stage plays the script once to get per-frame records, cuts them into room spans, and for
 * each cleared room replays variants: the room alone, without switch presses, without each nuika
 * kind's placements, a boss left idle, every input change moved by one frame, and the earliest
 * point where pausing is survivable. measure_luck then replays the whole stage with other seeds
 * and with delayed input, charging each break to a room. Variants keep the recorded inputs before
 * the room, so the game reaches it in the recorded state.
 */
#include "tools/nuika_levelcheck/measures.h"

#include <algorithm>
#include <cstring>

#include "menus/stage_info.h"
#include "play/room_table.h"
#include "tools/nuika_levelcheck/playthrough.h"

namespace {

// Key codes and pad bits of the buttons a variant takes away, as the default
// bindings read them.
struct ButtonKeys {
    // Index into HeldInput::keys.
    uint8_t key;
    int32_t pad_bit;
};
// Pairing the key with the pad bit lets holds and release treat a button as one whichever device
// pressed it.
constexpr ButtonKeys JUMP_KEYS = {KEY_X, 1 << 1};
constexpr ButtonKeys SWITCH_KEYS = {KEY_S, 1 << 4};

// True when either the key or the pad bit is held; release clears both, so a stripped frame holds
// the button on neither.
bool holds(const HeldInput& input, ButtonKeys button) {
    return input.keys[button.key] != 0 || (input.pad_buttons & button.pad_bit) != 0;
}

void release(HeldInput& input, ButtonKeys button) {
    input.keys[button.key] = 0;
    input.pad_buttons &= ~button.pad_bit;
}

// Compares the whole struct byte by byte, padding included.
bool same_input(const HeldInput& a, const HeldInput& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Where a room's frames lie in the recorded run: from its first frame to the
// frame its clear ended (exclusive), and the first frame of its clear sequence.
struct RoomSpan {
    int32_t room;
    size_t begin;
    size_t end;
    size_t gate;
};

// A new span opens whenever the room number changes: begin is its first frame, end grows to one
// past its last frame, and gate starts at records.size() and drops to the first frame flagged
// ending. Rooms 5, 5, 5 (ending), 6 give {5, 0, 3, 2} and {6, 3, 4, 4}; a span with no ending
// frame keeps gate at records.size().
std::vector<RoomSpan> room_spans(const std::vector<FrameRecord>& records) {
    std::vector<RoomSpan> spans;
    for (size_t i = 0; i < records.size(); i++) {
        if (spans.empty() || spans.back().room != records[i].room) {
            spans.push_back({records[i].room, i, i, records.size()});
        }
        RoomSpan& span = spans.back();
        span.end = i + 1;
        if (records[i].ending && span.gate > i) span.gate = i;
    }
    // The frame after the last clear only completes the stage.
    if (!spans.empty() && find_room(spans.back().room) == nullptr) spans.pop_back();
    return spans;
}

// Steps three bytes per character, so "★★☆" (nine bytes) gives 3; the string must hold nothing but
// these characters, or the pointer can step past its terminator.
int count_stars(const char* difficulty) {
    int stars = 0;
    // ☆ and ★ are three bytes each in UTF-8.
    for (const char* c = difficulty; *c != '\0'; c += 3) stars++;
    return stars;
}

// The recorded inputs from the stage's start to the end of the room's clear, which
// every variant of the room changes within the room's own frames.
std::vector<HeldInput> up_to_room(const std::vector<HeldInput>& inputs, const RoomSpan& span) {
    // Variants replay from the stage's start, so this keeps all earlier rooms as recorded and
    // drops everything after the room: span.end = 120 keeps inputs 0 to 119.
    return {inputs.begin(), inputs.begin() + static_cast<long>(span.end)};
}

// Holds references to measure_stage's locals so the measures share the script, settings and
// recorded run; it must not outlive that call.
struct StageRun {
    const Script& script;
    const LabSettings& settings;
    const std::vector<HeldInput>& inputs;
    const std::vector<FrameRecord>& records;

    PlayStart start() const { return {script.room, script.seed, script.sets}; }

    // Plays the recorded stage with the room's frames as given; true when the room clears.
    bool room_clears(const RoomSpan& span, const std::vector<HeldInput>& variant, long idle) const {
        // Only whether span.room clears counts; callers pass settings.grace or a longer boss wait
        // as the first limit.
        const PlayResult result = play(start(), variant, {idle, span.room, false});
        return result.clears(span.room);
    }
};

// Starts play at the room itself, not the stage start, with the sets the recorded run carried into
// it appended to the script's, and feeds only the room's own frames. index is the room's position
// among the spans, which is how it lines up with recorded.carried.
void measure_alone(const StageRun& run, const RoomSpan& span, size_t index, const PlayResult& recorded,
                   RoomFigures& figures) {
    PlayStart start = {span.room, run.script.seed, run.script.sets};
    if (index < recorded.carried.size()) {
        start.sets.insert(start.sets.end(), recorded.carried[index].begin(), recorded.carried[index].end());
    }
    std::vector<HeldInput> own(run.inputs.begin() + static_cast<long>(span.begin),
                               run.inputs.begin() + static_cast<long>(span.end));
    figures.alone_clears = play(start, own, {run.settings.grace, span.room, false}).clears(span.room);
}

// Frames where the cursor is active are cleared entirely; every other frame of the room loses only
// the switch button.
void measure_stripped(const StageRun& run, const RoomSpan& span, RoomFigures& figures) {
    std::vector<HeldInput> variant = up_to_room(run.inputs, span);
    for (size_t i = span.begin; i < span.end; i++) {
        if (run.records[i].cursor) {
            variant[i] = HeldInput{};
        } else {
            release(variant[i], SWITCH_KEYS);
        }
    }
    figures.stripped_clears = run.room_clears(span, variant, run.settings.grace);
}

// For each kind placed at least once, every jump press that placed it is removed; a kind whose
// removal still lets the room clear goes into kinds_not_needed.
void measure_kinds(const StageRun& run, const RoomSpan& span, RoomFigures& figures) {
    for (int kind = 0; kind < NUIKA_KIND_COUNT; kind++) {
        if (figures.placed[kind] == 0) continue;
        std::vector<HeldInput> variant = up_to_room(run.inputs, span);
        for (size_t i = span.begin; i < span.end; i++) {
            if (run.records[i].placed_kind != kind) continue;
            // The whole press goes, or its next frame would place instead.
            for (size_t j = i; j < span.end && run.records[j].cursor && holds(variant[j], JUMP_KEYS); j++) {
                release(variant[j], JUMP_KEYS);
            }
        }
        if (run.room_clears(span, variant, run.settings.grace)) figures.kinds_not_needed.push_back(kind);
    }
}

// Keeps the inputs only up to the frame after the last placement before the gate, then lets the
// boss room run untouched. A span 100 to 400 with its last placement at frame 250 keeps inputs 0
// to 250 and waits 300 + boss_wait frames.
void measure_boss_idle(const StageRun& run, const RoomSpan& span, RoomFigures& figures) {
    size_t last_placement = span.begin;
    for (size_t i = span.begin; i < span.gate; i++) {
        if (run.records[i].placed_kind >= 0) last_placement = i + 1;
    }
    const std::vector<HeldInput> variant(run.inputs.begin(),
                                         run.inputs.begin() + static_cast<long>(last_placement));
    const long wait = static_cast<long>(span.end - span.begin) + run.settings.boss_wait;
    figures.idle_survives = run.room_clears(span, variant, wait);
}

void measure_fragility(const StageRun& run, const RoomSpan& span, RoomFigures& figures) {
    const std::vector<HeldInput> room_inputs = up_to_room(run.inputs, span);
    // Each shifted input change counts as one variant, and each variant that no longer clears the
    // room counts as broken.
    for (const std::vector<HeldInput>& variant : one_frame_variants(room_inputs, span.begin, span.gate)) {
        figures.fragility_variants++;
        if (!run.room_clears(span, variant, run.settings.grace)) figures.fragility_broken++;
    }
}

// Tries the room's start, then each input change before the gate: the first
// place where vu, left alone for settings.pause frames, is still alive, both
// as the recorded run goes on and with the random generator seeded afresh
// there with each of the lab's seeds, so a quiet moment is not luck.
void measure_pause(const StageRun& run, const RoomSpan& span, RoomFigures& figures) {
    const long wait = run.settings.pause + run.settings.grace;  // a late fall has time to end the room
    // Only the room's first frame and frames where the input changes are tried; before holds
    // frames 0 to f - 1, so vu is left alone from f on.
    for (size_t f = span.begin; f < span.gate; f++) {
        if (f > span.begin && same_input(run.inputs[f], run.inputs[f - 1])) continue;
        const std::vector<HeldInput> before(run.inputs.begin(), run.inputs.begin() + static_cast<long>(f));
        const auto survives = [&](PlayLimits limits) {
            // Surviving means the room did not fail, not that it cleared.
            return play(run.start(), before, limits).failed_room != span.room;
        };
        bool safe = survives({wait, span.room, false});
        // The seeds are tried only while every earlier try survived; one failure rejects this
        // frame.
        for (size_t s = 0; safe && s < run.settings.seeds.size(); s++) {
            safe = survives({wait, span.room, false, static_cast<long>(f), run.settings.seeds[s]});
        }
        if (safe) {
            // Counted from the room's start; when no frame survives, pause_at keeps its default.
            figures.pause_at = static_cast<long>(f - span.begin);
            return;
        }
    }
}

RoomFigures measure_room(const StageRun& run, const RoomSpan& span, size_t index,
                         const PlayResult& recorded) {
    RoomFigures figures;
    figures.room = span.room;
    // Counts to the gate, so the clear sequence's frames are left out, while placements below are
    // counted over the whole span.
    figures.frames = static_cast<long>(span.gate - span.begin);
    const RoomDefinition* definition = find_room(span.room);
    std::copy(std::begin(definition->stock), std::end(definition->stock), figures.stock);
    // A room needing no orbs counts as a boss room, and only those get the idle test.
    figures.boss = definition->orbs_required == 0;
    for (size_t i = span.begin; i < span.end; i++) {
        if (run.records[i].placed_kind >= 0) figures.placed[run.records[i].placed_kind]++;
    }
    measure_alone(run, span, index, recorded, figures);
    measure_stripped(run, span, figures);
    measure_kinds(run, span, figures);
    if (figures.boss) measure_boss_idle(run, span, figures);
    measure_fragility(run, span, figures);
    measure_pause(run, span, figures);
    return figures;
}

RoomFigures* room_of(StageFigures& figures, int32_t room) {
    for (RoomFigures& r : figures.rooms) {
        if (r.room == room) return &r;
    }
    // A break in a room with no figures of its own, such as one the recorded run never cleared, is
    // charged to the last measured room; null only when no room was measured.
    return figures.rooms.empty() ? nullptr : &figures.rooms.back();
}

void measure_luck(const Script& script, const LabSettings& settings, const std::vector<HeldInput>& inputs,
                  StageFigures& figures) {
    // A negative room from the replay means the stage did not break with that seed.
    for (unsigned seed : settings.seeds) {
        const int32_t broken = room_broken_by_seed(script, inputs, seed);
        if (broken < 0) continue;
        figures.seeds_broken.push_back(seed);
        if (RoomFigures* room = room_of(figures, broken)) room->seeds_broken.push_back(seed);
    }
    // Delays of 1 to max_shift frames; settings.max_shift below 1 tries none.
    for (int shift = 1; shift <= settings.max_shift; shift++) {
        const int32_t broken = room_broken_by_shift(script, inputs, shift);
        if (broken < 0) continue;
        figures.shifts_broken.push_back(shift);
        if (RoomFigures* room = room_of(figures, broken)) room->shifts_broken.push_back(shift);
    }
}

}  // namespace

std::vector<HeldInput> script_inputs(const Script& script) {
    std::vector<HeldInput> inputs;
    // Expands run-length steps into one input per frame: 3 frames of A then 2 of B give A, A, A,
    // B, B.
    for (const ScriptStep& step : script.steps) inputs.insert(inputs.end(), step.frames, step.input);
    return inputs;
}

int32_t room_broken_by_seed(const Script& script, const std::vector<HeldInput>& inputs, unsigned seed) {
    return play({script.room, seed, script.sets}, inputs, {}).broken_room(script.room);
}

int32_t room_broken_by_shift(const Script& script, const std::vector<HeldInput>& inputs, int shift) {
    // Prepends shift empty frames, delaying every recorded input by that many frames.
    std::vector<HeldInput> shifted(static_cast<size_t>(shift), HeldInput{});
    shifted.insert(shifted.end(), inputs.begin(), inputs.end());
    return play({script.room, script.seed, script.sets}, shifted, {}).broken_room(script.room);
}

int RoomFigures::placements() const {
    int total = 0;
    for (int n : placed) total += n;
    return total;
}

int RoomFigures::stock_total() const {
    int total = 0;
    for (int n : stock) total += n;
    return total;
}

int RoomFigures::kinds_used() const {
    // Counts kinds placed at least once, whereas placements sums the placements themselves.
    return static_cast<int>(std::count_if(std::begin(placed), std::end(placed), [](int n) { return n > 0; }));
}

int RoomFigures::kinds_in_stock() const {
    return static_cast<int>(std::count_if(std::begin(stock), std::end(stock), [](int n) { return n > 0; }));
}

int StageFigures::placements() const {
    int total = 0;
    for (const RoomFigures& room : rooms) total += room.placements();
    return total;
}

// A kind counts once however many rooms place it.
int StageFigures::kinds_used() const {
    int used = 0;
    for (int kind = 0; kind < NUIKA_KIND_COUNT; kind++) {
        for (const RoomFigures& room : rooms) {
            if (room.placed[kind] > 0) {
                used++;
                break;
            }
        }
    }
    return used;
}

// For each frame f in (begin, end) where the input changes, yields two whole-run copies: the
// change made one frame earlier and one frame later. Inputs A A B B with begin 0 give, at f = 2, A
// B B B and A A A B. A change at begin itself is never moved.
std::vector<std::vector<HeldInput>> one_frame_variants(const std::vector<HeldInput>& inputs, size_t begin,
                                                       size_t end) {
    std::vector<std::vector<HeldInput>> variants;
    const auto run_length = [&](size_t from, int direction) {
        size_t length = 1;
        for (long i = static_cast<long>(from) + direction;
             i >= 0 && static_cast<size_t>(i) < inputs.size() &&
             same_input(inputs[static_cast<size_t>(i)], inputs[from]);
             i += direction) {
            length++;
        }
        return length;
    };
    for (size_t f = begin + 1; f < end && f < inputs.size(); f++) {
        if (same_input(inputs[f], inputs[f - 1])) continue;
        // Earlier: the new input starts at f - 1; a one-frame input before it moves back whole.
        std::vector<HeldInput> earlier = inputs;
        earlier[f - 1] = inputs[f];
        // An old input lasting only frame f - 1 would vanish, so it moves back to f - 2, provided
        // f - 2 is not before begin: A B C at f = 2 gives B C C.
        if (run_length(f - 1, -1) == 1 && f - 1 > begin) earlier[f - 2] = inputs[f - 1];
        variants.push_back(std::move(earlier));
        // Later: the old input lasts until f; a one-frame new input moves on whole.
        std::vector<HeldInput> later = inputs;
        later[f] = inputs[f - 1];
        // Likewise a new input lasting only frame f moves on to f + 1: A B C at f = 1 gives A A B.
        if (run_length(f, 1) == 1 && f + 1 < inputs.size()) later[f + 1] = inputs[f];
        variants.push_back(std::move(later));
    }
    return variants;
}

StageFigures measure_stage(int stage, const Script& script, const LabSettings& settings) {
    StageFigures figures;
    figures.stage = stage;
    figures.stars = count_stars(STAGE_INFO[stage].difficulty);
    const std::vector<HeldInput> inputs = script_inputs(script);
    // The one recorded play whose per-frame records the room measures work from.
    const PlayResult recorded = play({script.room, script.seed, script.sets}, inputs, {0, -1, true});
    figures.completes = recorded.stage_complete;
    figures.stopped_in = recorded.broken_room(script.room);
    figures.failed = recorded.failed_room >= 0;
    figures.frames = recorded.play_time;
    const StageRun run = {script, settings, inputs, recorded.records};
    const std::vector<RoomSpan> spans = room_spans(recorded.records);
    // Rooms are measured in order and stop at the first span the recorded run did not clear, so
    // the room where a run stops gets no figures.
    for (size_t index = 0; index < spans.size() && recorded.clears(spans[index].room); index++) {
        figures.rooms.push_back(measure_room(run, spans[index], index, recorded));
    }
    // Runs after the rooms are measured, so room_of can charge each break to an existing room.
    measure_luck(script, settings, inputs, figures);
    return figures;
}
