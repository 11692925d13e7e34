#pragma once
// Scenario steps of the application core: putting a save file in place before the game reads it,
// and assertions on the save files the game wrote.
class ScenarioRunner;

void AddCoreScenarioSteps(ScenarioRunner& runner);
