// Stage objects: blocks, water, orbs, the gate, glass, swinging and arrow blocks,
// fire, thunder and the lake.
#pragma once

#include <cstdint>

// For each object in index order: advance it, draw it, then apply its effect at
// once if the heroine touches it, so the next object sees where she was left.
void update_stage_objects();

// A block tiled with the current chapter's rock texture, tiles close to square
// and widened by the remainders so the last column and row reach the edges.
void draw_block(int32_t width, int32_t x, int32_t y, int32_t height);
