/*
 * Shows the mission screen and keeps one current tab, which is activated on opening and
 * deactivated on closing. The choice survives closing, so the next opening returns to it.
 */
#include "home_ui/MissionMenu.h"

#include "dungeon/Manager.h"
#include "home_ui/ButtonNavigationMission.h"
#include "modes/MissionManager.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

MissionMenu::MissionMenu(const MissionMenu& o) = default;

MissionManager* MissionMenu::Missions() const {
    if (missionManager) return missionManager.Get();
    return MissionManager::instance;
}

void MissionMenu::OpenMissionMenu() {
    // Tabs are initialised once, on the first opening, and the first tab becomes current.
    if (!built_) {
        built_ = true;
        for (auto& tab : navigationMissions)
            if (tab) tab->Init(*this);
        if (!navigationMissions.empty()) currentNavigation_ = navigationMissions.front();
    }
    if (ButtonNavigationMission* tab = currentNavigation_.Get()) tab->Activate();
    if (ui) ui->SetActive(true);
}

void MissionMenu::CloseMissionMenu() {
    if (!ui || !ui->activeSelf()) return;
    ui->SetActive(false);
    if (ButtonNavigationMission* tab = currentNavigation_.Get()) tab->Deactivate();
}

void MissionMenu::ChangeNavigation(ButtonNavigationMission& navigationMission) {
    // Choosing the current tab again changes nothing; otherwise the old tab is deactivated before
    // the new one is activated.
    if (currentNavigation_.Get() == &navigationMission) return;
    if (ButtonNavigationMission* previous = currentNavigation_.Get()) previous->Deactivate();
    navigationMission.Activate();
    currentNavigation_ = &navigationMission;
}
