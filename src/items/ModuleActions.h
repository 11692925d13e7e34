#pragma once
// What a module does when it is activated in battle is battle code, which sits above the items:
// each world keeps this table of it (`engine.Service<ModuleActions>()`). The battle scenes wire
// weapon firing (battle/WeaponFiring) and the named effects of active devices.
#include <map>
#include <string>

#include "platform/Hook.h"

class ActiveModule;
class Engine;
class Weapon;

class ModuleActions {
public:
    explicit ModuleActions(Engine&) {}

    using Action = std::function<void(ActiveModule&)>;

    // Fires a burst of the weapon; returns what Module::Activate returns.
    Hook<float(Weapon&)> fireWeapon{"ModuleActions::fireWeapon"};
    // The effects active devices name in content (`actionName`).
    std::map<std::string, Action> actions;

    // The effect named `name`; a name nothing registered logs once.
    void RunAction(const std::string& name, ActiveModule& module);

private:
    std::map<std::string, bool> warned_;
};
