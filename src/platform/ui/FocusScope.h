#pragma once
// A window's keyboard and controller scope: the control that holds the focus as the window opens
// (its OK, Take or Continue), so that Enter or the pad's A accepts at once and the arrows move on
// from there instead of from the top card. It sits on the window's root, the object the focus
// ring navigates as one layer; a default that is hidden or unusable leaves the layer to the
// player's first key, as a screen without one.
#include "platform/Component.h"
#include "platform/GameObject.h"

class FocusScope : public Component {
    NW_COMPONENT(FocusScope)
public:
    Handle<GameObject> defaultControl;
    // How often the window has opened: one opened again while still shown (its content replaced)
    // starts afresh on its default too, as one that closed first.
    int openings = 0;

    bool WantsUpdate() const override { return false; }

    // Makes `control` the default of the window whose root is `window`; either missing does nothing.
    static void SetDefault(GameObject* window, GameObject* control);
    // Counts an opening of the window rooted at `window`, when it has a scope.
    static void Opened(GameObject* window);
    // The default control of the window rooted at `window`, or none.
    static GameObject* DefaultOf(const GameObject* window);
};
