#pragma once
// A small screen that exercises the interface toolkit: a button that counts taps into a rich-text
// label and a fill bar, an item dragged between two slots, a text field, a slider and a joystick.
// Scenarios and the renderer use it as a known screen.
class Engine;
class Scene;

void BuildUiDemoScene(Engine& engine, Scene& scene);
