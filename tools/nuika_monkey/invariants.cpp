/*
 * Checks the whole world after one frame and returns the first broken rule as text, empty when all
 * hold. A Check keeps only its first failure and ignores every later require, so the order of the
 * checks decides which message is reported. broken_invariant checks fields valid in every scene,
 * then room and nuika state only in the play scene, the ending timer and menu cursors in their
 * scenes, and the body tables, bursts and save progress always. The scene before the frame lets
 * rules that hold only after a full play frame be skipped on the frame that builds a room.
 */
#include "tools/nuika_monkey/invariants.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/assets.h"
#include "play/nuika.h"
#include "play/room_table.h"
#include "core/world.h"

namespace {

// Generous bounds for anything placed in a room: the screen with a margin for
// things that fly in from outside or are pushed off it.
constexpr double FAR = 100000.0;

// The placement cursor's clamp, and the heroine's: the screen, widened by the
// furthest a collision pushes her out of a nuika or an object.
constexpr int32_t CURSOR_LEFT = 0, CURSOR_RIGHT = SCREEN_W - NUIKA_SIZE;
constexpr int32_t CURSOR_TOP = -8, CURSOR_BOTTOM = 408 - NUIKA_SIZE;
constexpr double HEROINE_MARGIN = 120.0;

constexpr int ENDING_TIME_LIMIT = 4010;  // T never passes 4000 by more than one step
// Animation counters of both the nuika and the heroine must lie in 0..23.
constexpr int WALK_CYCLE = 24;

// Collects at most one failure message; once it is set, every further check is skipped.
struct Check {
    std::string failure;

    // Both values arrive as doubles, so patterns print integer ids with %g, e.g. slot 3 prints as
    // "3".
    void require(bool holds, const char* format, double a = 0, double b = 0) {
        if (holds || !failure.empty()) return;
        char text[200];
        std::snprintf(text, sizeof text, format, a, b);
        failure = text;
    }
};

bool in(double value, double low, double high) {
    // std::isfinite rejects NaN and infinities, which would otherwise slip past both comparisons.
    return std::isfinite(value) && value >= low && value <= high;
}

bool named_scene(int32_t scene) {
    return scene >= 0 && scene < SCENE_TABLE_SIZE && scene != 2;
}

bool known_outcome(int32_t outcome) {
    // The range test holds only while the outcome constants from OUTCOME_STRUCK to OUTCOME_PEJON
    // are consecutive.
    return outcome == OUTCOME_NONE || (outcome >= OUTCOME_STRUCK && outcome <= OUTCOME_PEJON);
}

// Slots whose x equals EMPTY_X are free and skipped; in a used slot every real value must stay
// within ±FAR and the type must index a row of the table's picture sheet. The message is built
// first because it carries the table name, which require cannot format.
void check_body_table(Check& check, const Body* table, int count, int type_rows, const char* name) {
    for (int i = 0; i < count; i++) {
        const Body& b = table[i];
        if (b.x == EMPTY_X) continue;
        const double values[] = {b.x, b.y, b.dx, b.dy, b.aux1, b.aux2};
        for (double v : values) {
            if (!in(v, -FAR, FAR)) {
                char text[160];
                std::snprintf(text, sizeof text,
                              "%s %d holds a position, step or real value out of bounds (%g)", name, i, v);
                check.require(false, text);
            }
        }
        if (b.type < 0 || b.type >= type_rows) {
            char text[160];
            std::snprintf(text, sizeof text, "%s %d has type %d outside its picture rows", name, i, b.type);
            check.require(false, text);
        }
    }
}

void check_bursts(Check& check) {
    for (const DefeatBurst& burst : world.defeat_bursts) {
        // Bursts use the same EMPTY_X marker for a free entry as the body tables.
        if (burst.x == EMPTY_X) continue;
        check.require(in(burst.x, -FAR, FAR) && in(burst.y, -FAR, FAR) && in(burst.size, -FAR, FAR),
                      "a defeat burst holds a value out of bounds");
    }
    for (const ShotBurst& burst : world.shot_bursts) {
        if (burst.x == EMPTY_X) continue;
        check.require(in(burst.x, -FAR, FAR) && in(burst.y, -FAR, FAR) && in(burst.size, -FAR, FAR),
                      "a shot burst holds a value out of bounds");
        // Only shot bursts carry a counter, and it must not go negative.
        check.require(burst.counter >= 0, "a shot burst counter is negative (%g)", burst.counter);
    }
}

// Counts the nuika of each kind across occupied slots and compares every count with that kind's
// stock, which itself must lie in 0..9. The kind is checked even on empty slots, since next_slot
// can hand out any slot.
void check_nuika(Check& check, bool played) {
    int placed[NUIKA_KIND_COUNT] = {};
    for (int slot = 0; slot < NUIKA_SLOT_COUNT; slot++) {
        const int32_t kind = world.nuika.kind[slot];
        check.require(kind >= 0 && kind < NUIKA_KIND_COUNT, "nuika slot %g has kind %g", slot, kind);
        if (world.nuika.x[slot] == EMPTY_SLOT) continue;
        check.require(in(world.nuika.x[slot], -FAR, FAR) && in(world.nuika.y[slot], -FAR, FAR),
                      "nuika slot %g is placed out of bounds", slot);
        check.require(world.nuika.anim[slot] >= 0 && world.nuika.anim[slot] < WALK_CYCLE,
                      "nuika slot %g animation %g outside 0..23", slot, world.nuika.anim[slot]);
        // Guarded because an invalid kind, already reported above, would index past placed.
        if (kind >= 0 && kind < NUIKA_KIND_COUNT) placed[kind]++;
    }
    for (int k = 0; k < NUIKA_KIND_COUNT; k++) {
        check.require(world.nuika_stock[k] >= 0 && world.nuika_stock[k] <= 9, "stock of kind %g is %g", k,
                      world.nuika_stock[k]);
        check.require(placed[k] <= world.nuika_stock[k], "%g nuika of kind %g placed, above the stock",
                      placed[k], k);
        // placed_count is recounted by the play frame; the frame that builds a room keeps the last room's.
        check.require(!played || world.placed_count[k] <= world.nuika_stock[k],
                      "placed_count of kind %g above the stock %g", k, world.nuika_stock[k]);
    }
    check.require(world.next_slot >= 0 && world.next_slot < NUIKA_SLOT_COUNT, "next_slot %g",
                  world.next_slot);
    check.require(world.sel_kind >= 0 && world.sel_kind < NUIKA_KIND_COUNT, "sel_kind %g", world.sel_kind);
    check.require(world.place_blocked == 0 || world.place_blocked == 1, "place_blocked %g",
                  world.place_blocked);
}

// Keeps the room's state inside its ranges: the room must have a definition, the timers and enum
// fields their allowed values, and the heroine may stand up to HEROINE_MARGIN outside the screen.
void check_room(Check& check, bool played) {
    check.require(find_room(world.stage_no) != nullptr, "playing room %g, which has no definition",
                  world.stage_no);
    check.require(world.play_state >= PLAY_HEROINE && world.play_state <= PLAY_CLEARED, "play_state %g",
                  world.play_state);
    check.require(known_outcome(world.outcome), "outcome %g", world.outcome);
    // The sequence timer must stay within ±52.
    check.require(world.seq_timer >= -52 && world.seq_timer <= 52, "seq_timer %g", world.seq_timer);
    check.require(in(world.player_x, -HEROINE_MARGIN, SCREEN_W + HEROINE_MARGIN) &&
                      in(world.player_y, -HEROINE_MARGIN, SCREEN_H + HEROINE_MARGIN),
                  "the heroine is at (%g, %g), out of the room", world.player_x, world.player_y);
    // A room's definition may start the cursor anywhere; the first play frame clamps it.
    const bool cursor_in = world.cursor_x >= CURSOR_LEFT && world.cursor_x <= CURSOR_RIGHT &&
                           world.cursor_y >= CURSOR_TOP && world.cursor_y <= CURSOR_BOTTOM;
    check.require(!played || cursor_in, "the cursor is at (%g, %g), outside its clamp", world.cursor_x,
                  world.cursor_y);
    check.require(world.gravity_dir == 1 || world.gravity_dir == -1, "gravity_dir %g", world.gravity_dir);
    check.require(world.player_element >= ELEMENT_NONE && world.player_element <= ELEMENT_WATER,
                  "player_element %g", world.player_element);
    check.require(world.player_anim >= 0 && world.player_anim < WALK_CYCLE, "player_anim %g",
                  world.player_anim);
    check.require(world.player_pose >= 0 && world.player_pose <= OUTCOME_PEJON, "player_pose %g",
                  world.player_pose);
    // In play the same menu_cursor field selects the HUD's kind, so it must index a kind.
    check.require(world.menu_cursor >= 0 && world.menu_cursor < NUIKA_KIND_COUNT, "HUD menu_cursor %g",
                  world.menu_cursor);
    check.require(world.orbs_collected >= 0 && world.orbs_required >= 0, "orb counts %g of %g",
                  world.orbs_collected, world.orbs_required);
    check.require(world.jump_timer >= 0, "jump_timer %g", world.jump_timer);
}

// The highest menu item of each menu scene.
int last_menu_item(int32_t scene) {
    switch (scene) {
        case SCENE_TITLE: return 4;
        case SCENE_SAVE:
        case SCENE_LOAD: return SAVE_SLOT_COUNT;
        case SCENE_KEY_CONFIG: return EDITABLE_BINDING_COUNT;
        default: return -1;
    }
}

// Checks the save data: highest_cleared from -1 up to the last stage, no negative clear counts,
// all-zero rows past STAGE_COUNT, and best-time rows filled from place 0 in non-decreasing order.
void check_progress(Check& check) {
    const SaveData& save = world.save;
    check.require(save.highest_cleared >= -1 && save.highest_cleared < STAGE_COUNT, "highest_cleared %g",
                  save.highest_cleared);
    for (int s = 0; s < STAGE_ROWS; s++) {
        check.require(save.stage_clears[s] >= 0, "stage_clears[%g] is %g", s, save.stage_clears[s]);
        if (s >= STAGE_COUNT) {
            check.require(save.stage_clears[s] == 0, "stage_clears[%g] of no stage is %g", s,
                          save.stage_clears[s]);
        }
        const int32_t* row = save.best_times[s];
        for (int place = 1; place < 5; place++) {
            if (row[place] == 0) continue;
            // A time may follow only a nonzero, not larger one: {40, 50, 0, 0, 0} passes while {0,
            // 50, ...} fails. The message prints the 1-based place.
            check.require(row[place - 1] != 0 && row[place - 1] <= row[place],
                          "best times of stage %g out of order at place %g", s, place + 1);
        }
    }
    for (const SlotSummary& summary : world.slot_summaries) {
        check.require(summary.month >= 0 && summary.month <= 12 && summary.sunday >= 0 && summary.sunday <= 5,
                      "a slot label shows month %g, Sunday %g", summary.month, summary.sunday);
    }
    for (int line = 0; line < STAGE_LINE_COUNT; line++) {
        // Every stage line needs a terminator within STAGE_LINE_SIZE bytes, or printing it would
        // read past the line.
        check.require(std::memchr(world.stage_lines[line], '\0', STAGE_LINE_SIZE) != nullptr,
                      "stage line %g is not terminated", line);
    }
}

}  // namespace

// Play-only checks get scene_before == SCENE_PLAY as their played flag, which relaxes the cursor
// clamp and placed_count on the frame that entered the room.
std::string broken_invariant(int32_t scene_before) {
    Check check;
    const int32_t scene = world.scene;
    check.require(named_scene(scene), "scene %g is no value of the scene table", scene);
    for (int b = 0; b < BUTTON_COUNT; b++) {
        check.require(world.hold[b] >= 0, "hold counter %g is negative (%g)", b, world.hold[b]);
    }
    check.require(world.play_time >= 0, "play_time %g", world.play_time);
    check.require(world.selected_stage >= 0 && world.selected_stage < STAGE_COUNT, "selected_stage %g",
                  world.selected_stage);
    check.require(world.ending_kind == 1 || world.ending_kind == 2, "ending_kind %g", world.ending_kind);
    // Nuika slots mean something only in a room: start-up leaves them unset.
    if (scene == SCENE_PLAY) {
        check_room(check, scene_before == SCENE_PLAY);
        check_nuika(check, scene_before == SCENE_PLAY);
    }
    if (scene == SCENE_ENDING) {
        check.require(world.ending_timer >= 0 && world.ending_timer <= ENDING_TIME_LIMIT, "ending_timer %g",
                      world.ending_timer);
    }
    // Only the title, save, load and key-config scenes bound menu_cursor here; in play it is
    // checked by check_room.
    const int last = last_menu_item(scene);
    if (last >= 0) {
        check.require(world.menu_cursor >= 0 && world.menu_cursor <= last,
                      "menu_cursor %g in a menu of %g items", world.menu_cursor, last + 1);
    }
    if (scene == SCENE_STAGE_SELECT) {
        // A left press while a room number comes down (100 - 1 - 100) leaves -1 for one frame.
        check.require(world.stage_no >= -1, "the stage select is on stage %g", world.stage_no);
    }
    // The body tables and bursts are checked in every scene, since a free entry is skipped
    // wherever it is.
    check_body_table(check, world.stage_objects, STAGE_OBJECT_COUNT, GIMMICK_IMAGE_ROWS, "stage object");
    check_body_table(check, world.enemies, ENEMY_COUNT, ENEMY_IMAGE_ROWS, "enemy");
    check_body_table(check, world.projectiles, PROJECTILE_COUNT, SHOT_IMAGE_ROWS, "projectile");
    check_bursts(check);
    check_progress(check);
    return check.failure;
}
