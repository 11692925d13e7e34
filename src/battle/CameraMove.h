#pragma once
// A camera that trails a target: each frame it closes part of the gap (measured in its own axes)
// and takes the target's orientation.
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/Transform.h"

class CameraMove : public Component {
    NW_COMPONENT(CameraMove)
public:
    Handle<Transform> target;
    float speed = 1;

    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    Routine MoveProcess();
};
