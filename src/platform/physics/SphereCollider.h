#pragma once
// A ball-shaped collider; under a non-uniform scale the largest axis scales the radius.
#include "platform/physics/Collider.h"

class SphereCollider : public Collider {
    NW_COMPONENT(SphereCollider)
public:
    SphereCollider() : Collider(Shape::Sphere) {}
    float radius = 0.5f;
};
