/*
 * Drives the game with random but plausible input, chosen screen by screen. Before each frame,
 * monkey_frame_input asks choose for a new intention once the current one's frames run out; choose
 * picks by world.scene. held_input then turns the intention's read_pad-style bit mask into
 * keyboard keys or pad bits. The intention lives in the Monkey (buttons, extra_keys, frames_left,
 * use_pad), and every random choice comes from its own MonkeyRandom, which start_monkey must seed
 * first. Some choosers write the global world directly, to jump to a room or win the current one.
 * After each frame, note_frame compares the scene before with world.scene and counts what was
 * reached into the Coverage.
 */
#include "tools/nuika_monkey/monkey.h"

#include <cstring>

#include "play/story_texts.h"
#include "play/room_table.h"
#include "play/stage_flow.h"
#include "core/world.h"

namespace {

// Cursor index of the title's quit entry; choose_title never confirms with the cursor on it or
// past it.
constexpr int TITLE_QUIT_ITEM = 4;

// Keyboard keys and pad buttons of the read_pad bits, in bit order.
constexpr uint8_t BIT_KEYS[12] = {KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_Z, KEY_X,
                                  KEY_C,    KEY_A,    KEY_S,     KEY_D,  KEY_Q, KEY_W};

// Returns the read_pad bits currently bound to a game button, so after the monkey has rebound keys
// in the key config it presses whatever the new mapping is.
int32_t bound(Button button) {
    return world.bindings[button];
}

// Replaces the whole intention: extra keys are cleared so a title combination never lingers into
// later intentions, and frames is how many calls to monkey_frame_input send it.
void intend(Monkey& m, int32_t buttons, int frames) {
    m.buttons = buttons;
    std::memset(m.extra_keys, 0, sizeof m.extra_keys);
    m.frames_left = frames;
}

// A press is one frame down; the next intention starts with a release.
void press(Monkey& m, int32_t buttons) {
    intend(m, buttons, 1);
}

// Weights out of 20: picks 0-6 down, 7-11 up, 12 a held direction, 13-16 confirm, 17 slow, 18-19
// nothing. A refused confirm always lands on slow; e.g. pick 15 with the cursor past last_item
// fails the cursor test and then passes pick < 18.
void choose_menu(Monkey& m, int last_item, bool confirm_allowed) {
    MonkeyRandom& r = m.random;
    const int pick = r.below(20);
    if (pick < 7) {
        press(m, bound(BUTTON_DOWN));
    } else if (pick < 12) {
        press(m, bound(BUTTON_UP));
    } else if (pick < 13) {
        // Held for 20 to 49 frames, in a direction chosen with even odds.
        intend(m, bound(r.chance(2) ? BUTTON_DOWN : BUTTON_UP), 20 + r.below(30));  // held: repeats
    } else if (pick < 17 && confirm_allowed && world.menu_cursor <= last_item) {
        press(m, bound(BUTTON_JUMP));
    } else if (pick < 18) {
        press(m, bound(BUTTON_SLOW));
    } else {
        intend(m, 0, 1 + r.below(10));
    }
}

void choose_title(Monkey& m) {
    MonkeyRandom& r = m.random;
    // The hidden combinations start the endings now and then.
    if (r.chance(25)) {
        intend(m, 0, 2);
        const bool first = r.chance(2);
        // The second combination has three keys; its trailing 0 is skipped by held_input.
        const uint8_t keys[2][4] = {{KEY_N, KEY_E, KEY_K, KEY_O}, {KEY_J, KEY_E, KEY_T, 0}};
        // Four bytes fill extra_keys exactly, after intend has emptied it and set buttons to 0.
        std::memcpy(m.extra_keys, keys[first ? 0 : 1], 4);
        return;
    }
    // Last confirmable item is 3 and confirm is refused on the quit item, so the title is never
    // left by quitting.
    choose_menu(m, TITLE_QUIT_ITEM - 1, world.menu_cursor != TITLE_QUIT_ITEM);
}

void choose_key_config(Monkey& m) {
    MonkeyRandom& r = m.random;
    // On an editable binding, one intention in three presses raw pad bits rather than bound
    // buttons, since the bindings themselves are being edited.
    if (world.menu_cursor < EDITABLE_BINDING_COUNT && r.chance(3)) {
        // One of the six game buttons, sometimes two at once.
        int32_t buttons = PAD_BUTTON_1 << r.below(6);
        // One time in five a second bit is added; it may equal the first, leaving a single press.
        if (r.chance(5)) buttons |= PAD_BUTTON_1 << r.below(6);
        press(m, buttons);
        return;
    }
    // On the entry right after the bindings, half the intentions press one raw button.
    if (world.menu_cursor == EDITABLE_BINDING_COUNT && r.chance(2)) {
        press(m, PAD_BUTTON_1 << r.below(6));
        return;
    }
    // Confirm through choose_menu is off here, so only the raw presses above act on an entry.
    choose_menu(m, EDITABLE_BINDING_COUNT, false);
}

// The last room of a stage, whose win completes it; -1 when it has no room.
int32_t last_room_of_stage(int32_t stage) {
    int32_t last = -1;
    for (const RoomDefinition& room : room_table()) {
        // A room belongs to the stage whose number is its room number modulo 100; e.g. with rooms
        // 3, 103 and 203 in the table, stage 3 yields 203.
        if (room.room % 100 == stage && room.room > last) last = room.room;
    }
    return last;
}

// A room to jump to: any room, or a stage's last one so that completions (and
// the story files they write) spread over the whole year, not only stage 0.
int32_t room_to_jump_to(MonkeyRandom& r) {
    if (r.chance(2)) {
        // Half the time; a stage with no room gives -1 and falls through to a uniform pick over
        // the table.
        const int32_t last = last_room_of_stage(r.below(STAGE_COUNT));
        if (last >= 0) return last;
    }
    const std::span<const RoomDefinition> rooms = room_table();
    return rooms[r.below(static_cast<int>(rooms.size()))].room;
}

// True when any STORY_PIECES entry names the stage; note_frame uses it to count completions that
// write a story file.
bool writes_story_file(int32_t stage) {
    for (const StoryPiece& piece : STORY_PIECES) {
        if (piece.stage == stage) return true;
    }
    return false;
}

// Stage select: mostly along the calendar and confirm; sometimes a jump to any
// room as the runner's --room does, sometimes the hidden unlock.
void choose_stage_select(Monkey& m) {
    MonkeyRandom& r = m.random;
    // Weights out of 40: 12 right, 6 left, 9 confirm, 2 slow, 1 hidden unlock, 6 room jump, 4
    // idle; a refused jump falls to idle.
    const int pick = r.below(40);
    if (pick < 12) {
        // One time in three the hold lasts 1 to 80 frames to run far along the calendar; otherwise
        // 1 to 3.
        intend(m, bound(BUTTON_RIGHT), 1 + r.below(r.chance(3) ? 80 : 3));
    } else if (pick < 18) {
        intend(m, bound(BUTTON_LEFT), 1 + r.below(r.chance(3) ? 60 : 3));
    } else if (pick < 27) {
        press(m, bound(BUTTON_JUMP));
    } else if (pick < 29) {
        press(m, bound(BUTTON_SLOW));
    } else if (pick < 30) {
        // Pause and give-up held together for 22 to 31 frames.
        intend(m, bound(BUTTON_PAUSE) | bound(BUTTON_SUICIDE), 22 + r.below(10));
    } else if (pick < 36 && world.stage_no >= 0 && world.stage_no < STAGE_COUNT) {
        const int32_t room = room_to_jump_to(r);
        // The world is written directly: stage_no takes the full room number and selected_stage
        // its stage, e.g. room 203 gives stage 3; play time restarts and the scene moves to
        // SCENE_START_STAGE.
        world.stage_no = room;
        world.selected_stage = room % 100;
        world.play_time = 0;
        world.scene = SCENE_START_STAGE;
        intend(m, 0, 1);
    } else {
        intend(m, 0, 1 + r.below(20));
    }
}

void choose_heroine(Monkey& m) {
    MonkeyRandom& r = m.random;
    // Weights out of 100: 30 walk, 20 jump, 15 walk and jump, 10 switch, 3 pause, 2 give-up, 1
    // snap, 19 idle.
    const int pick = r.below(100);
    // Drawn on every call, even when the chosen branch doesn't walk.
    const int32_t walk = bound(r.chance(2) ? BUTTON_LEFT : BUTTON_RIGHT);
    if (pick < 30) {
        intend(m, walk, 5 + r.below(60));
    } else if (pick < 50) {
        intend(m, bound(BUTTON_JUMP), 1 + r.below(30));
    } else if (pick < 65) {
        intend(m, walk | bound(BUTTON_JUMP), 5 + r.below(40));
    } else if (pick < 75) {
        press(m, bound(BUTTON_SWITCH));
    } else if (pick < 78) {
        press(m, bound(BUTTON_PAUSE));
    } else if (pick < 80) {
        intend(m, bound(BUTTON_SUICIDE), 1 + r.below(30));  // past 20 frames she gives up
    } else if (pick < 81) {
        press(m, bound(BUTTON_SNAP));
    } else {
        intend(m, 0, 1 + r.below(30));
    }
}

void choose_cursor(Monkey& m) {
    MonkeyRandom& r = m.random;
    // Weights out of 100: 40 move, 20 place, 15 change, 13 switch, 2 pause, 10 idle.
    const int pick = r.below(100);
    const Button directions[4] = {BUTTON_LEFT, BUTTON_RIGHT, BUTTON_UP, BUTTON_DOWN};
    if (pick < 40) {
        int32_t move = bound(directions[r.below(4)]);
        // A second direction may be a diagonal, the opposite direction or the same one again.
        if (r.chance(3)) move |= bound(directions[r.below(4)]);
        if (r.chance(4)) move |= bound(BUTTON_SLOW);
        intend(m, move, 1 + r.below(40));
    } else if (pick < 60) {
        press(m, bound(BUTTON_JUMP));  // place
    } else if (pick < 75) {
        // Change is held together with left or right for 1 to 4 frames.
        intend(m, bound(BUTTON_CHANGE) | bound(r.chance(2) ? BUTTON_LEFT : BUTTON_RIGHT), 1 + r.below(4));
    } else if (pick < 88) {
        press(m, bound(BUTTON_SWITCH));
    } else if (pick < 90) {
        press(m, bound(BUTTON_PAUSE));
    } else {
        intend(m, 0, 1 + r.below(10));
    }
}

void choose_play(Monkey& m) {
    MonkeyRandom& r = m.random;
    // Now and then the room is won as if she had touched the open gate, so the
    // later rooms, stage completions and endings are reached too.
    if (world.outcome == OUTCOME_NONE && m.room_frames > 60 && r.chance(300)) {
        world.outcome = OUTCOME_GATE;
        m.coverage.rooms_won++;
    }
    switch (world.play_state) {
        case PLAY_HEROINE: choose_heroine(m); break;
        case PLAY_CURSOR: choose_cursor(m); break;
        case PLAY_PAUSED:
            // In the pause, one intention in three unpauses; the rest wait 1 to 30 frames.
            if (r.chance(3)) {
                press(m, bound(BUTTON_PAUSE));
            } else {
                intend(m, 0, 1 + r.below(30));
            }
            break;
        default:  // a sequence: mostly wait, sometimes hold the give-up key
            intend(m, r.chance(4) ? bound(BUTTON_SUICIDE) : 0, 1 + r.below(30));
    }
}

void choose(Monkey& m) {
    switch (world.scene) {
        case SCENE_TITLE: choose_title(m); break;
        case SCENE_STAGE_SELECT: choose_stage_select(m); break;
        case SCENE_PLAY: choose_play(m); break;
        case SCENE_KEY_CONFIG: choose_key_config(m); break;
        case SCENE_SAVE:
        // Confirm is allowed up to cursor SAVE_SLOT_COUNT, one entry past the last slot index.
        case SCENE_LOAD: choose_menu(m, SAVE_SLOT_COUNT, true); break;
        case SCENE_ENDING:  // watch a while, mostly fast-forward
            // Three intentions in four hold the slow button; each lasts 1 to 200 frames.
            intend(m, m.random.chance(4) ? 0 : bound(BUTTON_SLOW), 1 + m.random.below(200));
            break;
        // Any other scene simply waits one frame at a time.
        default: intend(m, 0, 1);
    }
    // Drawn again for each intention: one in four is sent as pad input, the rest as keyboard keys.
    m.use_pad = m.random.chance(4);
}

// Each of the 12 set bits becomes its BIT_KEYS key, or with use_pad bits 0-3 become pad directions
// and bits 4-11 pad buttons 0-7; e.g. buttons 0b10001 on the pad gives pad_dirs 1 and pad_buttons
// 1.
HeldInput held_input(const Monkey& m) {
    HeldInput input = {};
    for (int bit = 0; bit < 12; bit++) {
        if (!(m.buttons & (1 << bit))) continue;
        if (!m.use_pad) {
            input.keys[BIT_KEYS[bit]] = 1;
        } else if (bit < 4) {
            input.pad_dirs |= 1 << bit;
        } else {
            input.pad_buttons |= 1 << (bit - 4);
        }
    }
    // Extra keys are always keyboard keys, even with use_pad; zero entries are skipped.
    for (uint8_t key : m.extra_keys) {
        if (key != 0) input.keys[key] = 1;
    }
    return input;
}

}  // namespace

uint32_t MonkeyRandom::next() {
    // splitmix64
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    // Returns the upper 32 bits of the mixed 64-bit value.
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

int MonkeyRandom::below(int n) {
    // For n of 1 or less, returns 0 without drawing, so chance(1) and below(0) leave the state
    // unchanged.
    return n <= 1 ? 0 : static_cast<int>(next() % static_cast<uint32_t>(n));
}

bool MonkeyRandom::chance(int one_in) {
    // True with probability one in one_in; chance(1) is always true.
    return below(one_in) == 0;
}

void start_monkey(Monkey& monkey, uint32_t seed) {
    monkey = Monkey{};
    // Every field is reset to its default, then the seed, shifted left by 17 bits, is mixed into a
    // fixed constant; distinct 32-bit seeds give distinct states.
    monkey.random.state = 0x6E75696B61ull ^ (static_cast<uint64_t>(seed) << 17);
}

HeldInput monkey_frame_input(Monkey& monkey) {
    if (monkey.frames_left <= 0) {
        // A one-frame release between intentions makes every press a new one.
        const bool was_holding = monkey.buttons != 0;
        choose(monkey);
        // The empty frame comes only after an intention that held buttons, and then only half the
        // time; other intentions follow at once.
        if (was_holding && monkey.random.chance(2)) {
            const HeldInput none = {};
            monkey.frames_left += 1;
            return none;
        }
    }
    monkey.frames_left--;
    return held_input(monkey);
}

void note_frame(Monkey& monkey, int32_t scene_before) {
    Coverage& c = monkey.coverage;
    const int32_t scene = world.scene;
    // Frames are counted by the scene they started in, for scene numbers 0 to 12.
    if (scene_before >= 0 && scene_before < 13) c.scene_frames[scene_before]++;
    monkey.room_frames++;
    // Entering play from any other scene restarts room_frames, which choose_play's win waits on,
    // and marks the room and its chapter within the array bounds.
    if (scene == SCENE_PLAY && scene_before != SCENE_PLAY) {
        monkey.room_frames = 0;
        const int32_t room = world.stage_no;
        if (room >= 0 && room < 400) c.room_seen[room] = true;
        const int32_t chapter = chapter_of_stage(room);
        if (chapter >= 0 && chapter <= 12) c.chapter_seen[chapter] = true;
    }
    if (scene == SCENE_ENDING && scene_before != SCENE_ENDING)
        c.endings_seen[world.ending_kind == 2 ? 2 : 1]++;
    // Counted on a frame that ends in SCENE_LEAVE_CLEARED, or one that goes from SCENE_START_STAGE
    // straight to an ending; the story file test uses selected_stage.
    if (scene == SCENE_LEAVE_CLEARED || (scene == SCENE_ENDING && scene_before == SCENE_START_STAGE)) {
        c.stages_completed++;
        if (writes_story_file(world.selected_stage)) c.story_files++;
    }
    // A save counts when the frame began on the save screen with the jump button at a hold count
    // of 1 and the cursor on a slot; loads are counted the same way.
    if (scene_before == SCENE_SAVE && world.hold[BUTTON_JUMP] == 1 && world.menu_cursor < SAVE_SLOT_COUNT)
        c.saves++;
    if (scene_before == SCENE_LOAD && world.hold[BUTTON_JUMP] == 1 && world.menu_cursor < SAVE_SLOT_COUNT)
        c.loads++;
}
