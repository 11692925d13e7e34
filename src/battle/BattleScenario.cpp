/*
 * Registers five assertions with the scenario runner, each a lambda without state of its own that
 * parses its words, finds the live object and compares. Returned text is the failure message and
 * an empty optional means the assertion holds. Bad words and missing objects also return text, so
 * a mistyped step cannot pass unnoticed. The flight checks go through the BattleLinks of the
 * engine they are given, while the button and the referee are found by object name.
 */
#include "battle/BattleScenario.h"

#include <glm/geometric.hpp>

#include "battle/ActiveModelButton.h"
#include "battle/BattleLinks.h"
#include "battle/FlightMath.h"
#include "battle/PlayerFlightControl.h"
#include "battle/SandboxReferee.h"
#include "platform/Engine.h"
#include "platform/Scenario.h"

namespace {
using Args = ScenarioRunner::Args;
using Check = std::optional<std::string>;

// Accepts just the two lowercase words; anything else gives an empty optional, which the callers
// answer with their usage text.
std::optional<bool> Bool(const std::string& w) {
    if (w == "true") return true;
    if (w == "false") return false;
    return std::nullopt;
}

std::string Num(float v) {
    return std::to_string(v);
}
}  // namespace

void AddBattleScenarioSteps(ScenarioRunner& r) {
    r.AddAssertion(
        "throttle",
        [](Engine& engine, const Args& a) -> Check {
            if (a.size() != 2 && a.size() != 3) return "use: throttle SPEED [TOLERANCE]";
            auto want = ScenarioNumber(a[1]);
            // The default tolerance absorbs float rounding: "throttle 40" accepts a speed of
            // 39.9995 (0.0005 off) but refuses 39.99 (0.01 off).
            auto tol = a.size() == 3 ? ScenarioNumber(a[2]) : std::optional<double>(0.001);
            if (!want || !tol) return "numbers expected";
            PlayerFlightControl* fc = BattleLinks::Of(engine).flightControl.Get();
            if (!fc) return "no flight control";
            if (std::abs(fc->slow_speed - *want) > *tol) return "the throttle is at " + Num(fc->slow_speed);
            return std::nullopt;
        },
        "throttle SPEED [TOLERANCE]");
    r.AddAssertion(
        "manoeuvre",
        [](Engine& engine, const Args& a) -> Check {
            // A wrong word count and an unreadable word both end as an empty optional, so the one
            // test below covers both.
            auto want = a.size() == 2 ? Bool(a[1]) : std::nullopt;
            if (!want) return "use: manoeuvre true|false";
            PlayerFlightControl* fc = BattleLinks::Of(engine).flightControl.Get();
            if (!fc) return "no flight control";
            if (fc->useManeuver != *want)
                return std::string("the ship is ") + (fc->useManeuver ? "" : "not ") + "side-stepping";
            return std::nullopt;
        },
        "manoeuvre true|false");
    r.AddAssertion(
        "nose",
        [](Engine& engine, const Args& a) -> Check {
            if (a.size() != 5) return "use: nose X Y Z DEGREES";
            glm::vec3 dir;
            for (int i = 0; i < 3; ++i) {
                auto v = ScenarioNumber(a[static_cast<size_t>(i) + 1]);
                if (!v) return "numbers expected";
                dir[i] = static_cast<float>(*v);
            }
            auto deg = ScenarioNumber(a[4]);
            // A zero vector points nowhere, so no angle to it could be measured.
            if (!deg || glm::length(dir) == 0) return "a direction and an angle expected";
            PlayerFlightControl* fc = BattleLinks::Of(engine).flightControl.Get();
            // A missing flight control and a missing ship share one failure message.
            Transform* ship = fc ? fc->playerShip.Get() : nullptr;
            if (!ship) return "no player's ship";
            const glm::vec3 f = ship->Forward();
            const float off = FlightMath::Angle(f, dir);
            if (off > *deg)
                return "the nose points (" + Num(f.x) + ", " + Num(f.y) + ", " + Num(f.z) + "), " + Num(off) +
                       " degrees off";
            return std::nullopt;
        },
        "nose X Y Z DEGREES");
    r.AddAssertion(
        "held",
        [](Engine& e, const Args& a) -> Check {
            auto want = a.size() == 3 ? Bool(a[2]) : std::nullopt;
            if (!want) return "use: held BUTTON true|false";
            GameObject* go = e.Find(a[1]);
            if (!go) return "no object '" + a[1] + "'";
            auto* b = go->GetComponent<ActiveModelButton>();
            if (!b) return "'" + a[1] + "' is no module button";
            if (b->IsActive() != *want) return "'" + a[1] + "' is " + (b->IsActive() ? "held" : "not held");
            return std::nullopt;
        },
        "held BUTTON true|false");
    r.AddAssertion(
        "fight",
        [](Engine& e, const Args& a) -> Check {
            if (a.size() != 2) return "use: fight on|over|win|lose|draw";
            GameObject* go = e.Find("Referee");
            SandboxReferee* ref = go ? go->GetComponent<SandboxReferee>() : nullptr;
            if (!ref) return "no referee in the scene";
            const std::string now = ref->finished() ? ref->outcome() : "on";
            // "over" accepts any outcome once the fight has finished, while the other words must
            // match exactly. After a win, "win" and "over" hold, and "on" fails with "the fight is
            // win".
            if (a[1] == now || (a[1] == "over" && ref->finished())) return std::nullopt;
            return "the fight is " + now;
        },
        "fight on|over|win|lose|draw");
}
