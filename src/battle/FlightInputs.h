#pragma once
// The keyboard and game-controller side of flying a battle, beside the touch controls: what each
// key and controller part asks of the flight control and the module buttons.
//   left stick / arrow keys   steer (as the on-screen stick)
//   right trigger / left one  raise / lower the throttle (as W / S)
//   A, B, X, Y, LB, RB        hold module button 1 to 6 (keys 1 to 6; F holds all)
//   d-pad left / right        side-step (keys A / D)
//   Start                     pause; Back (or F1) shows the controls
#include <optional>

#include <glm/vec2.hpp>

#include "platform/Gamepad.h"

class Input;

namespace FlightInputs {
// Stick travel below this reads as rest: a worn stick never creeps the ship round.
constexpr float kStickDeadZone = 0.15f;
constexpr float kTriggerDeadZone = 0.05f;
constexpr int kModuleSlots = 6;

// The left stick as the on-screen stick reads (x right, y up, length at most 1), the dead zone
// cut out and the rest of the travel stretched over the whole range. Zero with no controller.
glm::vec2 PadStick(const Gamepad& pad);
// The arrow keys as a stick.
glm::vec2 KeyStick(const Input& input);
// The steering the keyboard and the controller ask for together: the longer of the two.
glm::vec2 Steer(const Input& input);
// The throttle's rate of change in [-1, 1]: right trigger up, left trigger down.
float PadThrottle(const Gamepad& pad);
// The controller button and the key that hold module button `slot` (0-based), if any.
std::optional<PadButton> ModuleButton(int slot);
const char* ModuleKey(int slot);
// A side-step asked for this frame by the controller: -1 left, 1 right, 0 none.
int PadSideStep(const Gamepad& pad);
}  // namespace FlightInputs
