#pragma once
// Scenario steps of the game modes and missions: set the pilot's level, open a mode, set the
// local clock, and assertions on the saved Company and mission records.
class ScenarioRunner;

void AddProgressionScenarioSteps(ScenarioRunner& runner);
