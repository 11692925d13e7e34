#pragma once
// One stat row of an item window: the stat's name and its value (with the next level's in green).
#include <string>

#include "platform/Component.h"
#include "platform/ui/Text.h"

class InfoModuleParametrUI : public Component {
    NW_COMPONENT(InfoModuleParametrUI)
public:
    Handle<Text> nameParametr, value;

    bool WantsUpdate() const override { return false; }
    void SetParametr(const std::string& nameParam, const std::string& valueParam);
};
