#pragma once
// What a battle scene does with the damage its fight books on anything but the player's ship:
// the floating damage number over the ship hit, the run's damage statistic (dungeon battles
// only) and the damage missions. One per battle scene, installed by InstallDamageReport for the
// life of the scene; the sandbox installs one without a run, so its fights count toward nothing.
#include <functional>

#include "battle/DamageReport.h"
#include "items/Weapon.h"
#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/Object.h"

class Engine;
class GameInfoManager;

class SceneDamageReport : public Component, public DamageReport {
    NW_COMPONENT(SceneDamageReport)
public:
    // The mission kinds damage counts toward: every hit, then the one of its damage type.
    enum class MissionDamage { Damage, DamageKinetic, DamageThermo, DamageElectro };

    // The run whose `damagePlayer` grows in dungeon battles; none books nothing.
    Handle<GameInfoManager> run;
    // The missions' entry point and the damage-number display; each logs once while unwired.
    std::function<void(int progress, MissionDamage kind)> addMissionProgress;
    std::function<void(HpSystem& target, float lastDamage, bool isCrit, Weapon::DamageType type)> showDamageNumber;

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

    void ShowDamage(HpSystem& target, float lastDamage, bool isCrit, Weapon::DamageType damageType) override;
    void AddDamageStatistic(int damage) override;
    void AddDamageProgress(int damage) override;
    void AddDamageTypeProgress(int damage, Weapon::DamageType damageType) override;

    static MissionDamage MissionFor(Weapon::DamageType type);

private:
    LogOnce unwired_;
};

// The one place a scene's damage report is made and made current, on its own object of the
// active scene. `run` may be none (the sandbox).
SceneDamageReport* InstallDamageReport(Engine& engine, GameInfoManager* run);
