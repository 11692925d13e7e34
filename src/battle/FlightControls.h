#pragma once
// What the two flight controls (the touch one and the pointer one) do alike: the input axes they
// read and the banking of the visible model into a turn.
class Input;
class Transform;

namespace FlightControls {
// Sets each flag to whether its axis is configured, logging the ones that are not. A missing axis
// switches its feature off.
void CheckAxes(const Input& input, bool& thrustExists, bool& rollExists);

struct Banking {
    float multiplier = 0;  // degrees of bank per degree of yaw turn
    float clamp = 0;       // the steepest bank, degrees
    float speed = 0;       // how fast the model follows, per second
};
// Leans `model` toward the bank that the body's yaw input asks for this frame.
void Bank(const Transform& body, Transform& model, float yaw, float turnspeed, float dt, const Banking& banking);
}  // namespace FlightControls
