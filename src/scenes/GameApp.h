#pragma once
// Builds the game from the command-line options and runs it to the end.
struct Options;
class Engine;

// Registers every scene of the game with the engine's scene manager.
void RegisterGameScenes(Engine& engine);
int RunGame(const Options& options);
