#pragma once
// The keyboard and controller focus of a scene: one FocusNavigator with its ring, drawn over
// every other canvas, and the layers every scene shares (the modal windows and the item windows),
// each with its way back.
#include "home_ui/FocusNavigator.h"
#include "platform/Engine.h"
#include "platform/Scenario.h"
#include "platform/ui/RectTransform.h"

namespace FocusRing {
// The ring canvas "FocusRing" with its navigator, no layers yet.
FocusNavigator* Build(Engine& engine);
// The modal windows under `modalRoot` (ModalWindowsBuilder::BuildAll), top-most first: the
// read-only item window a card opens (drawn above them), the message, the upgrade window (all
// closed by their close buttons) and the reward window (taken with its button, never
// dismissed). With `withBacks` false the scene steps back itself.
void AddModalWindows(FocusNavigator& focus, RectTransform* modalRoot, bool withBacks = true);
// The item windows of the scene not yet added, when built, each closed by its close button.
void AddItemWindows(FocusNavigator& focus);
// A layer found by path under `root` ("Ui"), with the button at `backPath` under that layer as its
// way back (none when empty or not found).
void AddLayer(FocusNavigator& focus, GameObject* root, const char* layerPath, const char* backPath);
// The scenario check `focus PATH` (the ring is on that object) and `focus none`.
void AddScenarioSteps(ScenarioRunner& runner);
}  // namespace FocusRing
