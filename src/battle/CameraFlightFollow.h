#pragma once
// The battle's chase camera: hangs behind and above its target in the target's own axes, swings a
// little with the yaw command, looks at the target with the target's up direction, and shakes
// while the flight control reports its afterburner. One per battle scene (`instance`).
#include "battle/PlayerFlightControl.h"
#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/Object.h"

class CameraFlightFollow : public Component {
    NW_COMPONENT(CameraFlightFollow)
public:
    static CameraFlightFollow* instance;

    Handle<Transform> target;
    Handle<PlayerFlightControl> control;
    float follow_distance = 3;
    float camera_elevation = 3;
    float follow_tightness = 5;
    float rotation_tightness = 10;
    float afterburner_Shake_Amount = 2;
    bool shake_on_afterburn = true;
    float yawMultiplier = 0.005f;

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    // Where the camera is heading this step, in world space.
    glm::vec3 GoalPosition() const;

private:
    // A missing target or control is reported when it goes missing, not on every step.
    LogOnce missing_;
};
