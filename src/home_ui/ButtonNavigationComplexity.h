#pragma once
// A difficulty button of the mode-selection screen: shown and usable only while the chosen mode's
// stage opens that difficulty.
#include "home_ui/NavigationLook.h"
#include "modes/ModePlay.h"
#include "platform/Component.h"

class PlayGame;

class ButtonNavigationComplexity : public Component, public NavigationLook {
    NW_COMPONENT(ButtonNavigationComplexity)
public:
    ButtonNavigationComplexity() = default;
    // Out of line: the handled types are complete only in the source file.
    ButtonNavigationComplexity(const ButtonNavigationComplexity& o);

    LevelComplexity levelComplexity = LevelComplexity::Eazy;
    bool isActive = false;
    Handle<PlayGame> playMenu;

    bool WantsUpdate() const override { return false; }

    void Init(PlayGame& playMenu);
    void OpenComplexity();
    void CloseComplexity();
    void Activate();
    void Deactivate();
    void Press();
};
