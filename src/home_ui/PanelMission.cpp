/*
 * Draws a mission from two separate sources: the completion and reward flags choose the label,
 * colours and whether the button can be pressed, while the progress numbers drive the bar and its
 * text. Init stores the mission and must come before the other calls have anything to show. After
 * that, enabling the panel replays the bar, and a claim redraws the panel and then refreshes the
 * navigation button that owns the group's progress.
 */
#include "home_ui/PanelMission.h"

#include <cmath>

#include "core/LocalizationManager.h"
#include "core/LocalizationText.h"
#include "home_ui/ButtonNavigationMission.h"
#include "home_ui/CurrencyUI.h"
#include "home_ui/WindowTweens.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTween.h"

PanelMission::PanelMission(const PanelMission& o) = default;

void PanelMission::OnEnable() {
    if (mission) UpdateInfo(true);
}

void PanelMission::Init(Mission& m, ButtonNavigationMission& buttonNavigationMission) {
    mission = &m;
    navigation = &buttonNavigationMission;
    if (description) LocalizationText::Bind(*description, m.missionDescription, m.progressMax);
    // Hidden only after the mission is stored, so the next time the panel is enabled OnEnable
    // finds it and animates the bar.
    gameObject()->SetActive(false);
    if (m.reward && containerCurrency && prefabCurrency) {
        std::vector<ItemRef> preview = m.reward->GetPrevieReward();
        for (size_t i = 0; i < preview.size(); ++i)
            if (CurrencyUI* card = prefabCurrency(*containerCurrency, static_cast<int>(i)))
                card->Init(preview[i], true, false);
    }
    InitInfo();
}

// No mission counts as in progress, which keeps the claim button disabled. The reward flag is
// looked at only once the mission is complete.
PanelMission::State PanelMission::state() const {
    if (!mission || !mission->missionInfo.isComplite) return State::Process;
    return mission->missionInfo.isGetReward ? State::Complite : State::GetReward;
}

void PanelMission::UpdateInfo(bool isBegin) {
    if (!mission) return;
    // Emptying the bar first makes it grow from zero when the panel appears; a later refresh moves
    // it from where it stands.
    if (isBegin && fillPrograss) fillPrograss->SetFillAmount(0);
    // A goal of zero or less counts as fully reached, which also avoids dividing by zero. With 3
    // of 8 the ratio is 0.375, shown as "38%"; a ratio above 1 shows the completed text and the
    // bar stops at 1.
    const float p = mission->progressMax > 0
                        ? static_cast<float>(mission->missionInfo.progress) / static_cast<float>(mission->progressMax)
                        : 1.0f;
    if (textProgress)
        textProgress->SetText(p >= 1 ? LocalizationManager::GetText("id_complite")
                                     : std::to_string(static_cast<int>(std::lround(p * 100))) + "%");
    if (fillPrograss) UiTween::Fill(*fillPrograss, std::min(p, 1.0f), 0.2f);
}

void PanelMission::InitInfo() {
    UpdateInfo(false);
    const State s = state();
    const char* label = s == State::Process     ? "id_mission_process"
                        : s == State::GetReward ? "id_mission_get"
                                                : "id_mission_complite";
    // The claim button's gold tint darkens its dark sprite, so its caption is light to read on it.
    const Color labelColor = s == State::Process     ? Color::White()
                             : s == State::GetReward ? Color::White()
                                                     : colorGetRewardButton;
    const Color backColor = s == State::Process     ? colorProcess
                            : s == State::GetReward ? colorGetRewardBack
                                                    : colorComplite;
    const Color buttonColor = s == State::Process     ? colorProcess
                              : s == State::GetReward ? colorGetRewardButton
                                                      : colorComplite;
    if (buttoText) {
        LocalizationText::Bind(*buttoText, label);
        buttoText->color = labelColor;
    }
    if (back) back->color = backColor;
    if (buttonImage) buttonImage->color = buttonColor;
    if (button) button->interactable = s == State::GetReward;
}

void PanelMission::GetRewardMission() {
    if (!mission) return;
    mission->CheckEnd();
    // Redrawn after CheckEnd so that the label, colours and button follow the mission's flags as
    // that call leaves them.
    InitInfo();
    if (navigation) navigation->UpdateFillProgress(false);
}
