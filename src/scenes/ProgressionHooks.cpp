/*
 * Copies loaded progression content into the mode and mission managers and makes the callbacks
 * through which other systems report to them. Configure does its work once, when called; the other
 * functions only return a callback, and progress moves when that callback runs. Each callback
 * holds a Handle and looks its manager up on every call, so a report that finds no manager is
 * dropped.
 */
#include "scenes/ProgressionHooks.h"

#include "battle/GameController.h"
#include "home_ui/WindowsReward.h"
#include "modes/MissionManager.h"
#include "modes/ModePlayManager.h"
#include "modes/ProgressionContent.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "scenes/BattleContent.h"
#include "scenes/BattleHarness.h"

namespace ProgressionHooks {

void Configure(Engine& engine, ModePlayManager& modes, MissionManager& missions) {
    ContentReport report;
    Engine* e = &engine;
    // Load and Check write into the same report, so a single log entry covers the problems of
    // both. Problems do not stop the set-up: the catalog is handed to the managers either way.
    ProgressionCatalog catalog = ProgressionContent::Load(
        engine, engine.resources, engine.Service<BattleContent>().catalog(),
        [e](const std::string& enemy) { return Handle<Component>(BattleHarness::Pool(*e, enemy).Get()); }, report);
    ProgressionContent::Check(catalog, engine.resources, report);
    if (!report.Ok()) Log::Error("progression: content problems:\n" + report.Text());
    modes.modes = catalog.modes;
    missions.catalog = catalog.missions;
    missions.startPack = catalog.startPack;
    missions.dailyPack = catalog.dailyPack;
    missions.weeklyPack = catalog.weeklyPack;
    missions.monthlyPack = catalog.monthlyPack;

    // A claimed reward is credited before the window shows it; the window only closes.
    missions.showReward = [](const std::vector<ItemRef>& items) {
        // Looked up at claim time, so whichever window exists then is used. Without one the claim
        // still stands, since the items are already credited, and only a log line is left.
        if (WindowsReward* window = WindowsReward::instance) {
            window->OpenCreditedWindow(items, nullptr, "id_reward_mission");
            return;
        }
        Log::Info("missions: reward credited with no window to show it");
    };
}

std::function<void(const std::vector<ModePlayOpen>&)> OpenModes(ModePlayManager* modes) {
    Handle<ModePlayManager> handle(modes);
    return [handle](const std::vector<ModePlayOpen>& open) {
        if (ModePlayManager* m = handle.Get()) m->OpenNewModes(open);
    };
}

std::function<void(int, GameController::BattleProgress)> BattleProgress(MissionManager* missions) {
    Handle<MissionManager> handle(missions);
    return [handle](int progress, GameController::BattleProgress kind) {
        MissionManager* m = handle.Get();
        if (!m) return;
        // A kind other than Kill counts as a completed run, so a new BattleProgress value would
        // land there unless it gets its own case.
        m->AddProgress(progress, kind == GameController::BattleProgress::Kill ? Mission::MissionType::Kill
                                                                              : Mission::MissionType::CompliteDange);
    };
}

std::function<void(int, SceneDamageReport::MissionDamage)> DamageProgress(MissionManager* missions) {
    Handle<MissionManager> handle(missions);
    return [handle](int damage, SceneDamageReport::MissionDamage kind) {
        MissionManager* m = handle.Get();
        if (!m) return;
        using D = SceneDamageReport::MissionDamage;
        using T = Mission::MissionType;
        // Each report advances one mission type: 40 points of DamageThermo add 40 to the thermo
        // type and nothing to the general Damage type. Kinds without a case of their own fall
        // through to Damage.
        const T type = kind == D::DamageKinetic   ? T::DamageKinetic
                       : kind == D::DamageThermo  ? T::DamageThermo
                       : kind == D::DamageElectro ? T::DamageElectro
                                                  : T::Damage;
        m->AddProgress(damage, type);
    };
}

std::function<void(int)> LevelProgress(MissionManager* missions) {
    Handle<MissionManager> handle(missions);
    return [handle](int levels) {
        if (MissionManager* m = handle.Get()) m->AddProgress(levels, Mission::MissionType::Exp);
    };
}

}  // namespace ProgressionHooks
