/*
 * Registers one scenario assertion, "numbers", which finds the DamageNumbers component in the
 * running scene and tests it. The second argument picks the test: "shown" and "alive" go to Count,
 * "saved" goes to Saved. Each test returns an empty optional when it holds, and otherwise the text
 * that tells why it failed.
 */
#include "scenes/BattleUiSteps.h"

#include <cmath>
#include <string>

#include "battle_ui/DamageNumbers.h"
#include "core/DangeInfo.h"
#include "core/SaveManager.h"
#include "dungeon/GameInfoManager.h"
#include "platform/Engine.h"
#include "platform/Scenario.h"
#include "scenes/BattleHarness.h"

namespace {
using Check = std::optional<std::string>;

// The numbers' layer of a battle scene or of the sandbox.
DamageNumbers* Numbers(Engine& e) {
    // The first path whose object carries the component wins; an object without it does not end
    // the search.
    for (const char* path : {"BattleInterface/DamageNumbers", "HUD/DamageNumbers"})
        if (GameObject* go = e.Find(path))
            if (auto* n = go->GetComponent<DamageNumbers>()) return n;
    return nullptr;
}

Check Count(const DamageNumbers& numbers, const ScenarioRunner::Args& a, bool alive) {
    auto n = a.size() > 2 ? ScenarioNumber(a[2]) : std::nullopt;
    if (!n) return "usage: numbers shown N | alive N | saved";
    // With 5 counted, "shown 3" passes because 5 is not below 3, while "alive 3" fails with "on
    // screen: 5".
    const int have = alive ? static_cast<int>(numbers.transform()->ChildCount()) : numbers.shownCount();
    // Shown counts at least N (hits keep coming); on screen is exact.
    if (alive ? have != *n : have < *n) return std::string(alive ? "on screen: " : "shown: ") + std::to_string(have);
    return std::nullopt;
}

// The run's saved damage total is the sum of the numbers' booked damage (each hit rounded down).
Check Saved(Engine& e, const DamageNumbers& numbers) {
    GameInfoManager* run = BattleHarness::RunState(e);
    if (!run || !run->saveManager) return "no run state";
    auto saved = run->saveManager->GetSave<DangeInfo>(SaveManager::TypeSave::GameInfo);
    if (!saved) return "no GameInfo file";
    // With nothing shown, a booked sum of zero would match a saved zero, so a battle without hits
    // fails here instead of passing.
    if (numbers.shownCount() == 0) return "no number was shown, so the check proves nothing";
    if (saved->damagePlayer != numbers.bookedSum())
        return "saved damagePlayer " + std::to_string(saved->damagePlayer) + ", the numbers booked " +
               std::to_string(numbers.bookedSum());
    return std::nullopt;
}
}  // namespace

void AddBattleUiSteps(ScenarioRunner& runner) {
    runner.AddAssertion(
        "numbers",
        [](Engine& e, const ScenarioRunner::Args& a) -> Check {
            DamageNumbers* numbers = Numbers(e);
            if (!numbers) return "no damage numbers in this scene";
            if (a.size() >= 2 && a[1] == "saved") return Saved(e, *numbers);
            if (a.size() >= 2 && (a[1] == "shown" || a[1] == "alive")) return Count(*numbers, a, a[1] == "alive");
            return "usage: numbers shown N | alive N | saved";
        },
        "numbers shown N (at least) | alive N | saved");
}
