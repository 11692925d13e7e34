#pragma once
// Builds scene 2, the star map of a dungeon run, from the layouts and events in "Dange/" and
// "Events/": the layouts as inactive objects the map copies from, the map's read-outs, the event
// window, the save-and-exit button and the modal windows, with the map's hooks wired to them.
class Engine;
class Scene;

void BuildMapScene(Engine& engine, Scene& scene);
