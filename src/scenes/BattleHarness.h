#pragma once
// Sets up a battle record directly, so that a battle scene can be fought before the star map and
// the mode selection exist: scenarios, the bot and "--scene battle_<name>" use it. The run state
// is the game's own when its managers are complete; otherwise a set of stand-in managers
// (save files, item store from the content, player profile, run state) is made once and kept
// for the whole program.
#include <optional>
#include <string>
#include <vector>

#include "dungeon/ShipEnemesInBattle.h"

class Engine;
class GameInfoManager;

namespace BattleHarness {
struct Group {
    std::string enemy;  // enemy template id
    int count = 0;
};

struct Setup {
    bool company = false;
    std::vector<Group> groups;
    bool finishBattle = false;  // a dungeon's final battle
    int enemyLevel = 0;
    // Dungeon: the run's hull and armour fractions when a new run is made.
    std::optional<float> procHp, procArmor;
    // Dungeon: the run ship's active modules (module ids, replacing its own) and level.
    std::vector<std::string> fit;
    std::optional<int> shipLevel;
    // Campaign: the fixed reward, currency or item ids with amounts.
    std::vector<Group> reward;
    std::string idCompany = "company_harness";
};

// The run state battle scenes read, with its item store and profile wired.
GameInfoManager* RunState(Engine& engine);
// Makes the battle record (and for a dungeon battle without a run in progress, a new run).
// Empty on success, otherwise why not.
std::string SetUp(Engine& engine, const Setup& setup);
// A pool with one enemy template, shared by every group that names it.
Handle<EnemyList> Pool(Engine& engine, const std::string& enemy);
}  // namespace BattleHarness
