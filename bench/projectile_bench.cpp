// Cost of projectiles with their real look (trail, impact flash, sound) from the projectile
// library: a frame in which a volley of them hits damage models, against a frame in which the
// same number is only in flight. Each timed iteration is that one frame (one physics step); the
// launch before it and the frames that let its flashes and trails fade after it are not timed.
#include <benchmark/benchmark.h>

#include <vector>

#include "battle/Bullet.h"
#include "battle/HpSystem.h"
#include "battle/ProjectileLibrary.h"
#include "items/Weapon.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

struct Volley {
    Engine engine;
    GameObject* shot = nullptr;
    GameObject* shooter = nullptr;
    std::vector<HpSystem*> targets;

    explicit Volley(int count) {
        GameObject* def = engine.CreateTemplate("wpn_pulse_cannon");
        Weapon* weapon = def->AddComponent<Weapon>();
        weapon->damageType = Weapon::DamageType::Kinetick;
        shot = engine.Service<ProjectileLibrary>().TemplateFor(*weapon);
        shooter = engine.CreateObject("Shooter");
        shooter->tag = "Player";
        for (int i = 0; i < count; ++i) {
            GameObject* go = engine.CreateObject("Enemy");
            go->tag = "Enemy";
            go->transform()->SetPosition({static_cast<float>(i % 10) * 12, static_cast<float>(i / 10) * 12, 40});
            go->AddComponent<SphereCollider>()->SetRadius(2);
            auto* hp = go->AddComponent<HpSystem>();
            hp->hullMax.statCount = 1e6f;
            hp->hull = 1e6f;
            targets.push_back(hp);
        }
        engine.Step(0.02f);
    }
    // `count` projectiles, each `gap` units short of a target's surface, flying at it.
    void Launch(float gap) {
        for (HpSystem* hp : targets) {
            const glm::vec3 at = hp->transform()->GetPosition() - glm::vec3(0, 0, 2 + gap);
            GameObject* copy = engine.Instantiate(*shot, at, glm::quat(1, 0, 0, 0));
            copy->GetComponent<Rigidbody>()->SetVelocity({0, 0, 100});
            Bullet* b = copy->GetComponent<Bullet>();
            b->master = shooter->transform();
            b->damage = 10;
            b->lifeTime = 0.1f;  // the ones that miss are gone before the next volley
        }
    }
};

// One timed frame after an untimed launch; then the effects of the volley run out untimed.
void TimedVolleys(benchmark::State& state, Volley& v, float gap) {
    for (auto _ : state) {
        state.PauseTiming();
        v.Launch(gap);
        state.ResumeTiming();
        v.engine.Step(0.02f);
        state.PauseTiming();
        for (int i = 0; i < 40; ++i) v.engine.Step(0.02f);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FrameWithProjectilesHitting(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Warning);
    Volley v(static_cast<int>(state.range(0)));
    TimedVolleys(state, v, 0.5f);  // 2 units per step at 100: every one enters its target this step
    double lost = 0;
    for (HpSystem* hp : v.targets) lost += 1e6 - hp->hull;
    // 10 kinetic takes 11 off a hull.
    state.counters["hits_per_volley"] = lost / 11.0 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameWithProjectilesHitting)->Arg(50);

void BM_FrameWithProjectilesInFlight(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Warning);
    Volley v(static_cast<int>(state.range(0)));
    TimedVolleys(state, v, 20.0f);  // far short: they fly on and expire unspent
}
BENCHMARK(BM_FrameWithProjectilesInFlight)->Arg(50);

}  // namespace
