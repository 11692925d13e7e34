#pragma once
#include <functional>
// Escape on a desktop and the back key of a phone on the home screen: they close an open message
// window, and otherwise ask to quit the game through the scene switcher (which asks in the message
// window before it quits).
#include "platform/Component.h"

class BackKeyQuit : public Component {
    NW_COMPONENT(BackKeyQuit)
public:
    // Steps back inside the scene first (closes a window, returns to the main screen); true when
    // it did, so the key asks to quit only where there is nothing to go back from. Optional.
    std::function<bool()> backFirst;

    void Update() override;
};
