#pragma once
// Joins the game modes and the missions to the rest of the game where the managers are built:
// their content, the battle controller's reports (stages opened, kills, completed runs), gained
// player levels and the window that shows a claimed reward.
#include <functional>

#include "battle/GameController.h"
#include "dungeon/GameInfoManager.h"
#include "scenes/SceneDamageReport.h"

class Engine;
class MissionManager;
class ModePlayManager;

namespace ProgressionHooks {

// Loads the modes, missions and packs into the managers (content problems go to the log) and
// gives the missions the window that shows a claimed reward.
void Configure(Engine& engine, ModePlayManager& modes, MissionManager& missions);
// Stage raises of a won campaign battle or run.
std::function<void(const std::vector<ModePlayOpen>&)> OpenModes(ModePlayManager* modes);
// Kills and completed runs of a battle.
std::function<void(int progress, GameController::BattleProgress kind)> BattleProgress(MissionManager* missions);
// Mission progress of the damage a battle's hits book, by mission kind.
std::function<void(int damage, SceneDamageReport::MissionDamage kind)> DamageProgress(MissionManager* missions);
// Mission progress for `levels` gained player levels.
std::function<void(int levels)> LevelProgress(MissionManager* missions);

}  // namespace ProgressionHooks
