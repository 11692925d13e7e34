#pragma once
// Builds the game from the command-line options and runs it to the end.
#include <functional>
#include <string>

struct Options;
class Engine;
class InputTape;

// Registers every scene of the game with the engine's scene manager.
// `options` (when given) reach the scenes that read flags, such as the sandbox's --bot.
// `tape` is the replay the battle scenes record into or play from (--record, --replay), and
// `onSummary` hears the summary line of a battle that ends the program.
void RegisterGameScenes(Engine& engine, const Options* options = nullptr, InputTape* tape = nullptr,
                        std::function<void(const std::string&)> onSummary = {});
// Every scenario step of the game, for the --script runner and the autopilot alike.
class ScenarioRunner;
void AddGameScenarioSteps(ScenarioRunner& runner);
int RunGame(const Options& options);
