/*
 * Turns a mode's stage into the look of its list entry. The stage is read again at each redraw, so
 * InitInfo must be called after it changes. Activate lays the chosen colour over that look, and
 * Deactivate drops it by redrawing from the stage.
 */
#include "home_ui/PanelModePlay.h"

#include "core/LocalizationText.h"
#include "core/ManagerScenes.h"
#include "dungeon/GameInfoManager.h"
#include "home_ui/ButtonNavigationComplexity.h"
#include "home_ui/ButtonNavigationMode.h"
#include "home_ui/CurrencyUI.h"
#include "home_ui/PlayGame.h"
#include "items/ItemDatabase.h"
#include "items/PlayerManager.h"
#include "modes/ModePlay.h"
#include "modes/ModePlayManager.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

PanelModePlay::PanelModePlay(const PanelModePlay& o) = default;

void PanelModePlay::Init(ModePlay& m, ButtonNavigationMode& buttonNavigationMode) {
    mode = &m;
    navigation = &buttonNavigationMode;
    if (nameText) LocalizationText::Bind(*nameText, m.nameMode);
    gameObject()->SetActive(false);
    InitInfo();
}

// A panel without a mode counts as locked, so the other methods need no separate case for it.
bool PanelModePlay::IsLocked() const {
    return !mode || mode->Stage() <= ModePlay::ModeStage::Close;
}

void PanelModePlay::InitInfo() {
    if (back) back->color = IsLocked() ? colorClose : colorOpen;
    if (lockMark) lockMark->SetActive(IsLocked());
    InitCompliteComplexity();
}

void PanelModePlay::InitCompliteComplexity() {
    const int marks = mode ? ModePlay::CompliteMarks(mode->Stage()) : 0;
    for (size_t i = 0; i < fillCompliteComplexity.size(); ++i)
        if (Image* img = fillCompliteComplexity[i].Get()) {
            // Marks fill from the front: with two completed, slots 0 and 1 are full and the rest
            // empty.
            img->SetFillAmount(static_cast<int>(i) < marks ? 1.0f : 0.0f);
            // A locked mode shows its lock where the marks would be.
            if (Transform* slot = img->transform()->GetParent()) slot->gameObject()->SetActive(!IsLocked());
        }
}

void PanelModePlay::Activate() {
    if (back) back->color = colorCurrent;
}

void PanelModePlay::Deactivate() {
    InitInfo();
}

void PanelModePlay::Press() {
    if (IsLocked() || !navigation) return;
    // The group makes the switch, since it also knows the panel chosen before.
    navigation->ChangeNavigationPanels(this);
}
