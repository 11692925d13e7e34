/*
 * Holds the fixed list of quality levels, built on first use, and switches the one in force.
 */
#include "platform/render/QualitySettings.h"

#include <algorithm>

const std::vector<QualityLevel>& QualitySettings::Levels() {
    static const std::vector<QualityLevel> levels = {
        {"Low", 0.6f, 0, 150, false, false, 1},
        {"Medium", 0.8f, 0, 400, true, false, 2},
        {"High", 1.0f, 2, 800, true, true, 3},
        {"Ultra", 1.0f, 4, 1500, true, true, 3},
    };
    return levels;
}

std::vector<std::string> QualitySettings::Names() {
    std::vector<std::string> out;
    for (const QualityLevel& l : Levels()) out.push_back(l.name);
    return out;
}

void QualitySettings::SetQualityLevel(int index, bool) {
    // An index of -1 selects Low and 9 selects Ultra. The revision rises even when the level stays
    // the same.
    current_ = std::clamp(index, 0, Count() - 1);
    ++revision_;
}
