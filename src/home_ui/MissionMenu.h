#pragma once
// The mission screen of the home scene: one tab per mission category, each listing its missions.
#include <vector>

#include "platform/Component.h"

class ButtonNavigationMission;
class MissionManager;
class RectTransform;

class MissionMenu : public Component {
    NW_COMPONENT(MissionMenu)
public:
    MissionMenu() = default;
    MissionMenu(const MissionMenu& o);

    std::vector<Handle<ButtonNavigationMission>> navigationMissions;
    Handle<GameObject> ui;
    Handle<RectTransform> container;
    // The running game's when not set.
    Handle<MissionManager> missionManager;

    bool WantsUpdate() const override { return false; }

    void OpenMissionMenu();
    void CloseMissionMenu();
    void ChangeNavigation(ButtonNavigationMission& navigationMission);
    MissionManager* Missions() const;
    ButtonNavigationMission* currentNavigation() const { return currentNavigation_.Get(); }

private:
    Handle<ButtonNavigationMission> currentNavigation_;
    bool built_ = false;
};
