#pragma once
// Draws a panel larger by the player's interface scale, about its pivot, but never so large that
// it leaves its parent: a window grows as far as the screen has room and stops there, so a layout
// that fits at 100 % still fits at 200 % on any screen shape. Put it on self-contained panels
// (windows and dialogs); screens that already fill the reference area have no room to grow.
#include "platform/Component.h"

class InterfaceScaled : public Component {
    NW_COMPONENT(InterfaceScaled)
public:
    // Room kept free between the grown panel and its parent's edges, in the parent's units.
    float margin = 8.0f;

    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }

    // The scale the panel can take in its parent now: the wanted scale, cut to what fits.
    float Fit(float wanted) const;
    void Apply();
};
