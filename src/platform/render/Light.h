#pragma once
// The scene's directional light: while enabled it lights the world along its object's +Z.
#include <glm/vec3.hpp>

#include "platform/Component.h"

class Light : public Component {
    NW_COMPONENT(Light)
public:
    glm::vec3 color{1.0f, 0.95f, 0.9f};
    float intensity = 1.0f;
    glm::vec3 ambient{0.16f, 0.16f, 0.26f};

    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void Apply();
};
