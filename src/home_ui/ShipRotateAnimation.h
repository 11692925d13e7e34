#pragma once
// A slow rocking roll for a ship on show: the roll rate swings between `rotatePower` and
// -`rotatePower` degrees per second, each swing eased in over 4 s.
#include "platform/Component.h"
#include "platform/Routine.h"

class ShipRotateAnimation : public Component {
    NW_COMPONENT(ShipRotateAnimation)
public:
    // Degrees per second about the ship's own z axis, animated by the routine.
    float rotateAngle = 0;
    // The peak rate.
    float rotatePower = 6;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine Rocking();
};
