#pragma once
// The first thing the game does: load every saved state through Manager, switch multi-touch
// off, then either ask a new player for a name or go straight to the home scene.
#include "platform/Component.h"

class Preload : public Component {
    NW_COMPONENT(Preload)
public:
    // The `ui` object of the name-entry panel; hidden until a player without a name needs it.
    Handle<GameObject> inputNamePlayerUi;

    void Start() override;
    bool WantsUpdate() const override { return false; }
};
