#pragma once
// The nearest collider a ray met: where, its surface normal there, how far along the ray, and the
// collider, its rigid body and the transform that stands for the hit object (the rigid body's
// when there is one), through which its tag and layer are reached.
#include <glm/vec3.hpp>

#include "platform/Object.h"

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0;
    Handle<Collider> collider;
    Handle<Rigidbody> rigidbody;
    Handle<Transform> transform;
};
