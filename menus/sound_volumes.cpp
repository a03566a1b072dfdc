#include "menus/sound_volumes.h"

#include "core/assets.h"
#include "menus/settings_file.h"
#include "platform/kit.h"

namespace {

constexpr int KIT_FULL_VOLUME = 255;

// The sound table's own levels: the first ending's music and the thunder are
// quieter than the kit's full volume, which every other sound keeps.
int table_level(int slot) {
    if (slot == SOUND_ENDING1_MUSIC) return 90;
    if (slot == SOUND_THUNDER) return 100;
    return KIT_FULL_VOLUME;
}

bool is_music(int slot) {
    return slot >= SOUND_STAGE_MUSIC && slot <= SOUND_ENDING2_MUSIC;
}

// The kit's scale is one of loudness (half the number is about 3 dB quieter), so the
// setting is squared: each step of the setting is an even step of amplitude.
int scaled(int level, int percent) {
    return level * percent * percent / (FULL_VOLUME_PERCENT * FULL_VOLUME_PERCENT);
}

}  // namespace

void apply_volumes() {
    for (int slot = 0; slot < SOUND_SLOTS; slot++) {
        const int32_t sound = sound_table.sounds[slot];
        if (sound == 0) continue;
        const int percent = is_music(slot) ? settings.music_volume : settings.effects_volume;
        set_sound_volume(scaled(table_level(slot), percent), sound);
    }
    for (int32_t sound : sound_table.effects) {
        if (sound != 0) set_sound_volume(scaled(KIT_FULL_VOLUME, settings.effects_volume), sound);
    }
}

void play_effect(int effect) {
    if (effect < 0 || effect >= EFFECT_COUNT) return;
    play_sound(sound_table.effects[effect], PLAY_ONCE, 1);
}
