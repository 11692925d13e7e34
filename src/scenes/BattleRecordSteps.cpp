/*
 * Registers the scenario commands and assertions that put a battle into a known state, act on it
 * and then check what it saved and paid. The `battle` command turns its words into a
 * BattleHarness::Setup, and once that is applied the player's holdings are stored per engine, so
 * that the payment check has something to compare with later. The steps that act on a running
 * fight reach it through GameController::instance and fail with a message when there is none. A
 * command answers with a StepOutcome, while an assertion answers with nothing when it holds and
 * with the reason when it does not.
 */
#include "scenes/BattleRecordSteps.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "battle/GameController.h"
#include "battle/HpSystem.h"
#include "battle/PlayerFlightControl.h"
#include "core/SaveManager.h"
#include "dungeon/GameInfoManager.h"
#include "home_ui/WindowFinishGame.h"
#include "items/ItemDatabase.h"
#include "items/PlayerManager.h"
#include "items/Ship.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scenario.h"
#include "platform/Transform.h"
#include "scenes/BattleContent.h"
#include "scenes/BattleHarness.h"
#include "scenes/BattleScene.h"

namespace {
using Args = ScenarioRunner::Args;
using Check = std::optional<std::string>;

// What the player owned when the battle was set up, to check what a battle paid.
struct Holdings {
    std::map<std::string, int> currencies;  // by currency id
    size_t items = 0;
};
// Kept per world, between the step that sets the battle up and the checks after it.
struct HoldingsBefore {
    explicit HoldingsBefore(Engine&) {}
    Holdings holdings;
};
// SetUpBattle assigns through this reference and PaidKept reads the same object back. Until a
// battle has been set up it holds no currencies and an item count of 0.
Holdings& Before(Engine& e) {
    return e.Service<HoldingsBefore>().holdings;
}

// Amounts are read through GetCurrencyInfo by id, and null entries of the currency list are
// skipped. `items` is the number of entries in the player's list, not the sum of their counts, and
// stays 0 when there is no player yet.
Holdings Snapshot(GameInfoManager& run) {
    Holdings h;
    for (const Handle<Currency>& c : run.itemDatabase->currencies)
        if (c) h.currencies[c->currencyInfo.id] = run.itemDatabase->GetCurrencyInfo(c->currencyInfo.id).count;
    if (run.playerManager && run.playerManager->player) h.items = run.playerManager->player->items.size();
    return h;
}

// "enemy=count" (or "id=count").
bool ParseGroup(const std::string& word, BattleHarness::Group& g) {
    // Splits at the first '='. "raider=3" gives the name "raider" and the count 3, and "raider=0"
    // is accepted too. "raider", "=3", "raider=-1" and "raider=1.5" are refused, and `g` is
    // written only after every test has passed.
    const size_t eq = word.find('=');
    if (eq == std::string::npos || eq == 0) return false;
    auto n = ScenarioNumber(word.substr(eq + 1));
    if (!n || *n < 0 || *n != std::floor(*n)) return false;
    g.enemy = word.substr(0, eq);
    g.count = static_cast<int>(*n);
    return true;
}

// Null while no battle controller exists, so each caller tests the result before using it.
GameController* Controller() {
    return GameController::instance;
}

// Null at any missing link: no controller, no ship built yet, or a damage model that is not an
// HpSystem. The cast is needed because callers work with HpSystem's own fields and its Damage
// call.
HpSystem* PlayerHp() {
    GameController* gc = Controller();
    Ship* ship = gc ? gc->ShipPlayer() : nullptr;
    return ship ? dynamic_cast<HpSystem*>(ship->hpSystem.Get()) : nullptr;
}

// Stream formatting drops trailing zeros, so 0.75 reads "0.75" in a message where std::to_string
// would give "0.750000".
std::string Fmt(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// Reads the words from left to right. A keyword takes its value from the next word, and anything
// that is not a keyword must be NAME=COUNT. For example `battle dange hp 0.5 raider=2 reward
// scrap=10` sets procHp to 0.5, puts raider 2 into the groups and scrap 10 into the reward. The
// caller has already made sure that a[1] is dange or company.
StepOutcome SetUpBattle(Engine& e, const Args& a) {
    // battle dange|company [finish] [hp F] [armor F] [level N] [fit M,M...] [shiplevel N]
    //        ENEMY=COUNT... [reward ID=COUNT...]
    BattleHarness::Setup setup;
    setup.company = a[1] == "company";
    bool rewards = false;
    for (size_t i = 2; i < a.size(); ++i) {
        const std::string& w = a[i];
        // Moves the outer loop's `i` onto the value, so the loop does not read that word again as
        // a group. A missing word and an unreadable number both come back empty and give the same
        // message.
        auto number = [&](const char* what) -> std::optional<double> {
            if (i + 1 >= a.size()) return std::nullopt;
            auto n = ScenarioNumber(a[++i]);
            (void)what;
            return n;
        };
        if (w == "finish") {
            setup.finishBattle = true;
        } else if (w == "reward") {
            // Stays on for the rest of the line: every NAME=COUNT after this word is a reward, so
            // the enemies have to come first. Options such as `hp` may still follow it.
            rewards = true;
        } else if (w == "fit") {
            if (i + 1 >= a.size()) return StepOutcome::Failed("'fit' needs module ids");
            std::string list = a[++i];
            // Cuts the list at its commas and skips empty pieces. With "a,,b" the cuts fall at 1,
            // 2 and 4, which adds "a", nothing and "b"; `start` is then 5, past the size of 4, and
            // the loop ends.
            for (size_t start = 0; start <= list.size();) {
                // Without the min, the last piece would leave `comma` at npos, and `comma + 1`
                // would wrap round to 0 and start the list again without end.
                const size_t comma = std::min(list.find(',', start), list.size());
                if (comma > start) setup.fit.push_back(list.substr(start, comma - start));
                start = comma + 1;
            }
        } else if (w == "hp" || w == "armor" || w == "level" || w == "shiplevel") {
            auto n = number(w.c_str());
            if (!n) return StepOutcome::Failed("'" + w + "' needs a number");
            if (w == "hp") setup.procHp = static_cast<float>(*n);
            if (w == "armor") setup.procArmor = static_cast<float>(*n);
            // Both levels are whole numbers, so the cast cuts off a fraction: 2.7 becomes 2. The
            // hull and armour values above keep theirs.
            if (w == "level") setup.enemyLevel = static_cast<int>(*n);
            if (w == "shiplevel") setup.shipLevel = static_cast<int>(*n);
        } else {
            BattleHarness::Group g;
            if (!ParseGroup(w, g)) return StepOutcome::Failed("expected ENEMY=COUNT, got '" + w + "'");
            (rewards ? setup.reward : setup.groups).push_back(g);
        }
    }
    // An empty string means the setup worked; any other text is the reason it did not and becomes
    // the step's failure message.
    const std::string error = BattleHarness::SetUp(e, setup);
    if (!error.empty()) return StepOutcome::Failed(error);
    // Taken after SetUp, so whatever the setup itself put into the holdings belongs to the
    // starting point and only later changes count as pay. RunState is dereferenced here on the
    // strength of the successful setup just above.
    Before(e) = Snapshot(*BattleHarness::RunState(e));
    return StepOutcome::Ok();
}

// Adds items straight to the controller's reward list. Each word is handled as it is read, so when
// a later word fails, the items named before it are already in the list.
StepOutcome Drop(Engine& e, const Args& a) {
    GameController* gc = Controller();
    if (!gc) return StepOutcome::Failed("no battle");
    GameInfoManager* run = BattleHarness::RunState(e);
    for (size_t i = 2; i < a.size(); ++i) {
        BattleHarness::Group g;
        if (!ParseGroup(a[i], g)) return StepOutcome::Failed("expected ID=COUNT, got '" + a[i] + "'");
        const BattleContent& content = e.Service<BattleContent>();
        IItem* def = nullptr;
        // ParseGroup's `enemy` field holds an item id here. The kinds are tried in this order and
        // the first match is kept, so a currency wins over a module or box with the same id.
        for (auto kind : {ContentVisitor::Kind::Currency, ContentVisitor::Kind::Module, ContentVisitor::Kind::Box})
            if (!def) def = dynamic_cast<IItem*>(content.catalog().Find(kind, g.enemy));
        if (!def) return StepOutcome::Failed("no item '" + g.enemy + "'");
        // The count is set on a local copy of the definition's info, and GetNewItem makes the
        // dropped item from that copy.
        ItemInfo info = def->GetItemInfo();
        info.count = g.count;
        gc->reward.push_back(run->itemDatabase->GetNewItem(info));
    }
    return StepOutcome::Ok();
}

// Damage through the damage model, as a hit of that much power would deal.
StepOutcome Damage(Engine&, const Args& a) {
    GameController* gc = Controller();
    if (!gc || a.size() < 4) return StepOutcome::Failed("usage: battle damage player|boss|enemies POWER");
    auto power = ScenarioNumber(a[3]);
    if (!power) return StepOutcome::Failed("POWER must be a number");
    // The targets are collected first and hit afterwards, so the walk over spawnedEnemy is
    // finished before the first Damage call runs.
    std::vector<HpSystem*> targets;
    if (a[2] == "player") {
        if (HpSystem* hp = PlayerHp()) targets.push_back(hp);
    } else if (a[2] == "boss") {
        if (Transform* boss = gc->bossBattleTarget.Get())
            if (auto* hp = boss->gameObject()->GetComponent<HpSystem>()) targets.push_back(hp);
    } else if (a[2] == "enemies") {
        // Covers the spawned ships only. The boss is held apart in bossBattleTarget and has its
        // own target word. Empty handles and objects without a damage model are passed over.
        for (const auto& en : gc->spawnedEnemy)
            if (en)
                if (auto* hp = en->GetComponent<HpSystem>()) targets.push_back(hp);
    } else {
        return StepOutcome::Failed("unknown target '" + a[2] + "'");
    }
    // Finding nobody is a failure, so a scenario cannot carry on as if its hit had landed, for
    // instance when `enemies` runs before the first ship has spawned.
    if (targets.empty()) return StepOutcome::Failed("nothing to damage as '" + a[2] + "'");
    for (HpSystem* hp : targets) hp->Damage(static_cast<float>(*power), Weapon::DamageType::Kinetick, false);
    return StepOutcome::Ok();
}

// Hits every enemy ship of the battle (the boss included) with `power` as soon as it flies, until
// the battle ends: a battle won outright, whatever waves its stars give it.
class EnemySweep : public Component {
    NW_COMPONENT(EnemySweep)
public:
    // Sweep sets this right after adding the component. A ship that survives one hit takes the
    // same hit again at the next update, so the value need not be enough to destroy it at once.
    float power = 0;
    void Update() override {
        GameController* gc = Controller();
        // Once there is an outcome the component stays in place but does nothing, so no damage is
        // dealt while the battle's closing windows are up.
        if (!gc || gc->outcome() != GameController::Outcome::None) return;
        for (const auto& en : gc->spawnedEnemy)
            if (en)
                if (auto* hp = en->GetComponent<HpSystem>()) hp->Damage(power, Weapon::DamageType::Kinetick, false);
        if (Transform* boss = gc->bossBattleTarget.Get())
            if (auto* hp = boss->gameObject()->GetComponent<HpSystem>())
                hp->Damage(power, Weapon::DamageType::Kinetick, false);
    }
};

// Keeps the player's ship where it is until the battle ends: its flight control off and its body
// at rest, so a scenario that is about the map does not hang on where the ship drifts.
class PlayerHold : public Component {
    NW_COMPONENT(PlayerHold)
public:
    // Holding runs in both callbacks because physics steps and frames do not come one for one:
    // several steps can fall within a slow frame, and each of them should start with the body at
    // rest.
    void Update() override { Hold(); }
    void FixedUpdate() override { Hold(); }

private:
    void Hold() {
        GameController* gc = Controller();
        if (!gc || gc->outcome() != GameController::Outcome::None) return;
        PlayerFlightControl* flight = PlayerFlightControl::instance;
        if (!flight) return;
        // Tested on every call, so a flight control that something else switches on again during
        // the battle is switched off at the next one.
        if (flight->enabled()) flight->SetEnabled(false);
        if (Rigidbody* body = flight->_rigidbody.Get()) {
            // Disabling the control does not take away speed the body already has, so both the
            // linear and the turning motion are cleared as well. The position is never written.
            body->SetVelocity(glm::vec3(0));
            body->SetAngularVelocity(glm::vec3(0));
        }
    }
};

StepOutcome Hold(Engine&, const Args& a) {
    GameController* gc = Controller();
    if (!gc || a.size() != 2) return StepOutcome::Failed("usage: battle hold (in a battle)");
    gc->gameObject()->AddComponent<PlayerHold>();
    return StepOutcome::Ok();
}

// Exactly one value is accepted; a wrong word count and an unreadable number both end in the usage
// message. The component goes on the controller's own object, so it belongs to this battle.
StepOutcome Sweep(Engine&, const Args& a) {
    GameController* gc = Controller();
    auto power = a.size() == 3 ? ScenarioNumber(a[2]) : std::nullopt;
    if (!gc || !power) return StepOutcome::Failed("usage: battle sweep POWER (in a battle)");
    gc->gameObject()->AddComponent<EnemySweep>()->power = static_cast<float>(*power);
    return StepOutcome::Ok();
}

Check OutcomeIs(const Args& a) {
    GameController* gc = Controller();
    if (!gc) return "no battle";
    // Indexed by the enum's number, so the names must follow the order of GameController::Outcome,
    // and a new outcome needs an entry here.
    const char* names[] = {"none", "win", "lose"};
    const std::string now = names[static_cast<int>(gc->outcome())];
    // A missing word fails just like a wrong one, and both messages give the current outcome.
    if (a.size() < 3 || a[2] != now) return "outcome is " + now;
    return std::nullopt;
}

// The GameInfo file holds the hull and armour fractions the player's ship has now.
Check SavedFractions(Engine& e) {
    HpSystem* hp = PlayerHp();
    if (!hp) return "no player ship";
    GameInfoManager* run = BattleHarness::RunState(e);
    if (!run || !run->saveManager) return "no save manager";
    // The record is asked of the save manager instead of being read from run->dangeInfo, since the
    // check is about what was saved and not about the run in memory.
    auto saved = run->saveManager->GetSave<DangeInfo>(SaveManager::TypeSave::GameInfo);
    if (!saved) return "no GameInfo file";
    // The maximum depends on the ship's level, so the fraction is taken against the stat at
    // levelStats. A hull of 150 out of 200 gives 0.75.
    const float hull = hp->hull / hp->hullMax.GetStat(hp->levelStats);
    const float armor = hp->armor / hp->armorMax.GetStat(hp->levelStats);
    // Small float differences pass: with 0.75 on the ship, a saved 0.75005 is accepted and 0.7502
    // is not. Either layer being off is enough to fail.
    if (std::abs(saved->procHpShip - hull) > 1e-4f || std::abs(saved->procArmorShip - armor) > 1e-4f)
        return "saved hull " + Fmt(saved->procHpShip) + " armour " + Fmt(saved->procArmorShip) + ", the ship has " +
               Fmt(hull) + " and " + Fmt(armor);
    // A full ship would also match a record that was never updated, so at least one of the two
    // layers has to be below 1 for the check to count.
    if (hull >= 1.0f && armor >= 1.0f) return "the ship took no damage, so the check proves nothing";
    return std::nullopt;
}

// Every currency changed by exactly the battle's drops that the grid does not show, and no item
// reached the stock.
Check PaidKept(Engine& e) {
    // Works out what each currency should be now, starting from the amounts stored at setup and
    // adding the kept drops, then compares that with a fresh snapshot.
    GameController* gc = Controller();
    if (!gc) return "no battle";
    GameInfoManager* run = BattleHarness::RunState(e);
    std::map<std::string, int> expected = Before(e).currencies;
    int kept = 0, shown = 0;
    if (gc->outcome() == GameController::Outcome::None) return "the battle has not ended";
    // The reward window stacks a currency into its first entry, which then holds the whole amount.
    std::set<std::string> counted;
    // Entries with IsShowUI are the ones the grid offers, so they are counted but add nothing to
    // the expected amounts. Kept entries that are not currencies raise `kept` alone.
    for (const ItemRef& it : gc->battleDrops) {
        if (!it) continue;
        if (it->IsShowUI()) {
            ++shown;
            continue;
        }
        ++kept;
        // insert().second is true only the first time an id is seen. If drops of 10 and 20 were
        // stacked, the first entry reads 30 and the second still 20; counting the id once expects
        // 30, where adding both would expect 50.
        if (dynamic_cast<Currency*>(it.Get()) && counted.insert(it->GetItemInfo().id).second)
            expected[it->GetItemInfo().id] += it->GetItemInfo().count;
    }
    // With only one sort of drop, a battle that paid everything or nothing could still match, so
    // the check insists on both.
    if (kept == 0 || shown == 0) return "the battle's drops need kept and shown entries to tell them apart";
    // The finish window that followed has exchanged the run currency for credits.
    if (WindowFinishGame* finish = WindowFinishGame::instance)
        if (finish->ui && finish->ui->activeSelf()) {
            // Applies the same exchange to the expected amounts while the finish window is
            // showing. If 40 of the internal currency were expected and the window paid 4, the
            // internal entry becomes 0 and the common one goes up by 4.
            for (auto& [id, count] : expected)
                if (Currency* c = run->itemDatabase->FindCurrency(Currency::TypeCurrencies::Internal);
                    c && c->currencyInfo.id == id)
                    count = 0;
            if (Currency* c = run->itemDatabase->FindCurrency(Currency::TypeCurrencies::Common))
                expected[c->currencyInfo.id] += finish->paidCommon();
        }
    // Looking up an id that is absent from the new snapshot yields 0, so a currency that has
    // disappeared is reported as 0 against its expected amount.
    Holdings now = Snapshot(*run);
    for (const auto& [id, count] : expected)
        if (now.currencies[id] != count)
            return id + " is " + std::to_string(now.currencies[id]) + ", expected " + std::to_string(count);
    if (now.items != Before(e).items)
        return "the stock holds " + std::to_string(now.items) + " items, it held " + std::to_string(Before(e).items);
    return std::nullopt;
}
}  // namespace

// Each registration gives a name, a handler and a usage text. a[0] is the command's own name, so
// the handlers read their arguments from a[1] on and check the word count before they index.
void AddBattleRecordSteps(ScenarioRunner& runner) {
    runner.AddCommand(
        "battle",
        [](Engine& e, const Args& a) -> StepOutcome {
            if (a.size() < 2) return StepOutcome::Failed("usage: battle dange|company|bot|drop|damage ...");
            if (a[1] == "dange" || a[1] == "company") return SetUpBattle(e, a);
            if (a[1] == "drop") return Drop(e, a);
            if (a[1] == "damage") return Damage(e, a);
            if (a[1] == "sweep") return Sweep(e, a);
            if (a[1] == "hold") return Hold(e, a);
            if (a[1] == "bot") {
                GameController* gc = Controller();
                if (!gc) return StepOutcome::Failed("no battle");
                // AttachBattleBot returns the bot already on the ship if there is one, so
                // repeating this step is harmless; it gives null only when the controller has no
                // flight control.
                return AttachBattleBot(*gc) ? StepOutcome::Ok() : StepOutcome::Failed("no flight control");
            }
            return StepOutcome::Failed("unknown battle step '" + a[1] + "'");
        },
        "battle dange|company [finish] [hp F] [armor F] [level N] [fit M,M...] [shiplevel N] ENEMY=COUNT... "
        "[reward ID=COUNT...] | "
        "battle bot | battle drop ID=COUNT... | battle damage player|boss|enemies POWER | battle sweep POWER | "
        "battle hold");
    // `run new frontier_route [level 2]`: a new run on that layout, as the mode selection starts one.
    // `run scrap 150`: the run currency the player carries, saved as a battle's scrap would be.
    runner.AddCommand(
        "run",
        [](Engine& e, const Args& a) -> StepOutcome {
            if (a.size() == 3 && a[1] == "scrap") {
                ItemDatabase* db = ItemDatabase::Current(e);
                auto n = ScenarioNumber(a[2]);
                if (!db) return StepOutcome::Failed("no item database");
                if (!n || *n < 0) return StepOutcome::Failed("not an amount: " + a[2]);
                // Cleared before the new amount is added, so N is the total and not an increase: a
                // player carrying 40 has 150 after `run scrap 150`.
                db->SetZeroCurrency(Currency::TypeCurrencies::Internal);
                db->AddItems({db->GetNewCurrency(Currency::TypeCurrencies::Internal, static_cast<int>(*n))}, true);
                return StepOutcome::Ok();
            }
            // The length must be 3, or 5 with `level` as the fourth word, so `run new LAYOUT
            // level` without a number is refused. Without the option the level stays 0.
            if ((a.size() != 3 && a.size() != 5) || a[1] != "new" || (a.size() == 5 && a[3] != "level"))
                return StepOutcome::Failed("usage: run new LAYOUT [level N] | run scrap N");
            GameInfoManager* run = BattleHarness::RunState(e);
            if (!run) return StepOutcome::Failed("no run state");
            int level = 0;
            if (a.size() == 5) {
                auto n = ScenarioNumber(a[4]);
                if (!n || *n < 0) return StepOutcome::Failed("not a level: " + a[4]);
                level = static_cast<int>(*n);
            }
            run->CreateNewDange(a[2], level, {});
            // The isCreating flag is what tells whether CreateNewDange produced a run, for example
            // when the layout name is not known.
            return run->dangeInfo.isCreating ? StepOutcome::Ok() : StepOutcome::Failed("no run could be made");
        },
        "run new LAYOUT [level N] | run scrap N");
    // `killafter 2`: the program stops as a kill would (nothing more written, no clean-up) right
    // after the second write or delete in the save folder from now on; `killafter 1 GameInfo`
    // counts only that file's. A restart test's first half so ends between two saves of one step.
    runner.AddCommand(
        "killafter",
        [](Engine& e, const Args& a) -> StepOutcome {
            auto n = a.size() == 2 || a.size() == 3 ? ScenarioNumber(a[1]) : std::nullopt;
            if (!n || *n < 1) return StepOutcome::Failed("usage: killafter N [FILE] (N from 1)");
            GameInfoManager* run = BattleHarness::RunState(e);
            if (!run || !run->saveManager) return StepOutcome::Failed("no save manager");
            const int total = static_cast<int>(*n);
            const std::string only = a.size() == 3 ? a[2] : std::string();
            // The counter is shared because a std::function can be copied: all copies of the
            // handler go on with one count. It also lets the handler, which is const, change the
            // number.
            auto done = std::make_shared<int>(0);
            // Assigning the hook replaces the handler set before, so a second `killafter` starts
            // counting again from zero with its own limit and file.
            run->saveManager->onChanged = [done, total, only](const std::string& nameFile) {
                if (!only.empty() && nameFile != only) return;
                Log::Info("killafter: change " + std::to_string(++*done) + " of " + std::to_string(total) + ": " +
                          nameFile);
                // With a limit of 2 the first matching change is only logged and the second goes
                // on to the exit. Changes to other files returned earlier and are not counted when
                // a file was named.
                if (*done < total) return;
                std::printf("killafter: stopped after writing %s\n", nameFile.c_str());
                // std::_Exit runs no destructors or exit handlers and need not flush open streams,
                // so the line has to be pushed out by hand or it could be lost.
                std::fflush(stdout);
                std::_Exit(0);
            };
            return StepOutcome::Ok();
        },
        "killafter N [FILE]");
    runner.AddCommand(
        "seed",
        [](Engine& e, const Args& a) -> StepOutcome {
            auto n = a.size() > 1 ? ScenarioNumber(a[1]) : std::nullopt;
            if (!n || *n < 0) return StepOutcome::Failed("usage: seed N");
            // The asteroid sizes are drawn from this generator while the battle scene is built, so
            // the seed has to be set before that for them to repeat.
            e.random.Seed(static_cast<uint64_t>(*n));
            return StepOutcome::Ok();
        },
        "seed N");
    runner.AddAssertion(
        "battle",
        [](Engine& e, const Args& a) -> Check {
            // Each form is matched together with its least number of words, so one that is too
            // short falls through to the usage message at the end and fails.
            if (a.size() >= 2 && a[1] == "outcome") return OutcomeIs(a);
            if (a.size() >= 2 && a[1] == "savedfractions") return SavedFractions(e);
            if (a.size() >= 2 && a[1] == "paidkept") return PaidKept(e);
            if (a.size() >= 4 && a[1] == "balance") {
                GameInfoManager* run = BattleHarness::RunState(e);
                auto n = ScenarioNumber(a[3]);
                if (!run || !n) return "no run state or no number";
                const int have = run->itemDatabase->GetCurrencyInfo(a[2]).count;
                // The balance must match exactly, unlike `kills`, and the failure message gives
                // the amount actually held.
                if (have != static_cast<int>(*n)) return a[2] + " is " + std::to_string(have);
                return std::nullopt;
            }
            if (a.size() >= 3 && a[1] == "ship") {
                // The ship flying the battle, as built from the run's record: the id and the
                // battle body (its model, and its damage model on the flight rig).
                GameController* gc = Controller();
                Ship* ship = gc ? gc->ShipPlayer() : nullptr;
                if (!ship) return "no player ship";
                if (ship->shipInfo.id != a[2]) return "the player flies " + ship->shipInfo.id;
                // The id alone would not show that the body was fitted, so the model child and the
                // damage model are looked for as well. Each missing part has its own message.
                if (!ship->transform()->Find("Model")) return "the ship has no model";
                if (!dynamic_cast<HpSystem*>(ship->hpSystem.Get())) return "the ship has no damage model";
                return std::nullopt;
            }
            if (a.size() >= 3 && a[1] == "kills") {
                GameController* gc = Controller();
                auto n = ScenarioNumber(a[2]);
                if (!gc || !n) return "no battle or no number";
                // A lower bound: `kills 3` passes with 3 or more, so ships destroyed between the
                // event and the check do not break the scenario.
                if (gc->countEnemyDestroy < *n) return "kills " + std::to_string(gc->countEnemyDestroy);
                return std::nullopt;
            }
            return "usage: battle outcome none|win|lose | savedfractions | paidkept | kills N | balance ID N | ship ID";
        },
        "battle outcome none|win|lose | savedfractions | paidkept | kills N (at least) | balance ID N | ship ID");
}
