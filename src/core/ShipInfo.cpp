/*
 * Advances or resets ship progress.
 */
#include "core/ShipInfo.h"

void ShipInfo::LevelUp() {
    if (level < GetMaxLevel()) {
        ++level;
    } else if (grade < gradeMax) {
        // Level stays, say 20; the cap rises to 40.
        ++grade;
    }
}

// Keeps id and gradeMax.
void ShipInfo::ResetInfo() {
    isOpen = false;
    level = 1;
    grade = 1;
    activeModules = {};
    passiveModules = {};
}
