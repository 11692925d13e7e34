/*
 * Starts a new run's record and derives its star counts by scanning the map's stars on each call,
 * so no stored total has to be kept in step.
 */
#include "core/DangeInfo.h"

#include "core/HelpClone.h"

DangeInfo::DangeInfo(const ShipInfo& shipInfo, std::string structure, int enemyLevel, std::vector<ModePlayOpen> opens,
                     std::string begin, const ItemInfo& standardModule)
    : modePlayOpens(std::move(opens)),
      currentShip(HelpClone::Clone(shipInfo)),
      idStructure(std::move(structure)),
      dateBegin(std::move(begin)),
      levelEnemy(enemyLevel),
      isCreating(true) {
    // The check reads the run's own copy of the ship, so the added module does not reach the ship
    // passed in.
    if (currentShip->activeModules.empty()) currentShip->activeModules.push_back(HelpClone::Clone(standardModule));
}

namespace {
// A null `type` counts stars of every kind.
int CountStars(const std::vector<StarInfo>& stars, StarInfo::TypeStatusStar status, const StarInfo::TypeStar* type) {
    int n = 0;
    for (const StarInfo& s : stars)
        if (s.typeStatus == status && (!type || s.type == *type)) ++n;
    return n;
}
}  // namespace

int DangeInfo::GetCompliteStars() const {
    return CountStars(infoStars, StarInfo::TypeStatusStar::Complite, nullptr);
}

int DangeInfo::GetCompliteStarsWithWaitingWin() const {
    int n = GetCompliteStars();
    // The boss has no star; a win the map has applied already is in the count.
    if (!battleWon || !battleWon->isWin || battleWon->isFinishBattle) return n;
    // With 4 completed stars and a win waiting for an open star of the same id and cell, the
    // result is 5. Once the map completes that star it is no longer open, and the plain count
    // already gives 5. Returning at the first match adds at most one.
    for (const StarInfo& s : infoStars)
        if (s.typeStatus == StarInfo::TypeStatusStar::Open && s.type != StarInfo::TypeStar::Shop &&
            s.id == battleWon->id && s.idCell == battleWon->idCell)
            return n + 1;
    return n;
}

int DangeInfo::GetOpenStars() const {
    return CountStars(infoStars, StarInfo::TypeStatusStar::Open, nullptr);
}

int DangeInfo::GetCompliteBattleStars() const {
    const StarInfo::TypeStar battle = StarInfo::TypeStar::Battle;
    return CountStars(infoStars, StarInfo::TypeStatusStar::Complite, &battle);
}

int DangeInfo::GetCompliteEventStars() const {
    const StarInfo::TypeStar event = StarInfo::TypeStar::Event;
    return CountStars(infoStars, StarInfo::TypeStatusStar::Complite, &event);
}
