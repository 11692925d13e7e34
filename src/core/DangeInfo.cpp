#include "core/DangeInfo.h"

#include "core/HelpClone.h"

DangeInfo::DangeInfo(const ShipInfo& shipInfo, std::string idStructure, int levelEnemy,
                     std::vector<ModePlayOpen> modePlayOpens, std::string dateBegin,
                     const ItemInfo& standardModule)
    : modePlayOpens(std::move(modePlayOpens)),
      currentShip(HelpClone::Clone(shipInfo)),
      idStructure(std::move(idStructure)),
      dateBegin(std::move(dateBegin)),
      levelEnemy(levelEnemy),
      isCreating(true) {
    if (currentShip->activeModules.empty())
        currentShip->activeModules.push_back(HelpClone::Clone(standardModule));
}
