#pragma once
// What the pilot did with the controls, counted the same way whoever flies (a person or the
// bot): frames in which a module button was held, and side-steps begun. The fight summaries
// report these, so a hand-flown fight shows its own fire and dodges.
#include "battle/ModuleButtonsUI.h"
#include "battle/PlayerFlightControl.h"
#include "platform/Object.h"

class ControlTally {
public:
    Handle<ModuleButtonsUI> buttons;
    Handle<PlayerFlightControl> flight;

    // Called once a frame while the fight runs.
    void Count();
    int fire() const { return fire_; }
    int dodges() const { return dodges_; }

private:
    int fire_ = 0, dodges_ = 0;
    bool stepping_ = false;
};
