// The projectile step: moves, draws and resolves every shot and hazard once per
// play frame.
#pragma once

// Runs after the effects and before the projectile sweep and the enemies, so
// shots are drawn under the enemies.
void update_projectiles();
