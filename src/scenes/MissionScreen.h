#pragma once
// Builds the mission screen (MissionMenu) under a screen of the home scene: a tab per mission
// category with its completion bar, and the list of mission panels. Starts hidden;
// OpenMissionMenu shows it.
class MissionMenu;
class RectTransform;
class Scene;
class UiBuilder;

namespace MissionScreen {
MissionMenu* Build(Scene& scene, UiBuilder& ui, RectTransform& parent);
}
