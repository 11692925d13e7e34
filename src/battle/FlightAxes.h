#pragma once
// The input axes both flight controls read. A missing axis switches its feature off and is
// logged once, when the control starts.
class Input;

namespace FlightAxes {
// Sets each flag to whether its axis is configured, logging the ones that are not.
void Check(const Input& input, bool& thrustExists, bool& rollExists);
}  // namespace FlightAxes
