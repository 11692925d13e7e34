#pragma once
// The saved dungeon run in progress: modes it unlocks, the hold, the generated map, a copy of the
// ship flown, hull and armour left, the run's statistics and the map shop's goods.
#include <optional>
#include <string>
#include <vector>

#include "core/BattleWonInfo.h"
#include "core/EventDrawnInfo.h"
#include "core/FieldVisitor.h"
#include "core/ItemInfo.h"
#include "core/ModePlayOpen.h"
#include "core/ShipInfo.h"
#include "core/ShopOfferInfo.h"
#include "core/StarInfo.h"

struct DangeInfo {
    std::vector<ModePlayOpen> modePlayOpens;
    std::vector<ItemInfo> holdSlots;
    // The hold cell each entry of holdSlots was left in, by index (-1: none kept). Older runs have
    // none: their items fill the first free cells in order.
    std::vector<int> holdCells;
    std::vector<StarInfo> infoStars;
    std::optional<ShipInfo> currentShip;
    std::string idStructure;
    std::string dateBegin;
    float procHpShip = 1;
    float procArmorShip = 1;
    int countEnemyDestroy = 0;
    int damagePlayer = 0;
    int getExp = 0;
    int levelEnemy = 0;
    bool isCreating = false;
    // The map shop's goods once the shop has appeared on the map; empty before and in older runs.
    std::vector<ShopOfferInfo> shopOffers;
    // The last won map battle until the map has completed its star and its loot is in the hold;
    // absent in older runs.
    std::optional<BattleWonInfo> battleWon;
    // The outcomes the open event drew when its window opened, until its star is completed;
    // absent in older runs.
    std::optional<EventDrawnInfo> eventDrawn;

    DangeInfo() = default;
    // A new run: a copy of `shipInfo` (given a copy of the standard module when it has no active
    // module), begun at `dateBegin` (date text).
    DangeInfo(const ShipInfo& shipInfo, std::string idStructure, int levelEnemy,
              std::vector<ModePlayOpen> modePlayOpens, std::string dateBegin, const ItemInfo& standardModule);

    // Counts of the map's stars by status (and kind).
    int GetCompliteStars() const;
    // The completed stars as the next map will count them: a saved win still waiting for its open
    // star counts already (screens outside the map show this figure).
    int GetCompliteStarsWithWaitingWin() const;
    int GetOpenStars() const;
    int GetCompliteBattleStars() const;
    int GetCompliteEventStars() const;

    void Fields(FieldVisitor& v) {
        v.List("modePlayOpens", modePlayOpens);
        v.List("holdSlots", holdSlots);
        v.List("infoStars", infoStars);
        v.Optional("currentShip", currentShip);
        v.String("idStructure", idStructure);
        v.String("dateBegin", dateBegin);
        v.Float("procHpShip", procHpShip, 0.0f, 1.0f);
        v.Float("procArmorShip", procArmorShip, 0.0f, 1.0f);
        v.Int("countEnemyDestroy", countEnemyDestroy, 0, SaveLimits::kMaxCount);
        v.Int("damagePlayer", damagePlayer, 0, SaveLimits::kMaxCount);
        v.Int("getExp", getExp, 0, SaveLimits::kMaxCount);
        v.Int("levelEnemy", levelEnemy, 0, SaveLimits::kMaxLevel);
        v.Bool("isCreating", isCreating);
        v.List("shopOffers", shopOffers);
        v.Optional("battleWon", battleWon);
        v.Optional("eventDrawn", eventDrawn);
        v.IntList("holdCells", holdCells, -1, SaveLimits::kMaxId);
    }
    bool operator==(const DangeInfo&) const = default;
};
