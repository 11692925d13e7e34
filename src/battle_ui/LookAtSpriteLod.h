#pragma once
// A flat picture far out in the battle's scenery (a distant star, a glow): it takes a random
// picture and a random tilt, then keeps turning its face to the camera ten times a second, which is
// all a sprite that far away needs.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/Component.h"

class LookAtSpriteLod : public Component {
    NW_COMPONENT(LookAtSpriteLod)
public:
    std::vector<std::string> randSprites;  // sprite paths to pick from

    bool WantsUpdate() const override { return false; }
    void Start() override;

    const glm::vec3& VectorRandom() const { return vectorRandom; }

private:
    Routine FaceProcess();
    glm::vec3 vectorRandom{0, 1, 0};
};
