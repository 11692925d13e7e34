/*
 * Keeps a list of playing voices and mirrors each change to the back end, which is told what to
 * play but never asked how far it got. AudioSource calls add, change and remove voices, while
 * BeginFrame moves their positions by real time and ends those that run out. Owned voices follow
 * their source; one-shots run to their end by themselves.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"

AudioSystem::AudioSystem(Engine& engine) : engine_(engine), backend_(std::make_unique<NullAudioBackend>()) {
    engine_.AddSystem(this);
    // Starts from the present clock, so the first frame does not count time from before this
    // system existed.
    lastUnscaled_ = engine_.time.unscaledTime;
}

AudioSystem::~AudioSystem() {
    for (Voice& v : voices_) backend_->Stop(v.backendId);
    engine_.RemoveSystem(this);
}

AudioSystem& AudioSystem::For(Engine& engine) {
    return engine.Service<AudioSystem>();
}

void AudioSystem::SetMasterVolume(float volume) {
    master_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
    backend_->SetMasterVolume(master_);
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    for (Voice& v : voices_) backend_->Stop(v.backendId);
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    // The new back end gets master volume and pause state before any voice starts, so nothing
    // sounds too loud or during a pause.
    backend_->SetMasterVolume(master_);
    backend_->SetPaused(paused_);
    for (Voice& v : voices_) v.backendId = backend_->Play(v.clip, v.volume, v.loop, static_cast<float>(v.position));
}

void AudioSystem::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    backend_->SetPaused(paused);
}

void AudioSystem::Start(AudioSource* source, const AudioClipPtr& clip, float volume, bool loop, float from,
                        bool owned) {
    if (!clip) return;
    Voice v;
    v.source = source;
    v.owned = owned;
    v.clip = clip;
    // Keeps the start inside the clip: for a 2 s clip, -1 becomes 0 and 5 becomes 2.
    v.position = std::clamp(static_cast<double>(from), 0.0, static_cast<double>(clip->length()));
    v.loop = loop;
    v.volume = std::clamp(volume, 0.0f, 1.0f);
    v.backendId = backend_->Play(clip, v.volume, loop, static_cast<float>(v.position));
    voices_.push_back(std::move(v));
}

void AudioSystem::StopSource(AudioSource* source) {
    auto it = std::remove_if(voices_.begin(), voices_.end(), [&](Voice& v) {
        if (v.source.Get() != source || !v.owned) return false;
        backend_->Stop(v.backendId);
        return true;
    });
    voices_.erase(it, voices_.end());
}

void AudioSystem::UpdateSource(AudioSource* source, float volume, bool loop) {
    for (Voice& v : voices_)
        if (v.source.Get() == source && v.owned) {
            v.volume = std::clamp(volume, 0.0f, 1.0f);
            backend_->SetVolume(v.backendId, v.volume);
            if (v.loop != loop) {
                // Back ends fix looping when a clip starts: restart it at the same place.
                v.loop = loop;
                backend_->Stop(v.backendId);
                v.backendId = backend_->Play(v.clip, v.volume, loop, static_cast<float>(v.position));
            }
        }
}

// Counts one-shots too, whereas SourceTime looks only at the owned voice.
bool AudioSystem::IsSourcePlaying(const AudioSource* source) const {
    for (const Voice& v : voices_)
        if (v.source.Get() == source) return true;
    return false;
}

float AudioSystem::SourceTime(const AudioSource* source) const {
    for (const Voice& v : voices_)
        if (v.source.Get() == source && v.owned) return static_cast<float>(v.position);
    return 0.0f;
}

void AudioSystem::PlayOneShot(const AudioClipPtr& clip, float volume) {
    Start(nullptr, clip, volume, false, 0.0f, false);
}

void AudioSystem::Advance(double seconds) {
    // A paused system also keeps voices whose source has gone, until the first advance after
    // resuming.
    if (paused_ || seconds <= 0) return;
    auto it = std::remove_if(voices_.begin(), voices_.end(), [&](Voice& v) {
        // A voice whose source object is gone ends with it.
        if (v.owned && !v.source) {
            backend_->Stop(v.backendId);
            return true;
        }
        const double len = v.clip->length();
        v.position += seconds;
        if (v.position < len) return false;
        // An empty looping clip ends here, as fmod by zero would give no valid position.
        if (v.loop && len > 0) {
            // Keeps the overshoot: in a 2 s clip, 1.75 plus 0.5 gives 2.25, which wraps to 0.25.
            v.position = std::fmod(v.position, len);
            return false;
        }
        backend_->Stop(v.backendId);
        return true;
    });
    voices_.erase(it, voices_.end());
}

void AudioSystem::BeginFrame() {
    const double now = engine_.time.unscaledTime;
    // The engine has already advanced its clock for this frame.
    Advance(now - lastUnscaled_);
    // Moves on during a pause too, so resuming does not skip the voices ahead by the paused time.
    lastUnscaled_ = now;
}
