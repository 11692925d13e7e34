#pragma once
// A box-shaped collider of a size (full edge lengths) in the object's local frame.
#include <glm/vec3.hpp>

#include "platform/physics/Collider.h"

class BoxCollider : public Collider {
    NW_COMPONENT(BoxCollider)
public:
    BoxCollider() : Collider(Shape::Box) {}
    const glm::vec3& GetSize() const { return size_; }
    void SetSize(const glm::vec3& value) {
        size_ = value;
        Edited();
    }

private:
    glm::vec3 size_{1.0f};
};
