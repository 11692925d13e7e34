/*
 * Seeds a second random stream from the engine's seed, changed by XOR so the two seeds differ.
 */
#include "battle_ui/SceneryRandom.h"

#include "platform/Engine.h"

SceneryRandom::SceneryRandom(Engine& engine) : random(engine.random.GetSeed() ^ 0x5ce7e12aULL) {}

Random& SceneryRandom::For(Engine& engine) {
    return engine.Service<SceneryRandom>().random;
}
