#pragma once
// Builds the game from the command-line options and runs it to the end.
#include <functional>
#include <string>

struct Options;
class Engine;
class InputTape;

// Registers every scene of the game with the engine's scene manager.
// `options` (when given) reach the scenes that read flags, such as the sandbox's --bot.
// `tape` is the replay being recorded or played (--record, --replay): it attaches the flight bot
// where the recording did, and a replay ends its battles as the recording did. `onSummary` hears
// the summary line of a battle that ends the program.
void RegisterGameScenes(Engine& engine, const Options* options = nullptr, InputTape* tape = nullptr,
                        std::function<void(const std::string&)> onSummary = {});
// Every scenario step of the game, for the --script runner and the autopilot alike.
class ScenarioRunner;
void AddGameScenarioSteps(ScenarioRunner& runner);
int RunGame(const Options& options);
