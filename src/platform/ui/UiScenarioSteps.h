#pragma once
// The scenario commands and assertions that work the interface: taps, presses, holds, drags and
// swipes with a finger, the joystick, acceleration, typing, axes and screenshots, and assertions on
// what widgets show. Widgets are found by name or path; docs/scenarios.md lists the steps.
#include <functional>
#include <optional>
#include <string>

class Engine;
class GameObject;
class RectTransform;
class ScenarioRunner;

class UiScenarioSteps {
public:
    static void AddTo(ScenarioRunner& runner);

    // Set by the renderer of a world when one exists: writes the current frame to a file; the
    // result is empty on success, else why it failed. Without it, screenshot steps log and pass.
    using Screenshot = std::function<std::optional<std::string>(Engine&, const std::string& file)>;
    static Screenshot& ScreenshotHandler(Engine& engine);

    // Shown: active, inside an enabled canvas, its own graphic (if any) enabled, and the groups
    // above it not faded to nothing.
    static bool IsShown(const GameObject& go);

    // What is wrong with the layout of the shown widgets right below `root`: one that reaches out
    // of it, or two that overlap without one holding the other (a frame behind its contents is
    // fine). Widgets that cover the whole of `root` (veils, overlays) and thin lines (under 8
    // canvas units across: decoration) are left out. Empty when
    // the layout holds.
    static std::optional<std::string> LayoutFault(const RectTransform& root);
};
