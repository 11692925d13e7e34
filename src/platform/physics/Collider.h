#pragma once
// The solid (or, as a trigger, only sensing) volume of an object in the physics world. Without a
// rigid body on the object or above it, the collider is static: it stays where its Transform puts
// it. A trigger reports colliders entering it through OnTriggerEnter (to both objects); solid
// colliders report contacts through OnCollisionEnter on the first step and OnCollisionStay on
// each later step of contact. Either needs a rigid body on at least one side. The shape follows
// the object's scale.
#include <glm/vec3.hpp>

#include "platform/Component.h"

class Rigidbody;

class Collider : public Component {
public:
    // Which kind of volume this is, fixed by the concrete class.
    enum class Shape { Sphere, Box, Mesh };
    Shape shape() const { return shape_; }

    bool isTrigger = false;
    // Offset of the shape from the object's origin, in its local frame.
    glm::vec3 center{0.0f};

    // The rigid body this collider moves with: on its own object or the nearest ancestor's.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Collider(Shape s) : shape_(s) {}

private:
    Shape shape_;
};
