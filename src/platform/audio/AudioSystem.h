#pragma once
// The audio of one engine: the master volume, every voice now playing and the back end that
// makes them heard. It keeps its own play positions (advanced with real time, as sound is not
// slowed by the time scale), so `isPlaying` reads the same headless and with a sound card.
#include <memory>
#include <vector>

#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/audio/AudioBackend.h"

class AudioSource;

class AudioSystem : public EngineSystem {
public:
    explicit AudioSystem(Engine& engine);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem& For(Engine& engine);

    // 0 to 1; values outside are clamped.
    float masterVolume() const { return master_; }
    void SetMasterVolume(float volume);

    // Replaces the back end (the SDL one when a device opened). Playing voices restart on it.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& Backend() { return *backend_; }

    // Focus lost: everything pauses and play positions stand still.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }

    struct Voice {
        Handle<AudioSource> source;  // null for a fire-and-forget sound
        bool owned = false;          // started by a source (ends when the source stops)
        AudioClipPtr clip;
        double position = 0;  // seconds into the clip
        bool loop = false;
        float volume = 1;
        int backendId = -1;
    };
    const std::vector<Voice>& Voices() const { return voices_; }

    // Used by AudioSource.
    void Start(AudioSource* source, const AudioClipPtr& clip, float volume, bool loop, float from, bool owned);
    void StopSource(AudioSource* source);
    void UpdateSource(AudioSource* source, float volume, bool loop);
    bool IsSourcePlaying(const AudioSource* source) const;
    float SourceTime(const AudioSource* source) const;
    // A sound not tied to a source (a click on a screen that is closing).
    void PlayOneShot(const AudioClipPtr& clip, float volume = 1.0f);

    // Advances play positions; the frame loop calls it once per frame with real time.
    void Advance(double seconds);
    void BeginFrame() override;

private:
    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Voice> voices_;
    float master_ = 1.0f;
    bool paused_ = false;
    double lastUnscaled_ = 0;
};
