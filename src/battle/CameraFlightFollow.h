#pragma once
// The battle's chase camera: hangs behind and above its target in the target's own axes, swings a
// little with the yaw command, looks at the target with the target's up direction, and shakes
// while the flight control reports its afterburner. The controller's right stick swings it around
// the ship (up to lookYawDegrees to either side, lookPitchDegrees up or down) while it is held, and
// it eases back behind the ship when the stick is let go; what the view faces is what the turrets
// pick, so the look also aims. One per battle scene (`instance`).
#include "battle/PlayerFlightControl.h"
#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/Object.h"

#include <glm/vec2.hpp>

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
    float lookYawDegrees = 120;
    float lookPitchDegrees = 40;
    // How fast the view follows the stick and comes back, per second.
    float lookTightness = 6;
    // Stick travel that counts as resting.
    float lookDeadZone = 0.15f;
    // Aims this far ahead of the target along its nose instead of at the target itself: the ship
    // then sits low in the view and the space it flies into stays clear of its own hull and shield.
    // Eased out as the stick swings the view, which looks past the ship instead.
    float look_ahead = 0;

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    // Where the camera is heading this step, in world space.
    glm::vec3 GoalPosition() const;
    // The look as fractions of its limits (-1..1 each, x to the right, y up), eased.
    glm::vec2 look() const { return look_; }
    // The stick's value with its rest zone taken out and the rest stretched to the full range.
    static glm::vec2 LookInput(glm::vec2 stick, float deadZone);

private:
    // A missing target or control is reported when it goes missing, not on every step.
    LogOnce missing_;
    glm::vec2 look_{0.0f};
};
