#pragma once
// A pack of missions for one category: the missions always given and a pool from which a number
// are drawn at random each time the category is refreshed.
#include <vector>

#include "platform/Component.h"

class Mission;
class MissionManager;

class MissionLoader : public Component {
    NW_COMPONENT(MissionLoader)
public:
    std::vector<Handle<Mission>> missionsGarant;
    std::vector<Handle<Mission>> missions;
    int countRandomMission = 0;

    bool WantsUpdate() const override { return false; }

    // Creates the drawn and the guaranteed missions in `manager`, each from its template's record.
    void Init(MissionManager& manager);
    // Shuffles the pool in place (Fisher-Yates on the game's random service).
    void MixedMissionList();
};
