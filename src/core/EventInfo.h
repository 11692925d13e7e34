#pragma once
// The saved timed-event state: timed chests opened so far, the current missions and when the
// mission sets were last refreshed (date text; empty means never).
#include <string>
#include <vector>

#include "core/ChestInfo.h"
#include "core/FieldVisitor.h"
#include "core/MissionInfo.h"

struct EventInfo {
    std::vector<ChestInfo> chestInfos;
    std::vector<MissionInfo> missionInfos;
    std::string timePlayerIO;

    void Fields(FieldVisitor& v) {
        v.List("chestInfos", chestInfos);
        v.List("missionInfos", missionInfos);
        v.String("timePlayerIO", timePlayerIO);
    }
    bool operator==(const EventInfo&) const = default;
};
