/*
 * Builds a self-running exercise of coroutines, tweens and seeded random draws. The spawner
 * creates five drifters and later destroys some of them, while each drifter loops through hop, log
 * and pause. All draws come from the one engine.random, so adding, removing or reordering a draw
 * changes the trace for a given seed.
 */
#include "scenes/SampleScene.h"

#include <cstdio>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace {
std::string Fmt(const char* f, double a, double b, double c) {
    char buf[128];
    // Longer output is cut to 127 characters and stays terminated.
    std::snprintf(buf, sizeof buf, f, a, b, c);
    return buf;
}

// Hops between random points with a tween, pausing a random time between hops.
class SampleDrifter : public Component {
    NW_COMPONENT(SampleDrifter)
public:
    int id = 0;
    int hops = 0;
    void Start() override { StartCoroutine(DriftProcess()); }

    Routine DriftProcess() {
        Engine& e = engine();
        for (;;) {
            glm::vec3 target = e.random.InsideUnitSphere() * 10.0f;
            float duration = e.random.Range(0.2f, 1.0f);
            Transform* t = transform();
            // Both lambdas hold a raw pointer to the transform, so the tween must not run after it
            // is gone.
            TweenHandle tw =
                e.tweens.To<glm::vec3>([t] { return t->GetLocalPosition(); },
                                       [t](const glm::vec3& v) { t->SetLocalPosition(v); }, target, duration);
            tw.SetTarget(gameObject());
            co_await WaitForCompletion(tw);
            ++hops;
            glm::vec3 p = t->GetLocalPosition();
            Log::Info("trace drifter " + std::to_string(id) + " hop " + std::to_string(hops) +
                      Fmt(" at %.4f %.4f %.4f", p.x, p.y, p.z) + " frame " + std::to_string(e.time.frameCount));
            // The divisor is a double to keep the fraction: a draw of 15 pauses for 0.25 seconds.
            co_await WaitSeconds{e.random.Range(0, 30) / 60.0};
        }
    }
};

// Spawns drifters for a while, then destroys one at random now and then.
class SampleSpawner : public Component {
    NW_COMPONENT(SampleSpawner)
public:
    void Start() override { StartCoroutine(SpawnProcess()); }

    Routine SpawnProcess() {
        Engine& e = engine();
        for (int i = 0; i < 5; ++i) {
            GameObject* go = e.CreateObject("Drifter" + std::to_string(i));
            // The id is first read after the first hop, so setting it just after the component is
            // added is early enough.
            go->AddComponent<SampleDrifter>()->id = i;
            co_await WaitSeconds{0.25};
        }
        for (int round = 0; round < 3; ++round) {
            // Five spawn waits of 0.25 and this one put the first pick about 2.25 seconds in.
            co_await WaitSeconds{1.0};
            int pick = e.random.Range(0, 5);
            // Picks can repeat; one that finds no drifter uses up its round, so at least two
            // drifters survive.
            if (GameObject* g = e.Find("Drifter" + std::to_string(pick))) {
                Log::Info("trace destroy drifter " + std::to_string(pick) + " frame " +
                          std::to_string(e.time.frameCount));
                e.Destroy(g);
            }
        }
    }
};
}  // namespace

void BuildSampleScene(Engine& engine, Scene& scene) {
    GameObject* root = scene.CreateObject("Sample");
    root->AddComponent<SampleSpawner>();
}
