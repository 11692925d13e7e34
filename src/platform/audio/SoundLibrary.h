#pragma once
// Sound clips by name. The game's own sounds are generated: "Sounds/Shot/<DamageType>/<n>",
// "Sounds/Hit/<n>", "Sounds/ShieldHit/<n>", "Sounds/Explosion/<n>", "Sounds/UI/Click/<n>",
// "Music/Menu/<n>", "Music/Battle/<n>". Clips are shared; their samples are made on first play.
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

class SoundLibrary {
public:
    // The clip of that name, or nullptr.
    static AudioClipPtr Get(const std::string& name);
    // Every clip whose name starts with `prefix` ("Music/Menu/"), in name order.
    static std::vector<AudioClipPtr> All(const std::string& prefix);
};
