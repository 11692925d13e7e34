#pragma once
// Plays the audio model's voices through SDL2_mixer: one mixer channel per voice, master
// volume through the mixer's own master control.
#include <map>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

class SdlMixerBackend : public AudioBackend {
public:
    SdlMixerBackend() = default;
    ~SdlMixerBackend() override;
    // Opens the device; false when there is none (the caller keeps the null back end).
    static bool OpenDevice(std::string* driver);
    static void CloseDevice();

    int Play(const AudioClipPtr& clip, float volume, bool loop, float startSeconds) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void SetMasterVolume(float volume) override;
    void SetPaused(bool paused) override;
    const char* Name() const override { return "sdl-mixer"; }

private:
    struct Playing {
        int channel;
        Mix_Chunk* chunk;
        AudioClipPtr clip;  // keeps the samples alive while the mixer reads them
    };
    std::map<int, Playing> voices_;
    int next_ = 0;
};
