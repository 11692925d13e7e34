#pragma once
// A plain raid route played until the star map screens arrive: a fixed line of battles ending in
// the Warden's lair. It keeps its progress in the run record the way the map does (one battle star
// per stage, completed when the map scene starts again after that battle was won) and describes
// each battle through the run state, so a run started here is an ordinary run.
#include <functional>
#include <string>
#include <vector>

#include "dungeon/ShipEnemesInBattle.h"

class GameInfoManager;
struct DangeInfo;

namespace RunRoute {
// The layout id written into runs started from the stand-in home.
inline constexpr const char* kIdStructure = "frontier_route";

struct Wave {
    std::string enemy;  // enemy template id
    int count = 0;
};

struct Stage {
    std::string nameId;  // text id of the stage's name
    std::string scene;   // battle scene name
    std::vector<Wave> waves;
    bool boss = false;  // the run's final battle
};

const std::vector<Stage>& Stages();

// Where the map screen stands after Enter.
enum class MapState { NoRun, InProgress, Victory };

struct Progress {
    int completed = 0;  // stages won
    int total = 0;      // stages, the boss included
    int current = 0;    // index of the stage to play next (total when none is left)
    bool bossNext = false;
};

Progress ProgressOf(const DangeInfo& run);

// Runs when the map scene starts: a new run gets its first battle star; a battle won since the
// last visit completes its star and opens the next one; the run is saved either way. A run that
// ended with the boss destroyed reads as Victory, no run at all as NoRun.
MapState Enter(GameInfoManager& run);

// Describes the next battle in the run state (enemy pools come from `pool`) and returns the
// name of the battle scene to load, or an empty string when there is none.
using PoolSource = std::function<Handle<EnemyList>(const std::string& enemy)>;
std::string StartNextBattle(GameInfoManager& run, const PoolSource& pool);
}  // namespace RunRoute
