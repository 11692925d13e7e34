/*
 * Turns both contact callbacks into the same Hit, so a contact that lasts is treated again on each
 * stay callback exactly like the first touch.
 */
#include "battle/ShipCollision.h"

#include "battle/HpSystem.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/physics/Collision.h"

void ShipCollision::Start() {
    Log::Debug("START WORK");
}

void ShipCollision::OnCollisionEnter(const Collision& collision) {
    Log::Debug("COLLISION");
    Hit(collision);
}

void ShipCollision::OnCollisionStay(const Collision& collision) {
    Log::Debug("COLLISION STAY");
    Hit(collision);
}

void ShipCollision::Hit(const Collision& collision) {
    Rigidbody* body = target.Get();
    // Without a body nothing happens at all, damage included.
    if (!body) return;
    // The push grows with the distance between the two origins, as the original tuning expects.
    if (GameObject* other = collision.gameObject.Get())
        body->AddForce((transform()->GetPosition() - other->transform()->GetPosition()) * force);
    // Speed has to be read before the body is stopped below; with force 100 and speed 20 the
    // damage is 100 / 50 * 20 * 0.25 = 10.
    if (HpSystem* ship = playerShip.Get())
        ship->Damage(force / 50 * body->GetSpeed() * 0.25f, Weapon::DamageType::Kinetick, true);
    body->SetVelocity(glm::vec3(0.0f));
}
