// The one instance of the world state.
#include "core/world.h"

World world;

void reset_world() {
    world = World{};
    for (int32_t& x : world.nuika.x) x = EMPTY_SLOT;
}
