#pragma once
// A box-shaped collider of `size` (full edge lengths) in the object's local frame.
#include "platform/physics/Collider.h"

class BoxCollider : public Collider {
    NW_COMPONENT(BoxCollider)
public:
    BoxCollider() : Collider(Shape::Box) {}
    glm::vec3 size{1.0f};
};
