#pragma once
// How every figure list (item window, hangar, inventory) writes a number: by what it counts, not
// as the float it is computed in. A magazine holds whole rounds (the battle drops the fraction),
// chances and resistances are percentages, fire timings keep hundredths, everything else one
// decimal; trailing zeros go.
#include <string>

#include "items/Param.h"

namespace Figure {
enum class Kind { Count, Percent, Seconds, Amount };

Kind Of(Param::StatName stat);
std::string Write(float value, Kind kind);
}  // namespace Figure
