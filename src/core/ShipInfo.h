#pragma once
// The saved form of one ship: fitted modules, ownership, level and grade. A ship climbs 20 levels
// per grade and is promoted to the next grade by one further step.
#include <string>
#include <vector>

#include "core/FieldVisitor.h"
#include "core/ItemInfo.h"

struct ShipInfo {
    static constexpr int kLevelsPerGrade = 20;
    static constexpr int kMaxGrade = 1000;

    std::vector<ItemInfo> activeModules;
    std::vector<ItemInfo> passiveModules;
    std::string id;
    bool isOpen = false;
    int level = 1;
    int grade = 1;
    int gradeMax = 5;

    int GetMaxLevel() const { return kLevelsPerGrade * grade; }
    void LevelUp();
    void ResetInfo();

    void Fields(FieldVisitor& v) {
        v.List("activeModules", activeModules);
        v.List("passiveModules", passiveModules);
        v.String("id", id);
        v.Bool("isOpen", isOpen);
        v.Int("level", level, 1, kLevelsPerGrade * kMaxGrade);
        v.Int("grade", grade, 1, kMaxGrade);
        v.Int("gradeMax", gradeMax, 1, kMaxGrade);
    }
    bool operator==(const ShipInfo&) const = default;
};
