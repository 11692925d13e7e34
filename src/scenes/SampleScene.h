#pragma once
// A small scene of routines, tweens and random draws that writes a trace to the developer log.
// Two runs with the same seed must write the same trace.
class Engine;
class Scene;

void BuildSampleScene(Engine& engine, Scene& scene);
