// The sounds' volumes (each sound's own level, scaled by the player's music or
// effects setting) and playing the action sounds.
#pragma once

// Sets the volume of every sound of the catalogue from the settings in force.
// Called after loading and whenever a volume setting changes.
void apply_volumes();

// Plays one action sound (an ActionEffect) now.
void play_effect(int effect);
