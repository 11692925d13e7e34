#pragma once
// Escape on a desktop and the back key of a phone on the home screen: they close an open message
// window, and otherwise ask to quit the game through the scene switcher (which asks in the message
// window before it quits).
#include "platform/Component.h"

class BackKeyQuit : public Component {
    NW_COMPONENT(BackKeyQuit)
public:
    void Update() override;
};
