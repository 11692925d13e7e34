#pragma once
// Scenario steps for battles: set up a dungeon or campaign battle record directly, let the bot
// fly, add drops, damage ships through their damage models, and check the outcome, what was
// saved and what was paid.
class ScenarioRunner;

void AddBattleRecordSteps(ScenarioRunner& runner);
