#pragma once
// The player's collision volume: on touching anything it pushes the player's body away from the
// obstacle, damages the player's ship by how fast it was going, and stops the body.
#include "platform/Component.h"
#include "platform/physics/Rigidbody.h"

class HpSystem;

class ShipCollision : public Component {
    NW_COMPONENT(ShipCollision)
public:
    Handle<Rigidbody> target;
    float force = 0;
    // The player's ship that takes the damage; the flight control sets it (its playerShip).
    Handle<HpSystem> playerShip;

    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;

private:
    void Hit(const Collision& collision);
};
