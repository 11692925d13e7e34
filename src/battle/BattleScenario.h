#pragma once
// Scenario assertions on a fight: the throttle, the side-step, where the ship's nose points,
// whether a module button is held, and how the sandbox referee ended the fight.
class ScenarioRunner;

void AddBattleScenarioSteps(ScenarioRunner& runner);
