// What touching an enemy or being hit by a shot does to the heroine: the outcome
// it writes, unless she carries the element that protects her.
#pragma once

#include "core/world.h"

struct Harm {
    int32_t outcome;         // OUTCOME_NONE: harmless
    int32_t immune_element;  // ELEMENT_NONE: nothing protects her
};

constexpr Harm HARMLESS = {OUTCOME_NONE, ELEMENT_NONE};
constexpr Harm STRIKES = {OUTCOME_STRUCK, ELEMENT_NONE};

inline void inflict(const Harm& harm) {
    if (harm.outcome == OUTCOME_NONE) return;
    if (harm.immune_element != ELEMENT_NONE && world.player_element == harm.immune_element) return;
    world.outcome = harm.outcome;
}
