#pragma once
// A sound source on a scene object: a clip with volume and loop, played, stopped and asked
// whether it is playing. It stops when it is disabled or its object goes away.
#include "platform/Component.h"
#include "platform/audio/AudioClip.h"

class AudioSource : public Component {
    NW_COMPONENT(AudioSource)
public:
    AudioSource() = default;
    AudioSource(const AudioSource& o)
        : Component(o), clip(o.clip), volume(o.volume), loop(o.loop), playOnAwake(o.playOnAwake) {}

    AudioClipPtr clip;
    float volume = 1.0f;  // 0 to 1, times the master volume
    bool loop = false;
    bool playOnAwake = false;

    // Plays `clip` from the start; whatever this source was playing stops.
    void Play();
    void Stop();
    // Plays a clip over whatever is playing, once, without replacing `clip`.
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);
    bool isPlaying() const;
    // Seconds into the clip now playing (0 when stopped).
    float time() const;
    // Pushes changed `volume` / `loop` to a clip that is already playing.
    void Apply();

    void Awake() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }
};
