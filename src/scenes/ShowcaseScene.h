#pragma once
// The showcase scene ("showcase"): a ship with wingmen among asteroids under a starfield,
// projectiles with trails, an explosion, a flaring shield bubble and an interface panel with
// text in both languages. It shows off the renderer and is what the screenshot test looks at.
class Engine;
class Scene;

void BuildShowcaseScene(Engine& engine, Scene& scene);
