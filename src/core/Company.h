#pragma once
// The saved campaign: one record per campaign mode.
#include <vector>

#include "core/FieldVisitor.h"
#include "core/ModePlayInfo.h"

struct Company {
    std::vector<ModePlayInfo> modePlays;

    void Fields(FieldVisitor& v) { v.List("modePlays", modePlays); }
    bool operator==(const Company&) const = default;
};
