#pragma once
// The description of the next battle to be fought, dungeon or campaign. It lives in memory only:
// the battle scene builds its fight from it and the star map reads the outcome back.
#include <optional>
#include <string>
#include <vector>

#include "core/ModePlayOpen.h"
#include "core/ShipInfo.h"
#include "dungeon/ShipEnemesInBattle.h"
#include "items/ItemRef.h"

struct BattleInfo {
    enum class TypeBattle { Dange = 0, Company = 1 };

    TypeBattle typeBattle = TypeBattle::Dange;
    std::vector<ShipEnemesInBattle> enemes;
    // Campaign: the reward rolled before the battle. Dungeon: empty (the controller collects drops).
    std::vector<ItemRef> reward;
    // A deep copy of the ship record flown in this battle.
    ShipInfo shipPlayer;
    // Campaign: the mode stages opened by a win. Dungeon: none.
    std::optional<std::vector<ModePlayOpen>> openNextMode;
    std::string idCompany;
    bool isFinishBattle = false;
    bool isWin = false;
    int enemyLevel = 0;
    int id = 0;
    int idCell = 0;
};
