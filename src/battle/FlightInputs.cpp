/*
 * Turns raw controller and keyboard state into steering, throttle, side-step and module slot
 * choices. Each call works from its arguments and fixed tables alone, so nothing carries over
 * between frames.
 */
#include "battle/FlightInputs.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/Input.h"

namespace FlightInputs {
namespace {
// Indexed by slot, in step with the key table below.
constexpr PadButton kModuleButtons[kModuleSlots] = {
    PadButton::A, PadButton::B, PadButton::X, PadButton::Y, PadButton::LeftShoulder, PadButton::RightShoulder};
constexpr const char* kModuleKeys[kModuleSlots] = {"1", "2", "3", "4", "5", "6"};

// Rescaled so output starts from 0 at the dead zone's edge instead of jumping: 0.525 gives 0.475 /
// 0.95 = 0.5.
float Trigger(float v) {
    return v <= kTriggerDeadZone ? 0.0f : (v - kTriggerDeadZone) / (1.0f - kTriggerDeadZone);
}
}  // namespace

glm::vec2 PadStick(const Gamepad& pad) {
    if (!pad.connected()) return glm::vec2(0.0f);
    glm::vec2 v(pad.GetAxis(PadAxis::LeftX), pad.GetAxis(PadAxis::LeftY));
    const float len = glm::length(v);
    // Also keeps a centred stick from dividing by a zero length below.
    if (len <= kStickDeadZone) return glm::vec2(0.0f);
    // Radial, so a diagonal keeps its direction; a corner of a square stick reads no more than 1.
    const float scaled = std::min(1.0f, (len - kStickDeadZone) / (1.0f - kStickDeadZone));
    return v / len * scaled;
}

glm::vec2 KeyStick(const Input& input) {
    glm::vec2 v(0.0f);
    if (input.GetKey("Right")) v.x += 1;
    if (input.GetKey("Left")) v.x -= 1;
    if (input.GetKey("Up")) v.y += 1;
    if (input.GetKey("Down")) v.y -= 1;
    const float len = glm::length(v);
    // Up and Right together give (1, 1), shortened to about (0.71, 0.71); opposite keys cancel.
    return len > 1 ? v / len : v;
}

glm::vec2 Steer(const Input& input) {
    const glm::vec2 pad = PadStick(input.gamepad()), keys = KeyStick(input);
    // A tie goes to the controller.
    return glm::length(keys) > glm::length(pad) ? keys : pad;
}

float PadThrottle(const Gamepad& pad) {
    if (!pad.connected()) return 0.0f;
    // Both triggers pulled equally cancel out.
    return Trigger(pad.GetAxis(PadAxis::TriggerRight)) - Trigger(pad.GetAxis(PadAxis::TriggerLeft));
}

std::optional<PadButton> ModuleButton(int slot) {
    if (slot < 0 || slot >= kModuleSlots) return std::nullopt;
    return kModuleButtons[slot];
}

const char* ModuleKey(int slot) {
    return slot < 0 || slot >= kModuleSlots ? nullptr : kModuleKeys[slot];
}

int PadSideStep(const Gamepad& pad) {
    const bool left = pad.GetButtonDown(PadButton::DpadLeft), right = pad.GetButtonDown(PadButton::DpadRight);
    // Both directions pressed in the same frame give no side-step.
    return left == right ? 0 : left ? -1 : 1;
}
}  // namespace FlightInputs
