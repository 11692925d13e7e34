#pragma once
// Draws a panel larger by the player's interface scale, about its pivot, but never so large that
// it leaves its parent: a window grows as far as the screen has room and stops there, so a layout
// that fits at 100 % still fits at 200 % on any screen shape. Put it on self-contained panels
// (windows and dialogs); screens that already fill the reference area have no room to grow.
// On a screen held upright the reference area spans only its width, so everything reads smaller
// than on the same phone held sideways; a window makes that up first (UprightScale), then takes
// the player's scale on top, and still stops at its parent's edges.
#include <glm/vec2.hpp>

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
    // How much larger a window is drawn on a screen of `screen` pixels: its height over its width
    // when it is taller than wide (as large as held sideways), at most the reference shape's 16:9.
    static float UprightScale(glm::vec2 screen);
    void Apply();
};
