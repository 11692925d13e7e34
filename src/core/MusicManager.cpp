#include "core/MusicManager.h"

#include "platform/Engine.h"
#include "platform/Log.h"

void MusicManager::Awake() {
    instance = this;
    PlayNewTrack(true);
}

void MusicManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void MusicManager::PlayNewTrack(bool isMenu) {
    const std::vector<AudioClipPtr>& list = isMenu ? menuMusic : battleMusic;
    // Both lists are configured with at least one clip; an empty one is a content error, not a
    // reason to stop the game.
    if (list.empty() || !audioPlayer) {
        Log::Error(std::string("MusicManager: no ") + (isMenu ? "menu" : "battle") + " music to play");
        return;
    }
    audioPlayer->clip = list[engine().random.Range(0, static_cast<int>(list.size()))];
    audioPlayer->Play();
}

void MusicManager::StopMusic() {
    if (audioPlayer) audioPlayer->Stop();
}
