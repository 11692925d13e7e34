/*
 * Sorts each push into pending sums, rates per second or instant changes, that wait for the
 * physics step. Velocity itself is not touched here, so GetSpeed does not show a push straight
 * after it is added.
 */
#include "platform/physics/Rigidbody.h"

#include <glm/geometric.hpp>

#include "platform/Engine.h"
#include "platform/Transform.h"
#include "platform/physics/Physics.h"

float Rigidbody::GetSpeed() const {
    return glm::length(velocity_);
}

// With mass 2, a force of 10 adds 5 to the pending rate. At zero or negative mass Force and
// Impulse add nothing, while the other two modes still act.
void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    const float invMass = mass > 0 ? 1.0f / mass : 0.0f;
    switch (mode) {
        case ForceMode::Force:
            accel_ += force * invMass;
            break;
        case ForceMode::Acceleration:
            accel_ += force;
            break;
        case ForceMode::Impulse:
            deltaV_ += force * invMass;
            break;
        case ForceMode::VelocityChange:
            deltaV_ += force;
            break;
    }
}

// The direction is turned to world axes now, so turning the object later does not redirect a
// pending push.
void Rigidbody::AddRelativeForce(const glm::vec3& localForce, ForceMode mode) {
    AddForce(transform()->TransformDirection(localForce), mode);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
        case ForceMode::Acceleration:
            angularAccel_ += torque;
            break;
        case ForceMode::Impulse:
        case ForceMode::VelocityChange:
            deltaW_ += torque;
            break;
    }
}

void Rigidbody::AddRelativeTorque(const glm::vec3& localTorque, ForceMode mode) {
    AddTorque(transform()->TransformDirection(localTorque), mode);
}

void Rigidbody::OnEnable() {
    engine().physics().Register(*this);
}
void Rigidbody::OnDisable() {
    engine().physics().Unregister(*this);
}
