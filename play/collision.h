// Pushing the heroine out of a solid thing she touches. The caller has found the
// contact; each call decides contact_flag afresh.
#pragma once

#include <cstdint>

// Out of StageObject index: onto its top, under it or beside it.
void resolve_object_collision(int32_t index);

// Out of the 50 x 50 square of nuika slot index.
void resolve_nuika_collision(int32_t slot);
