#pragma once
// Builds the mode-selection screen (PlayGame) under a screen of the home scene: the group tabs, the
// scrolling list of mode panels, the difficulty buttons, the description, the reward preview and
// the start and continue buttons. The screen starts hidden; OpenPlayGameMenu shows it.
class PlayGame;
class RectTransform;
class Scene;
class UiBuilder;

namespace ModeSelectionScreen {
PlayGame* Build(Scene& scene, UiBuilder& ui, RectTransform& parent);
}
