#pragma once
// A free-look camera for mouse use: while the secondary button is held the mouse turns it (the
// vertical angle stops short of straight up and down); holding U lifts it high above the scene.
#include "platform/Component.h"

class LookCamera : public Component {
    NW_COMPONENT(LookCamera)
public:
    float speedNormal = 10;  // kept for scene configuration; the camera does not move by keys
    float speedFast = 50;
    float mouseSensitivityX = 5;
    float mouseSensitivityY = 5;

    void Start() override;
    void Update() override;
    float RotY() const { return rotY; }

private:
    float rotY = 0;
};
