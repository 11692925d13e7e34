/*
 * Runs an active module's effect: Activate prefers a directly set action, otherwise has RunAction
 * look the name up, and returns the cooldown even when no effect ran.
 */
#include "items/ActiveModule.h"

#include "items/ModuleActions.h"
#include "platform/Engine.h"

void ModuleActions::RunAction(const std::string& name, ActiveModule& module) {
    auto it = actions.find(name);
    if (it != actions.end() && it->second) {
        it->second(module);
        return;
    }
    // Each missing name is logged once, not on every activation.
    if (!warned_[name]) {
        warned_[name] = true;
        Log::Warning("no effect registered for active module action '" + name + "'");
    }
}

float ActiveModule::Activate() {
    if (action) action(*this);
    else if (!actionName.empty()) engine().Service<ModuleActions>().RunAction(actionName, *this);
    return timeReloading;
}
