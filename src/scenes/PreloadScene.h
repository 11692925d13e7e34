#pragma once
// Builds scene 0: the persistent Manager object with its managers, the loading overlay and the
// name-entry panel, and the Preload component that starts the game.
class Engine;
class Scene;

void BuildPreloadScene(Engine& engine, Scene& scene);
