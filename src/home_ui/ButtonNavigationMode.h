#pragma once
// A mode-group button of the mode-selection screen (campaign or dungeon); it also owns the mode
// panels of its group and the start buttons shown while the group is chosen.
#include <functional>
#include <vector>

#include "home_ui/NavigationLook.h"
#include "modes/ModePlay.h"
#include "platform/Component.h"

class PanelModePlay;
class PlayGame;
class RectTransform;

class ButtonNavigationMode : public Component, public NavigationLook {
    NW_COMPONENT(ButtonNavigationMode)
public:
    ButtonNavigationMode() = default;
    // Out of line: the handled types are complete only in the source file.
    ButtonNavigationMode(const ButtonNavigationMode& o);

    ModePlay::ModeType modeType = ModePlay::ModeType::Company_1;
    // Builds one mode panel under the list (the panel template of the screen's builder).
    std::function<PanelModePlay*(RectTransform& container, int index)> prefabPanelMode;
    std::vector<Handle<GameObject>> startButtons;
    Handle<GameObject> panelObject;
    Handle<PlayGame> playMenu;

    bool WantsUpdate() const override { return false; }

    void Init(PlayGame& playMenu);
    void InitPanels();
    void Activate();
    void Deactivate();
    void ChangeNavigationPanels(PanelModePlay* panel);
    // The button's press.
    void Press();

    const std::vector<Handle<PanelModePlay>>& panelModes() const { return panelModes_; }
    PanelModePlay* currentPanel() const { return currentPanel_.Get(); }

private:
    std::vector<Handle<PanelModePlay>> panelModes_;
    Handle<PanelModePlay> currentPanel_;
};
