/*
 * Sends the damage a fight books to three places: a hook that draws the number, the run's saved
 * total and a hook for mission progress. InstallDamageReport creates the component, Awake puts it
 * in the engine's BattleLinks slot as the current report, and OnDestroy takes it out. Damage with
 * no hook or run to take it is dropped, in the case of a hook with a log message.
 */
#include "scenes/SceneDamageReport.h"

#include "battle/BattleLinks.h"
#include "core/FieldVisitor.h"
#include "dungeon/BattleInfo.h"
#include "dungeon/GameInfoManager.h"
#include "platform/Engine.h"

void SceneDamageReport::Awake() {
    BattleLinks::Of(engine()).damageReport = this;
}

void SceneDamageReport::OnDestroy() {
    DamageReport*& slot = BattleLinks::Of(engine()).damageReport;
    // A newer report may hold the slot by the time this one is destroyed; clearing only its own
    // pointer leaves that one current.
    if (slot == this) slot = nullptr;
}

void SceneDamageReport::ShowDamage(HpSystem& target, float lastDamage, bool isCrit, Weapon::DamageType damageType) {
    if (showDamageNumber) showDamageNumber(target, lastDamage, isCrit, damageType);
    else unwired_.Warning("numbers", "battle: no damage-number display wired; hits show no numbers");
}

void SceneDamageReport::AddDamageStatistic(int damage) {
    GameInfoManager* info = run.Get();
    // Only a dungeon battle's damage belongs to a run.
    if (!info || !info->battleInfo || info->battleInfo->typeBattle != BattleInfo::TypeBattle::Dange) return;
    int& total = info->dangeInfo.damagePlayer;
    // Saturates at what a saved run can hold.
    const long long sum = static_cast<long long>(total) + (damage > 0 ? damage : 0);
    // Summed in 64 bits, so a total near the int limit can't overflow before the cap applies;
    // negative damage adds 0.
    total = sum > SaveLimits::kMaxCount ? SaveLimits::kMaxCount : static_cast<int>(sum);
}

void SceneDamageReport::AddDamageProgress(int damage) {
    if (addMissionProgress) addMissionProgress(damage, MissionDamage::Damage);
    else unwired_.Warning("missions", "battle: no missions wired; damage counts toward no mission");
}

void SceneDamageReport::AddDamageTypeProgress(int damage, Weapon::DamageType damageType) {
    if (addMissionProgress) addMissionProgress(damage, MissionFor(damageType));
    else unwired_.Warning("missions", "battle: no missions wired; damage counts toward no mission");
}

SceneDamageReport::MissionDamage SceneDamageReport::MissionFor(Weapon::DamageType type) {
    switch (type) {
        case Weapon::DamageType::Kinetick:
            return MissionDamage::DamageKinetic;
        case Weapon::DamageType::Thermo:
            return MissionDamage::DamageThermo;
        case Weapon::DamageType::Electro:
            return MissionDamage::DamageElectro;
    }
    return MissionDamage::Damage;
}

SceneDamageReport* InstallDamageReport(Engine& engine, GameInfoManager* run) {
    GameObject* go = engine.CreateObject("DamageReport");
    // Kept inactive while it is set up, so that `run` is in place before the report wakes and
    // becomes current.
    go->SetActive(false);
    auto* report = go->AddComponent<SceneDamageReport>();
    report->run = run;
    go->SetActive(true);
    return report;
}
