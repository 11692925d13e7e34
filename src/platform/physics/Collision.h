#pragma once
// What a collision callback is told about the other party of a contact: its object, collider and
// rigid body, the contact points, and how fast the two bodies close on each other.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/Object.h"

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    glm::vec3 point{0.0f};
    // Points away from the other collider, toward the one receiving the callback.
    glm::vec3 normal{0.0f};
    // Negative while the shapes overlap.
    float separation = 0;
};

struct Collision {
    Handle<GameObject> gameObject;  // the other object (of its collider)
    Handle<Collider> collider;
    Handle<Rigidbody> rigidbody;  // the rigid body the other collider belongs to, if any
    Handle<Transform> transform;  // the other rigid body's transform, else its collider's
    // The receiver's velocity minus the other's, after this step.
    glm::vec3 relativeVelocity{0.0f};
    std::vector<ContactPoint> contacts;
};
