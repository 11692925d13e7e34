/*
 * Chooses a number format from the stat and writes the value in it: Of classifies, Write applies
 * the kind's precision, and Decimals rounds and trims.
 */
#include "items/Figure.h"

#include <cmath>
#include <cstdio>

namespace Figure {
Kind Of(Param::StatName stat) {
    using S = Param::StatName;
    switch (stat) {
        case S::CaseMax:
            return Kind::Count;
        case S::CritRate:
        case S::CritDamage:
        case S::ShieldDef:
        case S::ArmorDef:
        case S::HullDef:
        case S::AllDef:
            return Kind::Percent;
        case S::ReloadPause:
        case S::ActivateRate:
            return Kind::Seconds;
        // A stat not listed above is written as a plain amount, so a new percentage or timing
        // needs its own case.
        default:
            return Kind::Amount;
    }
}

namespace {
std::string Decimals(double v, int places) {
    const double scale = std::pow(10.0, places);
    // Rounding here takes halves away from zero: 12.25 at one place becomes 122.5, then 123, then
    // 12.3.
    v = std::round(v * scale) / scale;
    if (v == 0) v = 0;  // no "-0"
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*f", places, v);
    std::string s = buf;
    // Zeros are trimmed only behind a decimal point; otherwise a count of "100" would shrink to
    // "1".
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s;
}
}  // namespace

std::string Write(float value, Kind kind) {
    const double v = value;
    switch (kind) {
        case Kind::Count:
            // The fraction dropped, as the battle loads the magazine.
            return Decimals(std::floor(v), 0);
        case Kind::Percent:
            return Decimals(v, 1) + "%";
        case Kind::Seconds:
            return Decimals(v, 2);
        case Kind::Amount:
            break;
    }
    return Decimals(v, 1);
}
}  // namespace Figure
