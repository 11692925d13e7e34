#pragma once
// A difficulty button of the mode-selection screen: shown and usable only while the chosen mode's
// stage opens that difficulty.
#include "modes/ModePlay.h"
#include "platform/Component.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class PlayGame;

class ButtonNavigationComplexity : public Component {
    NW_COMPONENT(ButtonNavigationComplexity)
public:
    ButtonNavigationComplexity() = default;
    // Out of line: the handled types are complete only in the source file.
    ButtonNavigationComplexity(const ButtonNavigationComplexity& o);

    LevelComplexity levelComplexity = LevelComplexity::Eazy;
    bool isActive = false;
    Color colorBlackRed{0.20f, 0.05f, 0.08f, 1.0f};
    Color colorGray{0.55f, 0.58f, 0.70f, 1.0f};
    Color colorOrange{1.0f, 0.62f, 0.22f, 1.0f};
    Handle<Image> back, icon, backProgress, rightLine;
    Handle<Text> text;
    Handle<PlayGame> playMenu;

    bool WantsUpdate() const override { return false; }

    void Init(PlayGame& playMenu);
    void OpenComplexity();
    void CloseComplexity();
    void Activate();
    void Deactivate();
    void Press();
};
