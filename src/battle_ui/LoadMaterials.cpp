/*
 * Draws one name from skyboxMat, finds the sky preset of that name and gives its index to the
 * render world; an empty list or unknown name changes nothing but the log.
 */
#include "battle_ui/LoadMaterials.h"

#include "battle_ui/SceneryRandom.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/SkyPresets.h"

void LoadMaterials::Start() {
    if (skyboxMat.empty()) {
        Log::Warning("LoadMaterials: no skies to choose from; the scene keeps its own");
        return;
    }
    // The list must not be empty here, as no index would be valid.
    const std::string& pick =
        skyboxMat[static_cast<size_t>(SceneryRandom::For(engine()).Range(0, static_cast<int>(skyboxMat.size())))];
    for (int i = 0; i < SkyPresets::Count(); ++i)
        if (pick == SkyPresets::Get(i).name) {
            RenderWorld::For(engine()).skyIndex = i;
            return;
        }
    Log::Warning("LoadMaterials: no sky named '" + pick + "'; the scene keeps its own");
}
