#pragma once
// Scene 1, the home: the top panel (player card, currencies, settings), the main menu with the
// raids, the tab bar over the home screens, the settings window and the modal windows.
class Engine;
class Scene;

void BuildHomeScene(Engine& engine, Scene& scene);
