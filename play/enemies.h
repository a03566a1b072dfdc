// The enemy step: moves, draws and resolves every enemy and boss once per play frame.
#pragma once

// Runs last in the world step, after the projectile sweep, so enemies and their
// health bars are drawn over everything else of the room.
void update_enemies();
