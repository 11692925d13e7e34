#pragma once
// One mode in the mode-selection list: its name, a mark per completed difficulty and a background
// that shows whether it is locked, open or the one chosen. A press chooses it unless it is locked.
#include <vector>

#include "platform/Component.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ButtonNavigationMode;
class ModePlay;

class PanelModePlay : public Component {
    NW_COMPONENT(PanelModePlay)
public:
    PanelModePlay() = default;
    // Out of line: the handled types are complete only in the source file.
    PanelModePlay(const PanelModePlay& o);

    Handle<ModePlay> mode;
    Handle<ButtonNavigationMode> navigation;
    std::vector<Handle<Image>> fillCompliteComplexity;
    Handle<Image> back;
    Color colorOpen{0.10f, 0.12f, 0.26f, 0.92f};
    Color colorClose{0.06f, 0.06f, 0.09f, 0.80f};
    Color colorCurrent{0.34f, 0.22f, 0.62f, 0.96f};
    Handle<Text> nameText;
    // Shown over a locked mode.
    Handle<GameObject> lockMark;

    bool WantsUpdate() const override { return false; }

    void Init(ModePlay& mode, ButtonNavigationMode& buttonNavigationMode);
    void InitInfo();
    void InitCompliteComplexity();
    void Activate();
    void Deactivate();
    // The panel's button.
    void Press();
    bool IsLocked() const;
};
