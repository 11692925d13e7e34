#pragma once
// Plays one randomly chosen variant of a sound (an explosion, an engine start) when its object
// first runs, so repeated effects do not all sound the same.
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

class RandomSoundAwake : public Component {
    NW_COMPONENT(RandomSoundAwake)
public:
    Handle<AudioSource> source;
    std::vector<AudioClipPtr> playVariations;

    void Start() override;
    bool WantsUpdate() const override { return false; }
};
