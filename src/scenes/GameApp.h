#pragma once
// Builds the game from the command-line options and runs it to the end.
struct Options;
class Engine;

// Registers every scene of the game with the engine's scene manager.
// `options` (when given) reach the scenes that read flags, such as the sandbox's --bot.
void RegisterGameScenes(Engine& engine, const Options* options = nullptr);
int RunGame(const Options& options);
