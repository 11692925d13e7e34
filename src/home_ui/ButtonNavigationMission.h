#pragma once
// A tab of the mission screen: lists the shown missions of one category and fills two small bars
// with the share of them that is complete.
#include <functional>
#include <vector>

#include "modes/Mission.h"
#include "platform/Component.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class MissionMenu;
class PanelMission;
class RectTransform;

class ButtonNavigationMission : public Component {
    NW_COMPONENT(ButtonNavigationMission)
public:
    ButtonNavigationMission() = default;
    ButtonNavigationMission(const ButtonNavigationMission& o);

    Mission::MissionCategory missionCategory = Mission::MissionCategory::Daily;
    // Builds one mission panel under the list (the panel template of the screen's builder).
    std::function<PanelMission*(RectTransform& container, int index)> prefabPanelMission;
    Color colorBlackRed{0.20f, 0.05f, 0.08f, 1.0f};
    Color colorGray{0.55f, 0.58f, 0.70f, 1.0f};
    Color colorOrange{1.0f, 0.62f, 0.22f, 1.0f};
    Handle<Image> back, icon, iconFill, fillProgress, backProgress, rightLine;
    Handle<Text> text;

    void OnEnable() override;
    bool WantsUpdate() const override { return false; }

    void Init(MissionMenu& missionMenu);
    void InitPanels();
    void InitPanel(Mission& mission);
    void Activate();
    void Deactivate();
    void UpdateFillProgress(bool isBegin);
    void Press();
    // The share of the tab's panels whose mission is complete; 0 with none.
    float CompleteShare() const;
    const std::vector<Handle<PanelMission>>& panelTasks() const { return panelTasks_; }

private:
    std::vector<Handle<PanelMission>> panelTasks_;
    Handle<MissionMenu> missionMenu_;
};
