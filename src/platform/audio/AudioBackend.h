#pragma once
// Where sound goes: the audio model tells its back end which clips play at what volume; the
// back end only makes them audible. The null back end (headless runs, no sound card) hears
// nothing, so the game behaves the same with or without a device.
#include <memory>

#include "platform/audio/AudioClip.h"

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts a clip and returns a voice id (or -1 when it cannot be played).
    virtual int Play(const AudioClipPtr& clip, float volume, bool loop, float startSeconds) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void SetMasterVolume(float volume) = 0;
    // Pauses or resumes everything (window focus lost / regained).
    virtual void SetPaused(bool paused) = 0;
    virtual const char* Name() const = 0;
};

class NullAudioBackend : public AudioBackend {
public:
    int Play(const AudioClipPtr&, float, bool, float) override { return next_++; }
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    void SetMasterVolume(float) override {}
    void SetPaused(bool) override {}
    const char* Name() const override { return "null"; }

private:
    int next_ = 0;
};
