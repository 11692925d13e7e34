/*
 * Probes the configured input axes and leans the visible ship model into turns; it keeps no state,
 * so the lean builds up in the model's own rotation.
 */
#include "battle/FlightControls.h"

#include <algorithm>

#include "battle/FlightMath.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Transform.h"

namespace FlightControls {

void CheckAxes(const Input& input, bool& thrustExists, bool& rollExists) {
    thrustExists = input.AxisExists("Thrust");
    if (!thrustExists)
        Log::Error("(FlightControls) Input axis \"Thrust\" is not set up: throttle and afterburner are off.");
    rollExists = input.AxisExists("Roll");
    if (!rollExists) Log::Warning("(FlightControls) Input axis \"Roll\" is not set up.");
}

void Bank(const Transform& body, Transform& model, float yaw, float turnspeed, float dt, const Banking& banking) {
    glm::vec3 e = body.GetEulerAngles();
    // Needs a clamp of zero or more. Yaw 1 at turnspeed 60, dt 0.02 and multiplier 10 takes a
    // level body to -12 degrees.
    e.z = std::clamp(e.z - yaw * turnspeed * dt * banking.multiplier, -banking.clamp, banking.clamp);
    model.SetRotation(FlightMath::Slerp(model.GetRotation(), EulerToQuat(e), banking.speed * dt));
}

}  // namespace FlightControls
