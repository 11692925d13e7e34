/*
 * Builds one panel for each mission of the tab's category and keeps the handles in panelTasks_,
 * from which both progress bars are computed. Init has to come first, since it supplies the menu
 * that gives the missions and the container. Activate and Deactivate then recolour the tab and
 * show or hide those same panels, while a press goes to the menu.
 */
#include "home_ui/ButtonNavigationMission.h"

#include "home_ui/MissionMenu.h"
#include "home_ui/PanelMission.h"
#include "modes/MissionManager.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTween.h"

ButtonNavigationMission::ButtonNavigationMission(const ButtonNavigationMission& o) = default;

void ButtonNavigationMission::OnEnable() {
    // Without a menu there are no panels yet, and InitPanels sets the bars itself once Init runs.
    if (missionMenu_) UpdateFillProgress(true);
}

void ButtonNavigationMission::Init(MissionMenu& menu) {
    missionMenu_ = &menu;
    InitPanels();
}

void ButtonNavigationMission::InitPanels() {
    MissionManager* missions = missionMenu_ ? missionMenu_->Missions() : nullptr;
    if (missions)
        for (Mission* m : missions->GetMissions(missionCategory)) InitPanel(*m);
    UpdateFillProgress(false);
}

void ButtonNavigationMission::InitPanel(Mission& mission) {
    RectTransform* container = missionMenu_ ? missionMenu_->container.Get() : nullptr;
    if (!container || !prefabPanelMission) return;
    // The index is the number of panels kept so far, so a panel that could not be built leaves no
    // gap.
    PanelMission* panel = prefabPanelMission(*container, static_cast<int>(panelTasks_.size()));
    if (!panel) return;
    panel->Init(mission, *this);
    panelTasks_.emplace_back(panel);
}

// One complete mission among four panels gives 0.25. A panel that has since been destroyed still
// counts in the divisor but never as complete.
float ButtonNavigationMission::CompleteShare() const {
    if (panelTasks_.empty()) return 0;
    int complete = 0;
    for (const auto& p : panelTasks_)
        if (p && p->mission && p->mission->missionInfo.isComplite) ++complete;
    return static_cast<float>(complete) / static_cast<float>(panelTasks_.size());
}

void ButtonNavigationMission::UpdateFillProgress(bool isBegin) {
    // Emptying the bars first makes them fill from zero when the tab appears; with false they move
    // on from where they stand.
    if (isBegin) {
        if (fillProgress) fillProgress->SetFillAmount(0);
        if (iconFill) iconFill->SetFillAmount(0);
    }
    const float target = CompleteShare();
    if (fillProgress) UiTween::Fill(*fillProgress, target, 0.8f);
    if (iconFill) UiTween::Fill(*iconFill, target, 0.8f);
}

void ButtonNavigationMission::Activate() {
    if (back) UiTween::Fill(*back, 1, 0.3f);
    if (icon) icon->color = colorBlackRed;
    if (backProgress) backProgress->color = colorBlackRed;
    if (iconFill) iconFill->color = colorOrange;
    if (fillProgress) fillProgress->color = colorOrange;
    if (text) text->color = colorOrange;
    if (rightLine) rightLine->gameObject()->SetActive(true);
    for (auto& p : panelTasks_)
        if (p) p->gameObject()->SetActive(true);
}

void ButtonNavigationMission::Deactivate() {
    if (back) UiTween::Fill(*back, 0, 0.3f);
    if (icon) icon->color = colorGray;
    if (backProgress) backProgress->color = colorGray;
    if (text) text->color = colorGray;
    if (rightLine) rightLine->gameObject()->SetActive(false);
    for (auto& p : panelTasks_)
        if (p) p->gameObject()->SetActive(false);
}

void ButtonNavigationMission::Press() {
    if (missionMenu_) missionMenu_->ChangeNavigation(*this);
}
