// Sounds. WAV effects are decoded at load and may overlap three times; MP3
// music streams from the file bytes kept in memory, one track at a time. The
// offscreen backend (or a machine without audio) only checks and records.
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/kit_state.h"
#include "platform/record.h"

namespace {

constexpr int MIXER_CHANNELS = 16;
constexpr int PLAYBACKS_PER_SOUND = 3;
constexpr int FULL_VOLUME = 255;
constexpr size_t SOUND_HEAD_BYTES = 16;

struct Sound {
    FileBytes bytes;  // what music streams from
    bool is_music;
    Mix_Chunk* chunk;
    Mix_Music* music;
    int volume;
    double stopped_at;  // seconds into the track when it was last stopped
};

std::vector<Sound> sounds;
bool audio_open = false;
int current_music = 0;
int channel_owner[MIXER_CHANNELS];
uint64_t channel_started[MIXER_CHANNELS];
uint64_t play_count = 0;

bool is_wav(const uint8_t* head, size_t size) {
    return size >= 12 && std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0;
}

bool is_mp3(const uint8_t* head, size_t size) {
    if (size >= 3 && std::memcmp(head, "ID3", 3) == 0) return true;
    return size >= 2 && head[0] == 0xFF && (head[1] & 0xE0) == 0xE0;
}

Sound* find_sound(int handle) {
    const int index = handle - SOUND_HANDLE_BASE;
    if (index < 0 || index >= static_cast<int>(sounds.size())) return nullptr;
    return &sounds[index];
}

// The 0..255 scale is one of loudness: half the number is about 3 dB quieter.
int mixer_volume(int volume) {
    return static_cast<int>(
        std::lround(MIX_MAX_VOLUME * std::sqrt(volume / static_cast<double>(FULL_VOLUME))));
}

// Only the decoder's part: a sound whose bytes do not decode stays silent.
void open_for_mixer(Sound& sound) {
    SDL_RWops* rw = SDL_RWFromConstMem(sound.bytes.data(), static_cast<int>(sound.bytes.size()));
    if (sound.is_music) {
        sound.music = Mix_LoadMUS_RW(rw, 1);
    } else {
        sound.chunk = Mix_LoadWAV_RW(rw, 1);
        sound.bytes.clear();
    }
}

void play_music(int snd, Sound& sound, int loops, int from_start) {
    if (sound.music == nullptr) return;
    if (Mix_PlayMusic(sound.music, loops) != 0) return;
    Mix_VolumeMusic(mixer_volume(sound.volume));
    if (from_start == 0 && sound.stopped_at > 0) Mix_SetMusicPosition(sound.stopped_at);
    current_music = snd;
}

void play_effect(int snd, Sound& sound, int loops, int from_start) {
    if (sound.chunk == nullptr) return;
    int playing = 0;
    int oldest = -1;
    for (int channel = 0; channel < MIXER_CHANNELS; channel++) {
        if (channel_owner[channel] != snd || !Mix_Playing(channel)) continue;
        playing++;
        if (oldest < 0 || channel_started[channel] < channel_started[oldest]) oldest = channel;
    }
    if (from_start == 0 && playing > 0) return;  // already sounding: carry on
    if (playing >= PLAYBACKS_PER_SOUND) Mix_HaltChannel(oldest);
    const int channel = Mix_PlayChannel(-1, sound.chunk, loops);
    if (channel < 0 || channel >= MIXER_CHANNELS) return;
    channel_owner[channel] = snd;
    channel_started[channel] = ++play_count;
}

}  // namespace

int open_audio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::fprintf(stderr, "nuika: no sound: %s\n", SDL_GetError());
        return -1;
    }
    Mix_Init(MIX_INIT_MP3);
    Mix_AllocateChannels(MIXER_CHANNELS);
    std::fill(std::begin(channel_owner), std::end(channel_owner), 0);
    audio_open = true;
    return 0;
}

void close_audio() {
    if (!audio_open) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio_open = false;
}

void free_sounds() {
    for (Sound& sound : sounds) {
        if (sound.chunk != nullptr) Mix_FreeChunk(sound.chunk);
        if (sound.music != nullptr) Mix_FreeMusic(sound.music);
    }
    sounds.clear();
    current_music = 0;
}

int load_sound(const char* path) {
    Sound sound = {};
    sound.volume = FULL_VOLUME;
    // Without a mixer only the head is needed, to tell whether the file is usable.
    const size_t limit = audio_open ? 0 : SOUND_HEAD_BYTES;
    if (path == nullptr || !sound.bytes.read(path, limit) ||
        !(is_wav(sound.bytes.data(), sound.bytes.size()) || is_mp3(sound.bytes.data(), sound.bytes.size()))) {
        count_missing_file(path != nullptr ? path : "", true);
        return 0;
    }
    sound.is_music = !is_wav(sound.bytes.data(), sound.bytes.size());
    if (audio_open) {
        open_for_mixer(sound);
    } else {
        sound.bytes.clear();
    }
    sounds.push_back(std::move(sound));
    return SOUND_HANDLE_BASE + static_cast<int>(sounds.size()) - 1;
}

void play_sound(int snd, int mode, int from_start) {
    record("play_sound", "snd", snd, "mode", mode, "from_start", from_start);
    Sound* sound = find_sound(snd);
    if (sound == nullptr || !audio_open) return;
    // Anything but the loop mode plays once, and never holds up the game.
    const int loops = mode == PLAY_LOOP ? -1 : 0;
    if (sound->is_music) {
        play_music(snd, *sound, loops, from_start);
    } else {
        play_effect(snd, *sound, loops, from_start);
    }
}

void stop_sound(int snd) {
    record("stop_sound", "snd", snd);
    Sound* sound = find_sound(snd);
    if (sound == nullptr || !audio_open) return;
    if (sound->is_music) {
        if (current_music != snd) return;
        if (Mix_PlayingMusic()) sound->stopped_at = std::max(0.0, Mix_GetMusicPosition(sound->music));
        Mix_HaltMusic();
        current_music = 0;
        return;
    }
    for (int channel = 0; channel < MIXER_CHANNELS; channel++) {
        if (channel_owner[channel] == snd) Mix_HaltChannel(channel);
    }
}

void set_sound_volume(int volume, int snd) {
    volume = std::clamp(volume, 0, FULL_VOLUME);
    record("set_sound_volume", "volume", volume, "snd", snd);
    Sound* sound = find_sound(snd);
    if (sound == nullptr) return;
    sound->volume = volume;
    if (sound->chunk != nullptr) Mix_VolumeChunk(sound->chunk, mixer_volume(volume));
    if (sound->is_music && current_music == snd) Mix_VolumeMusic(mixer_volume(volume));
}
