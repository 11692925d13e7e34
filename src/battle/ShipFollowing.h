#pragma once
// Makes the player's visible ship follow the flight-control model: it sits on the model and turns
// toward the model's heading with a damped turn, which slows as the two headings converge.
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Transform.h"

class ShipFollowing : public Component {
    NW_COMPONENT(ShipFollowing)
public:
    Handle<Transform> masterFollow;
    float rotationSpeed = 0;  // degrees per second

    void FixedUpdate() override;
    // Half the angle between the two headings at the last step.
    float GetAngle() const { return angle; }

private:
    float angle = 0;
};
