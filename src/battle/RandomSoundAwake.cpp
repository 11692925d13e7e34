#include "battle/RandomSoundAwake.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioSource.h"

void RandomSoundAwake::Start() {
    AudioSource* src = source.Get();
    if (!src || playVariations.empty()) {
        // Content error: the effect stays silent rather than failing its object.
        Log::Warning("RandomSoundAwake on '" + gameObject()->name + "' has no source or no sound variations");
        return;
    }
    const int pick = engine().random.Range(0, static_cast<int>(playVariations.size()));
    src->PlayOneShot(playVariations[static_cast<size_t>(pick)]);
}
