#pragma once
// One mission on the mission screen: description, reward preview, progress bar and the claim
// button, drawn in one of three states (in progress, reward waiting, claimed).
#include <functional>

#include "modes/Mission.h"
#include "platform/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ButtonNavigationMission;
class CurrencyUI;
class RectTransform;

class PanelMission : public Component {
    NW_COMPONENT(PanelMission)
public:
    PanelMission() = default;
    PanelMission(const PanelMission& o);

    Handle<Mission> mission;
    Handle<ButtonNavigationMission> navigation;
    std::function<CurrencyUI*(RectTransform& container, int index)> prefabCurrency;
    Handle<RectTransform> containerCurrency;
    Handle<Button> button;
    Handle<Text> buttoText;
    Handle<Image> buttonImage;
    Handle<Image> fillPrograss;
    Handle<Text> textProgress;
    Handle<Image> back;
    Handle<Text> description;
    Color colorComplite{0.10f, 0.11f, 0.18f, 0.85f};
    Color colorProcess{0.12f, 0.14f, 0.30f, 0.92f};
    Color colorGetRewardBack{0.30f, 0.22f, 0.08f, 0.95f};
    Color colorGetRewardButton{1.0f, 0.74f, 0.28f, 1.0f};

    void OnEnable() override;
    bool WantsUpdate() const override { return false; }

    void Init(Mission& mission, ButtonNavigationMission& buttonNavigationMission);
    void InitInfo();
    void UpdateInfo(bool isBegin);
    // The claim button.
    void GetRewardMission();

    enum class State { Process, GetReward, Complite };
    State state() const;
};
