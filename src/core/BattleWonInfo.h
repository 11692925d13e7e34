#pragma once
// A won map battle as the run keeps it from the moment the last enemy falls: which star it was
// fought for and the loot meant for the hold that has not reached it yet. A program closed
// during the reward window or the tray so keeps the win: the next map completes the star (and
// clears `isWin`), and offers the loot again. The run's last battle has no star: its record leads
// the next map straight on to the loot and the finish window.
#include <vector>

#include "core/FieldVisitor.h"
#include "core/ItemInfo.h"

struct BattleWonInfo {
    int id = 0;
    int idCell = 0;
    // Still to be applied to the map's star.
    bool isWin = false;
    std::vector<ItemInfo> loot;
    // The boss: the run is won and waits only for its loot and its payout.
    bool isFinishBattle = false;

    void Fields(FieldVisitor& v) {
        v.Int("id", id, 0, SaveLimits::kMaxId);
        v.Int("idCell", idCell, 0, SaveLimits::kMaxId);
        v.Bool("isWin", isWin);
        v.List("loot", loot);
        v.Bool("isFinishBattle", isFinishBattle);
    }
    bool operator==(const BattleWonInfo&) const = default;
};
