#include "battle/ControlTally.h"

#include "battle/ActiveModelButton.h"

void ControlTally::Count() {
    if (const ModuleButtonsUI* row = buttons.Get()) {
        bool held = false;
        for (const auto& b : row->buttons)
            if (const ActiveModelButton* button = b.Get()) held = held || button->IsActive();
        if (held) ++fire_;
    }
    // A side-step shows as the manoeuvre starting; it runs for a few seconds.
    const PlayerFlightControl* f = flight.Get();
    const bool stepping = f && f->useManeuver;
    if (stepping && !stepping_) ++dodges_;
    stepping_ = stepping;
}
