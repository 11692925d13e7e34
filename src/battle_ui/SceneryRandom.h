#pragma once
// The draws of the battle's looks (distant sprites, their sizes and tilts, the random sky, the
// drift of the damage numbers). They are kept apart from the game's own draws, as the particles' are, so that dressing
// a scene never changes how its fight goes; seeded from the game's seed, a seed still fixes the whole picture.
#include "platform/Random.h"

class Engine;

class SceneryRandom {
public:
    explicit SceneryRandom(Engine& engine);
    static Random& For(Engine& engine);

    Random random;
};
