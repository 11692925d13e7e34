#pragma once
// An active device: each activation invokes its configured effect and returns the cooldown that
// its battle button waits. Effects are named in content and registered per world by the battle
// code in ModuleActions.
#include <functional>
#include <string>

#include "items/Module.h"

class ActiveModule : public Module {
    NW_COMPONENT(ActiveModule)
public:
    using Action = std::function<void(ActiveModule&)>;

    ActiveModule() { typeModule = TypeModules::Active; }

    // Name of the effect in the world's ModuleActions; content names it, the battle code defines it.
    std::string actionName;
    // A direct effect set by code; runs instead of the registered one when present.
    Action action;

    void Fields(FieldVisitor& v) override {
        Module::Fields(v);
        v.String("actionName", actionName);
    }
    float Activate() override;
};
