// Costs of the engine's frame loop itself: updates, routines, tweens and template copies, as the
// number of objects grows. Game benchmarks compare against these to see what the engine adds.
#include <benchmark/benchmark.h>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace {
class Spinner : public Component {
    NW_COMPONENT(Spinner)
public:
    Handle<Transform> target;
    void Update() override { transform()->Rotate({0, 90 * engine().time.deltaTime, 0}); }
};

class Sleeper : public Component {
    NW_COMPONENT(Sleeper)
public:
    void Start() override { StartCoroutine(Loop()); }
    Routine Loop() {
        for (;;) co_await WaitSeconds{engine().random.Range(0.05f, 0.5f)};
    }
};

void BM_FrameUpdates(benchmark::State& state) {
    Engine e;
    for (int i = 0; i < state.range(0); ++i) e.CreateObject("S")->AddComponent<Spinner>();
    for (auto _ : state) e.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameUpdates)->Arg(100)->Arg(1000)->Arg(10000);

void BM_FrameRoutines(benchmark::State& state) {
    Engine e;
    for (int i = 0; i < state.range(0); ++i) e.CreateObject("R")->AddComponent<Sleeper>();
    e.Step();
    for (auto _ : state) e.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameRoutines)->Arg(100)->Arg(1000)->Arg(10000);

void BM_FrameTweens(benchmark::State& state) {
    Engine e;
    std::vector<float> values(static_cast<size_t>(state.range(0)));
    for (auto& v : values) e.tweens.To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1e6f);
    for (auto _ : state) e.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameTweens)->Arg(100)->Arg(1000)->Arg(10000);

// A ship-like template: a root with 10 children, each with a component holding a handle.
void BM_InstantiateAndDestroy(benchmark::State& state) {
    Engine e;
    GameObject* root = e.CreateTemplate("Ship");
    for (int i = 0; i < 10; ++i) {
        GameObject* c = e.CreateTemplate("Part", root->transform());
        c->AddComponent<Spinner>()->target = root->transform();
    }
    for (auto _ : state) {
        GameObject* copy = e.Instantiate(*root);
        e.Destroy(copy);
        e.Step();
    }
}
BENCHMARK(BM_InstantiateAndDestroy);
}  // namespace
