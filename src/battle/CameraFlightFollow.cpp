/*
 * Trails the ship by easing the camera toward a goal behind it and turning it toward a point ahead
 * of it. Each FixedUpdate filters the right stick through LookInput, eases look_ toward the
 * result, and lets GoalPosition swing the chase offset by it. Without a target or a flight control
 * the step logs an error and leaves the camera where it is.
 */
#include "battle/CameraFlightFollow.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "battle/BattleLinks.h"
#include "battle/FlightMath.h"
#include "battle/PlayerFlightControl.h"
#include "platform/Engine.h"
#include "platform/Gamepad.h"
#include "platform/Input.h"
#include "platform/Log.h"

CameraFlightFollow* CameraFlightFollow::instance = nullptr;

void CameraFlightFollow::Awake() {
    BattleLinks::Join(BattleLinks::Of(engine()).camera, instance, this);
}

void CameraFlightFollow::OnDestroy() {
    BattleLinks::Leave(BattleLinks::Of(engine()).camera, instance, this);
}

glm::vec3 CameraFlightFollow::GoalPosition() const {
    const Transform* t = target.Get();
    const PlayerFlightControl* c = control.Get();
    // With nothing to follow, the goal is the camera's own place, so easing toward it moves
    // nothing.
    if (!t || !c) return transform()->GetPosition();
    glm::vec3 offset(yawMultiplier * c->yaw, camera_elevation, -follow_distance);
    // Untouched, the chase offset stays exactly as it was (replays depend on it).
    if (look_.x != 0 || look_.y != 0) {
        const glm::quat swing = glm::angleAxis(glm::radians(look_.x * lookYawDegrees), glm::vec3(0, 1, 0)) *
                                glm::angleAxis(glm::radians(-look_.y * lookPitchDegrees), glm::vec3(1, 0, 0));
        // Behind the ship and swung by the stick: pushed right the camera moves to the ship's left
        // and looks right past it; pushed up it drops and looks up.
        offset = swing * offset;
    }
    return t->TransformPoint(offset);
}

glm::vec2 CameraFlightFollow::LookInput(glm::vec2 stick, float deadZone) {
    const float length = glm::length(stick);
    if (length <= deadZone || deadZone >= 1) return glm::vec2(0.0f);
    // Rescales the range beyond the dead zone to start at zero, so the view does not jump at its
    // edge. With a dead zone of 0.2, a stick at 0.6 gives (0.6 - 0.2) / 0.8 = 0.5 in the same
    // direction.
    const float stretched = std::min(1.0f, (length - deadZone) / (1 - deadZone));
    return stick * (stretched / length);
}

void CameraFlightFollow::FixedUpdate() {
    Transform* t = target.Get();
    if (!t) {
        missing_.Error("target", "(Flight Controls) Camera target is null!");
        return;
    }
    missing_.Clear("target");
    PlayerFlightControl* c = control.Get();
    if (!c) {
        missing_.Error("control", "(Flight Controls) Flight controller is null on camera!");
        return;
    }
    missing_.Clear("control");
    Engine& e = engine();
    const float dt = e.time.deltaTime;
    const Gamepad& pad = e.input->gamepad();
    const glm::vec2 want = LookInput({pad.GetAxis(PadAxis::RightX), pad.GetAxis(PadAxis::RightY)}, lookDeadZone);
    if (want != look_) {
        look_ += (want - look_) * std::min(1.0f, dt * lookTightness);
        // Close enough is home: the view settles exactly behind the ship again.
        if (glm::length(want - look_) < 1e-3f) look_ = want;
    }
    Transform* own = transform();
    const glm::vec3 goal = GoalPosition();
    glm::vec3 aim = t->GetPosition();
    if (look_ahead != 0) {
        // Looking aside draws the aim back to the ship: a look_ahead of 10 shrinks to 7.5 at a
        // swing of 0.25 and to 0 at full swing.
        const float swung = std::max(std::abs(look_.x), std::abs(look_.y));
        aim += t->Forward() * (look_ahead * std::max(0.0f, 1 - swung));
    }
    // Taken before the move below, so the turn is based on the position the camera had at the
    // start of the step.
    glm::vec3 look = aim - own->GetPosition();
    own->SetPosition(FlightMath::Lerp(own->GetPosition(), goal, dt * follow_tightness));
    if (c->afterburner_Active && shake_on_afterburn) {
        for (int i = 0; i < 3; ++i) look[i] += e.random.Range(-afterburner_Shake_Amount, afterburner_Shake_Amount);
    }
    own->SetRotation(FlightMath::Slerp(own->GetRotation(), LookRotation(look, t->Up()), dt * rotation_tightness));
}
