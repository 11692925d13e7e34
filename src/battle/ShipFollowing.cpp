#include "battle/ShipFollowing.h"

#include "battle/FlightMath.h"
#include "platform/Engine.h"

void ShipFollowing::FixedUpdate() {
    Transform* master = masterFollow.Get();
    if (!master) return;
    Transform* own = transform();
    own->SetPosition(master->GetPosition());
    angle = FlightMath::Angle(own->Forward(), master->Forward()) * 0.5f;
    float step = rotationSpeed * engine().time.deltaTime;
    // Below a 90-degree difference the turn eases off so the ship settles without overshoot.
    if (angle < 45.0f) step *= angle / 45.0f;
    own->SetRotation(FlightMath::RotateTowards(own->GetRotation(), master->GetRotation(), step));
}
