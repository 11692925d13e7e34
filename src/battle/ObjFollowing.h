#pragma once
// Keeps an object at a fixed offset from a target: the object's own position when it first ran
// becomes the offset added to the target's position every frame.
#include <glm/vec3.hpp>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Transform.h"

class ObjFollowing : public Component {
    NW_COMPONENT(ObjFollowing)
public:
    Handle<Transform> target;
    glm::vec3 startCoord{0.0f};

    void Start() override;
    void Update() override;
};
