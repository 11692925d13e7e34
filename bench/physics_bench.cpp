// Wall time per step of the bare physics a battle needs, for the standard battle and larger ones.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "support/BarePhysics.h"

namespace {
constexpr double kStep = 0.02;

// Per step of a standard battle and of larger ones: wall time per step is the benchmark's time.
void BM_BarePhysicsStep(benchmark::State& state) {
    BarePhysicsSetup setup;
    setup.enemies = static_cast<int>(state.range(0));
    BarePhysicsBattle battle(setup);
    for (int i = 0; i < 50; ++i) battle.Step();  // let the field settle into a running fight
    const long long rays0 = battle.Stats().rays;
    for (auto _ : state) battle.Step();
    state.counters["bodies"] = battle.Bodies();
    state.counters["rays/step"] = static_cast<double>(battle.Stats().rays - rays0) /
                                  static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["simSec/wallSec"] =
        benchmark::Counter(kStep * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["peakRssMB"] = static_cast<double>(PeakRssKb()) / 1024.0;
}
BENCHMARK(BM_BarePhysicsStep)->ArgName("enemies")->Arg(3)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);
}  // namespace
