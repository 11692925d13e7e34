/*
 * Overwrites both flags with what the input setup answers; a missing thrust axis is logged as an
 * error, a missing roll axis only as a warning.
 */
#include "battle/FlightAxes.h"

#include "platform/Input.h"
#include "platform/Log.h"

namespace FlightAxes {

void Check(const Input& input, bool& thrustExists, bool& rollExists) {
    thrustExists = input.AxisExists("Thrust");
    if (!thrustExists)
        Log::Error("(FlightControls) Input axis \"Thrust\" is not set up: throttle and afterburner are off.");
    rollExists = input.AxisExists("Roll");
    if (!rollExists) Log::Warning("(FlightControls) Input axis \"Roll\" is not set up.");
}

}  // namespace FlightAxes
