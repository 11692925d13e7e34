#pragma once
// Builds the run's finish window (WindowFinishGame) over a battle scene: statistics on the left,
// the run currency and its conversion on the right, the hold's modules below, the video and
// confirm buttons at the bottom. Hidden until the battle controller opens it.
class Engine;
class WindowFinishGame;

namespace FinishWindowBuilder {
WindowFinishGame* Build(Engine& engine);
}
