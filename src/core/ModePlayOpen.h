#pragma once
// A campaign mode to unlock, and the stage to raise it to, when a run or star is won. The
// reference to the mode's definition is configuration only: saves keep the id.
#include <string>

#include "core/FieldVisitor.h"
#include "core/ModePlayInfo.h"
#include "platform/Component.h"

struct ModePlayOpen {
    std::string idNextOpenMode;
    // The mode definition component (set by content); not restored from a file.
    Handle<Component> modePlay;
    ModePlayInfo::ModeStage modeStageOpen = ModePlayInfo::ModeStage::Invis;

    void Fields(FieldVisitor& v) {
        v.String("idNextOpenMode", idNextOpenMode);
        v.ObjectReference("modePlay");
        v.Enum("modeStageOpen", modeStageOpen, ModePlayInfo::ModeStage::Invis, ModePlayInfo::ModeStage::CompliteHard);
    }
    bool operator==(const ModePlayOpen& o) const {
        return idNextOpenMode == o.idNextOpenMode && modePlay == o.modePlay && modeStageOpen == o.modeStageOpen;
    }
};
