#pragma once
// The home scene's tab bar: one ButtonNavigation per screen, exactly one of them active. A tab's
// press deactivates the current tab and activates its own, whose events open its screen.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

class ButtonNavigation : public Component {
    NW_COMPONENT(ButtonNavigation)
public:
    UiEvent<> eventActivate;
    UiEvent<> eventDeactivate;
    Handle<Button> button;
    std::string textNavigation;
    // The look of the active and the other tabs.
    Handle<Image> back;
    Handle<Image> lineChoice;
    Color colorActive{1, 1, 1, 1};
    Color colorDeactive{1, 1, 1, 1};

    bool WantsUpdate() const override { return false; }

    std::string Activate();
    void Deactivate();
    // The look of either state without firing the events.
    void ShowState(bool active);
};

class ControllerNavigationButtons : public Component {
    NW_COMPONENT(ControllerNavigationButtons)
public:
    std::vector<Handle<ButtonNavigation>> buttons;
    int currentButton = 0;
    Handle<Text> navigationText;

    void Start() override { Init(); }
    bool WantsUpdate() const override { return false; }

    void Init();
    void Navigation(int index);
    void SetNavigationText(const std::string& description);
    // Lights tab `index` as the current one without firing any events: the screen it stands
    // for was opened some other way.
    void ShowActive(int index);
};
