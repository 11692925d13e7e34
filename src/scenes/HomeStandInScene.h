#pragma once
// A plain home screen until the real home screens arrive: the pilot, the wallet, raids (start,
// continue, start over), the sandbox fight and the language switch.
class Engine;
class Scene;

void BuildHomeStandInScene(Engine& engine, Scene& scene);
