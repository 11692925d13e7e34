#pragma once
// Scenario assertions on the battle interface's damage numbers: how many have been shown and are
// on screen now, and that what they booked is what the run saved as the damage dealt.
class ScenarioRunner;

void AddBattleUiSteps(ScenarioRunner& runner);
