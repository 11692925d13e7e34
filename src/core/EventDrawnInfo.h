#pragma once
// The outcomes an open event star drew when its window opened, one per answer, and the answer
// taken if its result is on screen. Kept with the run until the star is completed, so a program
// closed over the window opens it again on the same outcomes (and on the result the player saw)
// instead of drawing new ones.
#include <vector>

#include "core/FieldVisitor.h"

struct EventDrawnInfo {
    // The star's template index and cell.
    int id = 0;
    int idCell = 0;
    // Per answer of the template, in order: the drawn outcome's index, -1 when none was drawn (the
    // answer was not offered, or has no outcomes).
    std::vector<int> outcomes;
    // The answer whose result text is shown, -1 before an answer is taken.
    int answar = -1;

    void Fields(FieldVisitor& v) {
        v.Int("id", id, 0, SaveLimits::kMaxId);
        v.Int("idCell", idCell, 0, SaveLimits::kMaxId);
        v.IntList("outcomes", outcomes, -1, SaveLimits::kMaxId);
        v.Int("answar", answar, -1, SaveLimits::kMaxId);
    }
    bool operator==(const EventDrawnInfo&) const = default;
};
