#pragma once
// A ball-shaped collider; under a non-uniform scale the largest axis scales the radius.
#include "platform/physics/Collider.h"

class SphereCollider : public Collider {
    NW_COMPONENT(SphereCollider)
public:
    SphereCollider() : Collider(Shape::Sphere) {}
    float GetRadius() const { return radius_; }
    void SetRadius(float value) {
        radius_ = value;
        Edited();
    }

private:
    float radius_ = 0.5f;
};
