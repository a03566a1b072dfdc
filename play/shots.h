// The projectile step: moves, draws and resolves every shot and hazard once per
// play frame.
#pragma once

#include "core/world.h"

// Runs after the effects and before the projectile sweep and the enemies, so
// shots are drawn under the enemies.
void update_projectiles();

// The projectile sweep, right after the step: a freed shot record is clean when
// it is next taken.
void sweep_projectiles();

// The first free Projectile record in index order, or nullptr when the table is
// full. Emitters look for it first and test their firing condition afterwards,
// so a full table leaves their timers as they were.
Projectile* first_free_projectile();

// Writes a new shot into a free record; the sweep has already cleared its counters.
void launch_shot(Projectile& shot, int32_t kind, double x, double y, double dx, double dy);
