#pragma once
// The saved state of one campaign mode: how far it is unlocked and completed. ModeStage lives
// here because the record owns the stored value; the mode component refers to it.
#include <string>

#include "core/FieldVisitor.h"

struct ModePlayInfo {
    enum class ModeStage {
        Invis = 0,
        Close = 1,
        OpenEazy = 2,
        CompliteEasy = 3,
        OpenMedium = 4,
        CompliteMedium = 5,
        OpenHard = 6,
        CompliteHard = 7,
    };

    std::string id;
    ModeStage modeStage = ModeStage::Invis;

    void Fields(FieldVisitor& v) {
        v.String("id", id);
        v.Enum("modeStage", modeStage, ModeStage::Invis, ModeStage::CompliteHard);
    }
    bool operator==(const ModePlayInfo&) const = default;
};
