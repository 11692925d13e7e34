/*
 * Passes a component's play, stop and query calls to the engine's AudioSystem, which holds the
 * voices; the source keeps only its settings.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"

void AudioSource::Awake() {
    if (playOnAwake && clip) Play();
}

void AudioSource::Play() {
    AudioSystem& a = AudioSystem::For(engine());
    // Removes only the voice that Play started; one-shots from this source sound on.
    a.StopSource(this);
    if (clip) a.Start(this, clip, volume, loop, 0.0f, true);
}

void AudioSource::Stop() {
    AudioSystem::For(engine()).StopSource(this);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (oneShot) AudioSystem::For(engine()).Start(this, oneShot, volume * volumeScale, false, 0.0f, false);
}

bool AudioSource::isPlaying() const {
    // The engine is asked only while there is a game object.
    return gameObject() && AudioSystem::For(engine()).IsSourcePlaying(this);
}

float AudioSource::time() const {
    return gameObject() ? AudioSystem::For(engine()).SourceTime(this) : 0.0f;
}

void AudioSource::Apply() {
    AudioSystem::For(engine()).UpdateSource(this, volume, loop);
}

void AudioSource::OnDisable() {
    AudioSystem::For(engine()).StopSource(this);
}
