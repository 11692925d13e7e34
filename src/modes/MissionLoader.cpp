/*
 * Draws a category's missions by shuffling the pool and taking its front, then adds the guaranteed
 * ones. Init reorders its own list, so the manager runs it on a copy.
 */
#include "modes/MissionLoader.h"

#include <utility>

#include "modes/Mission.h"
#include "modes/MissionManager.h"
#include "platform/Engine.h"

void MissionLoader::MixedMissionList() {
    Random& random = engine().random;
    const int n = static_cast<int>(missions.size());
    for (int i = 0; i < n; ++i) {
        const int j = random.Range(i, n);
        std::swap(missions[i], missions[j]);
    }
}

void MissionLoader::Init(MissionManager& manager) {
    MixedMissionList();
    // A pool smaller than the count is used whole; an empty handle still uses up a draw.
    for (int k = 0; k < countRandomMission && k < static_cast<int>(missions.size()); ++k)
        if (const Mission* tpl = missions[k].Get()) manager.CreateMission(*tpl, tpl->missionInfo);
    for (const Handle<Mission>& g : missionsGarant)
        if (const Mission* tpl = g.Get()) manager.CreateMission(*tpl, tpl->missionInfo);
}
