#pragma once
// Plays the music: a random menu track outside battles, a random battle track in battle. One
// player lives with the process-wide managers, so every scene reaches it through `instance`.
#include <vector>

#include "platform/Component.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

class MusicManager : public Component {
    NW_COMPONENT(MusicManager)
public:
    static inline MusicManager* instance = nullptr;

    std::vector<AudioClipPtr> menuMusic;
    std::vector<AudioClipPtr> battleMusic;
    Handle<AudioSource> audioPlayer;

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

    // A clip drawn uniformly from the menu or battle list, played from its start; whatever was
    // playing stops.
    void PlayNewTrack(bool isMenu);
    void StopMusic();
};
