/*
 * Enabling a collider adds it to the physics world, disabling removes it, and edits are passed on
 * only in between.
 */
#include "platform/physics/Collider.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

Rigidbody* Collider::attachedRigidbody() const {
    // Starts at the collider's own object; an inactive body is passed over, so an active one
    // higher up can still be found.
    for (Transform* t = transform(); t; t = t->GetParent())
        if (auto* r = t->gameObject()->GetComponent<Rigidbody>())
            if (r->isActiveAndEnabled()) return r;
    return nullptr;
}

void Collider::OnEnable() {
    engine().physics().Register(*this);
}
void Collider::OnDisable() {
    engine().physics().Unregister(*this);
}

void Collider::Edited() {
    // Edits made before joining need no report, since Register leaves the entry dirty and it is
    // built from current values.
    if (joined_) engine().physics().ColliderEdited(*this);
}
