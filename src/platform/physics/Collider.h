#pragma once
// The solid (or, as a trigger, only sensing) volume of an object in the physics world. Without a
// rigid body on the object or above it, the collider is static: it stays where its Transform puts
// it. A trigger reports solid colliders entering it through OnTriggerEnter (to both objects; two
// triggers never meet); solid colliders report contacts through OnCollisionEnter on the first
// step and OnCollisionStay on each later step of contact. Either needs a rigid body on at least one side. The shape
// follows the object's scale.
//
// The configuration is edited through setters: the physics world looks at a static collider only
// when it was edited or its Transform moved (a field of rocks costs nothing while it lies still),
// and an edit takes effect at the next physics step.
#include <glm/vec3.hpp>

#include "platform/Component.h"

class Rigidbody;

class Collider : public Component {
public:
    // Which kind of volume this is, fixed by the concrete class.
    enum class Shape { Sphere, Box, Mesh };
    Shape shape() const { return shape_; }

    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool value) {
        isTrigger_ = value;
        Edited();
    }
    // Offset of the shape from the object's origin, in its local frame.
    const glm::vec3& GetCenter() const { return center_; }
    void SetCenter(const glm::vec3& value) {
        center_ = value;
        Edited();
    }

    // The rigid body this collider moves with: on its own object or the nearest ancestor's.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

    // Tells the physics world, if the collider is in it, that its shape, kind or layer may have
    // changed (the setters and GameObject::SetLayer call it).
    void Edited();

protected:
    explicit Collider(Shape s) : shape_(s) {}
    // A copy is not in any physics world until it is enabled.
    Collider(const Collider& o) : Component(o), shape_(o.shape_), isTrigger_(o.isTrigger_), center_(o.center_) {}

private:
    friend class Physics;
    Shape shape_;
    bool isTrigger_ = false;
    glm::vec3 center_{0.0f};
    bool joined_ = false;  // registered with the physics world (set and cleared by it)
};
