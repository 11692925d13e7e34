/*
 * Start must run before Update, which adds startCoord to the target's position; while the target
 * is absent the object stays where it is.
 */
#include "battle/ObjFollowing.h"

#include "platform/Transform.h"

void ObjFollowing::Start() {
    startCoord = transform()->GetPosition();
}

void ObjFollowing::Update() {
    if (Transform* t = target.Get()) transform()->SetPosition(startCoord + t->GetPosition());
}
