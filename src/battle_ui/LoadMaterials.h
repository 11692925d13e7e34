#pragma once
// Picks the battle's sky at random from a list of starfield skies when the scene starts.
#include <string>
#include <vector>

#include "platform/Component.h"

class LoadMaterials : public Component {
    NW_COMPONENT(LoadMaterials)
public:
    std::vector<std::string> skyboxMat;  // sky preset names

    bool WantsUpdate() const override { return false; }
    void Start() override;
};
