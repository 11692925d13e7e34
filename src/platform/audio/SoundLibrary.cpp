/*
 * Builds one table of clips from the generator's recipes on first use, then answers lookups by
 * name or prefix from it.
 */
#include "platform/audio/SoundLibrary.h"

#include <map>

#include "platform/gen/SoundGenerator.h"

namespace {
const std::map<std::string, AudioClipPtr>& Clips() {
    static const std::map<std::string, AudioClipPtr> clips = [] {
        std::map<std::string, AudioClipPtr> m;
        for (const SoundGenerator::Recipe& r : SoundGenerator::Recipes()) {
            auto frames = static_cast<int64_t>(r.seconds * AudioClip::kFrequency);
            // The synth holds its own copy of the name, as it runs long after this loop.
            std::string name = r.name;
            m[r.name] = std::make_shared<AudioClip>(
                r.name, frames, [name](std::vector<int16_t>& d) { SoundGenerator::Synthesize(name, d); });
        }
        return m;
    }();
    return clips;
}
}  // namespace

AudioClipPtr SoundLibrary::Get(const std::string& name) {
    auto it = Clips().find(name);
    return it == Clips().end() ? nullptr : it->second;
}

std::vector<AudioClipPtr> SoundLibrary::All(const std::string& prefix) {
    std::vector<AudioClipPtr> out;
    // The map is sorted, so matching names stand together from lower_bound on and the first
    // mismatch ends the search.
    for (auto it = Clips().lower_bound(prefix); it != Clips().end() && it->first.compare(0, prefix.size(), prefix) == 0;
         ++it)
        out.push_back(it->second);
    return out;
}
