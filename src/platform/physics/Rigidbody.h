#pragma once
// A simulated body: the physics world moves its object by its velocity and angular velocity and
// pushes it out of other solid colliders. Forces and torques added during a step act at the next
// physics step; torque acts as angular acceleration (the body's shape and mass do not resist
// turning). Drag slows the body by a fraction `drag` × step per step, as angularDrag does its
// turning. A kinematic body is not simulated: it follows its Transform and only pushes others.
// Its collider is the collider on the same object; colliders on child objects move with their
// Transforms and report their contacts to this body's object as well.
#include <glm/vec3.hpp>

#include "platform/Component.h"

class Rigidbody : public Component {
    NW_COMPONENT(Rigidbody)
public:
    enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

    Rigidbody() = default;
    // A copy keeps the configuration but starts at rest.
    Rigidbody(const Rigidbody& o)
        : Component(o),
          mass(o.mass),
          drag(o.drag),
          angularDrag(o.angularDrag),
          isKinematic(o.isKinematic),
          freezeRotation(o.freezeRotation) {}

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool isKinematic = false;
    // Contacts do not turn the body (its own angular velocity still does).
    bool freezeRotation = false;

    // World units per second.
    glm::vec3 GetVelocity() const { return velocity_; }
    void SetVelocity(const glm::vec3& v) { velocity_ = v; }
    // Radians per second about world axes.
    glm::vec3 GetAngularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(const glm::vec3& w) { angularVelocity_ = w; }
    float GetSpeed() const;

    // Force: mass-scaled, over the step. Acceleration: over the step. Impulse: mass-scaled, at
    // once. VelocityChange: at once.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const glm::vec3& localForce, ForceMode mode = ForceMode::Force);
    // Torque in world axes, taken as angular acceleration (Force and Acceleration: radians per
    // second squared over the step; Impulse and VelocityChange: radians per second at once).
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const glm::vec3& localTorque, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    glm::vec3 velocity_{0.0f}, angularVelocity_{0.0f};
    // Pending until the next step: rates (per second) and instant changes.
    glm::vec3 accel_{0.0f}, deltaV_{0.0f}, angularAccel_{0.0f}, deltaW_{0.0f};
};
