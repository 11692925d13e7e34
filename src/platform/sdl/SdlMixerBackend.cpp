/*
 * Turns each voice into an SDL_mixer chunk playing on whatever channel is free. Voices are known
 * by ids of their own, since the mixer hands a finished channel to the next sound; Stop and
 * SetVolume therefore check that the channel still holds the voice's chunk. OpenDevice must
 * succeed before voices are played, and CloseDevice belongs after the back end is gone, because
 * its destructor still frees chunks.
 */
#include "platform/sdl/SdlMixerBackend.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/Log.h"

bool SdlMixerBackend::OpenDevice(std::string* driver) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("no audio: ") + SDL_GetError());
        return false;
    }
    // The clips are 44.1 kHz 16-bit stereo: ask for exactly that, so chunks need no conversion.
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        Log::Info(std::string("no audio device: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // This caps the sounds heard together: while 48 play, Play returns -1 for the next one.
    Mix_AllocateChannels(48);
    if (driver) *driver = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "";
    return true;
}

void SdlMixerBackend::CloseDevice() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlMixerBackend::~SdlMixerBackend() {
    for (auto& [id, v] : voices_) Mix_FreeChunk(v.chunk);  // halts any channel still playing it
}

int SdlMixerBackend::Play(const AudioClipPtr& clip, float volume, bool loop, float startSeconds) {
    if (!clip || clip->samples() <= 0) return -1;
    const auto& data = clip->Data();
    // samples() counts per channel. At 44100 Hz a start of 2 seconds is sample 88200, or index
    // 176400 in stereo data; a start past the end lands on the last sample, so the length is never
    // zero.
    const int64_t from =
        std::clamp<int64_t>(static_cast<int64_t>(startSeconds * clip->frequency()), 0, clip->samples() - 1);
    const auto* bytes = reinterpret_cast<const Uint8*>(data.data() + from * clip->channels());
    const Uint32 len = static_cast<Uint32>((clip->samples() - from) * clip->channels() * sizeof(int16_t));
    // The chunk points straight into the clip's samples without copying them, which is why the
    // voice entry holds the clip.
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(const_cast<Uint8*>(bytes), len);
    if (!chunk) return -1;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {  // every channel busy: this sound is skipped
        Mix_FreeChunk(chunk);
        return -1;
    }
    // A mixer channel keeps the volume of its previous sound, so it is set for each new one: 0.5
    // becomes 64 of 128.
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    int id = next_++;
    voices_[id] = {channel, chunk, clip};
    return id;
}

// A sound that ends by itself keeps its entry, chunk and clip until Stop is called for it or the
// back end is destroyed.
void SdlMixerBackend::Stop(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    // The channel may already play someone else's chunk; only halt it if it is still ours.
    if (Mix_Playing(it->second.channel) && Mix_GetChunk(it->second.channel) == it->second.chunk)
        Mix_HaltChannel(it->second.channel);
    Mix_FreeChunk(it->second.chunk);
    voices_.erase(it);
}

void SdlMixerBackend::SetVolume(int voice, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    if (Mix_GetChunk(it->second.channel) == it->second.chunk)
        Mix_Volume(it->second.channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlMixerBackend::SetMasterVolume(float volume) {
    Mix_MasterVolume(static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlMixerBackend::SetPaused(bool paused) {
    if (paused) Mix_Pause(-1);
    else Mix_Resume(-1);
}
