#include "items/ActiveModule.h"

#include <map>

namespace {
std::map<std::string, ActiveModule::Action>& Registry() {
    static std::map<std::string, ActiveModule::Action> r;
    return r;
}
}  // namespace

void ActiveModule::RegisterAction(const std::string& name, Action fn) {
    Registry()[name] = std::move(fn);
}
bool ActiveModule::HasAction(const std::string& name) {
    return Registry().count(name) > 0;
}

float ActiveModule::Activate() {
    if (action) {
        action(*this);
    } else if (auto it = Registry().find(actionName); it != Registry().end() && it->second) {
        it->second(*this);
    }
    return timeReloading;
}
