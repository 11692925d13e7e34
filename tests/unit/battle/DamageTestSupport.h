/*
 * Records the damage calls a battle makes and builds the layered targets they hit. Constructing a
 * RecordingReport puts it in the engine's damageReport slot, and each call after that is appended
 * to a list in call order, for a test to read directly or through Silent(). The destructor goes
 * back through the stored engine reference, so the Engine must outlive the report.
 */
#pragma once
// A damage report that writes down every call, installed for the life of the fixture.
#include <string>
#include <vector>

#include "battle/BattleLinks.h"
#include "battle/DamageReport.h"
#include "battle/HpSystem.h"
#include "platform/Engine.h"

struct RecordingReport : DamageReport {
    struct Shown {
        std::string target;
        float amount;
        bool isCrit;
        Weapon::DamageType type;
    };
    std::vector<Shown> shown;
    std::vector<int> statistic, progress;
    std::vector<std::pair<int, Weapon::DamageType>> typeProgress;

    explicit RecordingReport(Engine& engine) : engine_(engine) { BattleLinks::Of(engine).damageReport = this; }
    ~RecordingReport() override {
        DamageReport*& slot = BattleLinks::Of(engine_).damageReport;
        // Clears the slot only while it still points here, so a report installed later stays in
        // place when this one is destroyed.
        if (slot == this) slot = nullptr;
    }
    Engine& engine_;

    void ShowDamage(HpSystem& target, float lastDamage, bool isCrit, Weapon::DamageType t) override {
        // The name is copied as a string, so an entry can still be read after its target has been
        // destroyed.
        shown.push_back({target.gameObject()->name, lastDamage, isCrit, t});
    }
    void AddDamageStatistic(int d) override { statistic.push_back(d); }
    void AddDamageProgress(int d) override { progress.push_back(d); }
    void AddDamageTypeProgress(int d, Weapon::DamageType t) override { typeProgress.push_back({d, t}); }
    bool Silent() const { return shown.empty() && statistic.empty() && progress.empty() && typeProgress.empty(); }
};

// A damage model with the given layers (and maxima equal to them) on a fresh object.
inline HpSystem* MakeHp(Engine& engine, const std::string& name, float shield, float armor, float hull) {
    GameObject* go = engine.CreateObject(name);
    auto* hp = go->AddComponent<HpSystem>();
    hp->shieldMax.statCount = shield;
    hp->armorMax.statCount = armor;
    hp->hullMax.statCount = hull;
    hp->shield = shield;
    hp->armor = armor;
    hp->hull = hull;
    return hp;
}
