/*
 * Drives a run as a per-frame state machine: Update applies the time limits and watches the
 * battle, then Act picks one thing to do from the windows shown and hands the map or home screen
 * to its own method. Every tap goes through TapWhenSettled, which queues a touch that the feeder
 * sends at the next BeginFrame. TapWhenSettled returns true both while it waits and when it taps,
 * so callers test settling_.empty() before recording a step as done. Flags set that way carry the
 * sequence from frame to frame, and Finish closes the report once. ChooseAnswer and ChooseOffer
 * are static and touch no pilot state.
 */
#include "scenes/RunPilot.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include <nlohmann/json.hpp>

#include "battle/GameController.h"
#include "battle/PlayerFlightControl.h"
#include "battle/SpaceAI.h"
#include "dungeon/GameInfoManager.h"
#include "dungeon/Manager.h"
#include "dungeon/StarInMap.h"
#include "dungeon/StructureDange.h"
#include "dungeon/WindowEvent.h"
#include "home_ui/WindowFinishGame.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiScenarioSteps.h"
#include "scenes/BattleScene.h"

namespace {
constexpr const char* kNameEntry = "InputNamePlayer/ui";
constexpr const char* kNameField = "InputNamePlayer/ui/InputName";
constexpr const char* kNameSave = "InputNamePlayer/ui/SaveButton";
constexpr const char* kRaids = "Home/MainMenu/Menu/ButtonRaids";
constexpr const char* kModeScreen = "Home/PlayGame/Ui";
constexpr const char* kModePanels = "Home/PlayGame/Ui/List/Content";
constexpr const char* kDangeTab = "Home/PlayGame/Ui/Mode_Dange";
constexpr const char* kStart = "Home/PlayGame/Ui/ButtonStart";
constexpr const char* kContinue = "Home/PlayGame/Ui/ButtonContinue";
constexpr const char* kMessageOk = "ModalWindows/WindowMessage/Ui/Panel/ButtonOk";
constexpr const char* kRewardNext = "ModalWindows/WindowsReward/Ui/Panel/Elements/ButtonNext";
constexpr const char* kTakeAll = "Inventory/Ui/ButtonTakeAll";
constexpr const char* kInventoryContinue = "Inventory/Ui/ButtonContinue";
constexpr const char* kEventWindow = "EventWindow/Ui";
constexpr const char* kEventClose = "EventWindow/Ui/Panel/ButtonClose";
constexpr const char* kFinishButton = "FinishWindow/Ui/Panel/ButtonFinish";
constexpr const char* kFinishStars = "FinishWindow/Ui/Panel/Stats/StarsValue";
constexpr const char* kShopWindow = "ShopWindow/Ui";
// A prefix, not a whole path: ActShop appends the offer's index, so offer 2 is tapped at
// ".../Offer_2".
constexpr const char* kShopOffers = "ShopWindow/Ui/Panel/Offers/Offer_";
constexpr const char* kShopLeave = "ShopWindow/Ui/Panel/ButtonClose";

// Null while there is no Manager or it has no info manager; ActMap then reports nothing to do, and
// the stuck limit bounds the wait.
GameInfoManager* RunState() {
    Manager* m = Manager::instance;
    return m ? m->gameInfoManager.Get() : nullptr;
}

int InternalCurrency(GameInfoManager& run) {
    if (!run.itemDatabase) return 0;
    return run.itemDatabase->GetCurrencyInfo(Currency::TypeCurrencies::Internal).count;
}

// The template id of a spawned ship: its object is a copy named after the template.
std::string EnemyId(const GameObject& go) {
    return go.name;
}
}  // namespace

const char* RunPilotReport::ResultName(Result r) {
    switch (r) {
        case Result::Running:
            return "running";
        case Result::Won:
            return "won";
        case Result::Lost:
            return "lost";
        case Result::NotStarted:
            return "not_started";
        case Result::TimedOut:
            return "timed_out";
        case Result::Stuck:
            return "stuck";
    }
    return "?";
}

// The fixed part is cut at 255 characters by snprintf; the loss details and the reason are
// appended to the string afterwards, so their length is not limited by the buffer.
std::string RunPilotReport::Line() const {
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "runpilot: result=%s layout=%s stars=%d battles=%d events=%d shop=%d scrap=%d credits=%d "
                  "seconds=%.1f battle_seconds=%.1f",
                  ResultName(result), layout.empty() ? "-" : layout.c_str(), starsCompleted, battlesWon, eventsAnswered,
                  shopPurchases, runCurrency, credits, seconds, battleSeconds);
    std::string line = buf;
    // -1 stands for the boss, so the test is >= -1; the default -2 leaves the battle details out.
    if (result == Result::Lost && lostStar >= -1) {
        line += " lost_star=" + std::to_string(lostStar) + " lost_template=" + std::to_string(lostStarTemplate) +
                " lost_scene=" + lostScene + " killer=" + (killer.empty() ? "-" : killer) + " enemies=";
        for (size_t i = 0; i < lostEnemies.size(); ++i) line += (i ? "," : "") + lostEnemies[i];
    }
    if (!why.empty()) line += " why=\"" + why + "\"";
    return line;
}

std::string RunPilotReport::Json() const {
    nlohmann::json j;
    j["result"] = ResultName(result);
    j["why"] = why;
    j["layout"] = layout;
    j["stars"] = starsCompleted;
    j["battlesWon"] = battlesWon;
    j["events"] = eventsAnswered;
    j["shopVisits"] = shopVisits;
    j["shopPurchases"] = shopPurchases;
    j["lostStar"] = lostStar;
    j["lostStarTemplate"] = lostStarTemplate;
    j["lostScene"] = lostScene;
    j["lostEnemies"] = lostEnemies;
    j["killer"] = killer;
    j["runCurrency"] = runCurrency;
    j["credits"] = credits;
    j["seconds"] = seconds;
    j["battleSeconds"] = battleSeconds;
    j["battleTimes"] = battleTimes;
    return j.dump();
}

// The member Start() reads policy.finger, so the policy has to be in place before the component's
// Start runs.
RunPilot* RunPilot::Start(Engine& engine, RunPilotPolicy policy, std::function<void(const RunPilotReport&)> onDone) {
    GameObject* go = engine.PersistentScene().CreateObject("RunPilot");
    auto* pilot = go->AddComponent<RunPilot>();
    pilot->policy = std::move(policy);
    pilot->onDone = std::move(onDone);
    return pilot;
}

// The lift is handled before the press on purpose: a tap queued in frame 10 is pressed at the
// start of frame 11 and lifted at the start of frame 12. In the other order both would fall into
// one frame. Busy() stays true until the lift, which keeps `at` unchanged, so the finger goes up
// where it went down.
void RunPilot::Feeder::BeginFrame() {
    if (!input) return;
    if (up) {
        input->EndTouch(finger, at);
        up = false;
    }
    if (down) {
        input->BeginTouch(finger, at);
        down = false;
        up = true;
    }
    if (!text.empty()) {
        input->TypeText(text);
        text.clear();
    }
}

void RunPilot::Start() {
    feeder_.input = engine().input.get();
    feeder_.finger = policy.finger;
    engine().AddInputFeeder(&feeder_);
    startedAt_ = engine().time.unscaledTime;
    // Counting idle time from the pilot's start, not from zero, keeps the stuck limit from firing
    // at once in a game that has already run for a while.
    lastActionAt_ = startedAt_;
}

void RunPilot::OnDestroy() {
    // The feeder is a member of this component, so the engine must let go of its pointer before
    // the component's memory is gone.
    engine().RemoveSystem(&feeder_);
    // A finger left down would hold whatever it pressed.
    if (feeder_.up) engine().input->EndTouch(feeder_.finger, feeder_.at);
}

// Scores each offered answer by its expected value: every variant's calls are summed into a value,
// and the values are averaged by the variants' chances. Hull and armour are fractions from 0 to 1.
int RunPilot::ChooseAnswer(const StarInMapEvent& star, float hull, float armor, int runCurrency,
                           const RunPilotPolicy& p) {
    const bool low = hull < p.lowHull || armor < p.lowArmor;
    // Each weight looks at its own gauge: with the default policy, hull 0.4 and armour 0.9 make
    // hull changes count three times and armour changes once, while `low` is already true for the
    // scrap and item values.
    const float hullWeight = hull < p.lowHull ? p.healWeight : 1.0f;
    const float armorWeight = armor < p.lowArmor ? p.healWeight : 1.0f;
    int best = -1, offered = 0;
    // Starting at minus infinity lets the least bad answer win when all are harmful; -1 is left
    // only when nothing is offered.
    float bestWorth = -std::numeric_limits<float>::infinity();
    for (const AnswarEvent& answar : star.answars) {
        if (!WindowEvent::Offered(answar, hull, armor, runCurrency)) continue;
        float total = 0, worth = 0;
        // Chances are relative weights and need not add up to 100: 30 and 10 become shares of 0.75
        // and 0.25. Negative ones count as zero, and a total of zero gives every variant a zero
        // share instead of a division by zero.
        for (const VariantAnswarEvent& v : answar.variantEvents) total += std::max(0.0f, v.chance);
        for (const VariantAnswarEvent& v : answar.variantEvents) {
            const float share = total > 0 ? std::max(0.0f, v.chance) / total : 0.0f;
            float value = 0;
            for (const EventCall& call : v.events) switch (call.type) {
                    // At hull 0.4 with weight 3, healing 80 points is capped at the missing 0.6
                    // and counts 1.8; losing 50 is capped at the 0.4 left and counts -1.2.
                    case EventCall::Type::AddHealingHp:
                        // What can be healed counts, a loss counts whole; points are hundredths of the hull.
                        value += hullWeight * (call.value > 0 ? std::min(call.value / 100.0f, 1 - hull)
                                                              : std::max(call.value / 100.0f, -hull));
                        break;
                    case EventCall::Type::AddHealingArmor:
                        value += armorWeight * (call.value > 0 ? std::min(call.value / 100.0f, 1 - armor)
                                                               : std::max(call.value / 100.0f, -armor));
                        break;
                    // The cost grows with the scrap held and tops out at 500: losing 250 counts
                    // 0.1 normally and 0.025 while low.
                    case EventCall::Type::SetZeroInternalCurrency:
                        // Scrap matters less than survival, and less still while the ship is low.
                        value -= (low ? 0.05f : 0.2f) * std::min(1.0f, runCurrency / 500.0f);
                        break;
                    // A flat value, whatever the items are: 0.15 equals 15 points of unweighted
                    // healing.
                    case EventCall::Type::AddItems:
                        value += low ? 0.05f : 0.15f;
                        break;
                }
            worth += share * value;
        }
        // A later answer must be better by more than rounding noise, otherwise the earlier of two
        // equal answers could lose its place.
        if (worth > bestWorth + 1e-6f) {
            bestWorth = worth;
            best = offered;
        }
        // Only offered answers advance the index, since the skipped ones jump past this line. With
        // the second of three answers not offered, choosing the third returns 1.
        ++offered;
    }
    return best;
}

// ActMap asks this to decide whether the post is worth opening and ActShop asks it again for each
// purchase, so both must pass the same inputs; otherwise the pilot could open the post only to
// leave it, over and over.
int RunPilot::ChooseOffer(const std::vector<MapShopOffer>& offers, const std::vector<ShopOfferInfo>& records,
                          float hull, float armor, int runCurrency, const RunPilotPolicy& p) {
    using Type = MapShopOffer::Type;
    auto record = [&records](size_t k) -> const ShopOfferInfo* {
        for (const ShopOfferInfo& r : records)
            if (r.offer == static_cast<int>(k)) return &r;
        return nullptr;
    };
    // What the post still sells: an offer without a record was never stocked, and goods whose draw
    // came out empty are sold out.
    auto forSale = [&](size_t k) {
        const ShopOfferInfo* r = record(k);
        return r && !r->isBought && (offers[k].type != Type::Items || !r->items.empty());
    };
    // Takes the first matching repair in list order that the scrap covers, not the cheapest; a
    // price equal to the scrap held is affordable.
    auto firstRepair = [&](Type type) {
        for (size_t k = 0; k < offers.size(); ++k)
            if (offers[k].type == type && forSale(k) && runCurrency >= offers[k].price) return static_cast<int>(k);
        return -1;
    };
    // A hull repair that is needed but cannot be paid for does not end the search: armour is tried
    // next, then goods, which the reserve below holds back.
    if (hull < p.repairHull)
        if (int k = firstRepair(Type::RepairHull); k >= 0) return k;
    if (armor < p.repairArmor)
        if (int k = firstRepair(Type::RepairArmor); k >= 0) return k;
    if (!p.buyGoods) return -1;
    // Scrap is spare when the repairs still on sale stay paid for after the goods.
    int reserve = 0;
    // The reserve covers every repair still on sale, even one not needed now. With repairs at 100
    // and 60 it is 160, so 250 scrap buys goods at 80 (170 left) but not at 100 (150 left).
    for (size_t k = 0; k < offers.size(); ++k)
        if (offers[k].type != Type::Items && forSale(k)) reserve += std::max(0, offers[k].price);
    for (size_t k = 0; k < offers.size(); ++k)
        if (offers[k].type == Type::Items && forSale(k) && runCurrency - offers[k].price >= reserve)
            return static_cast<int>(k);
    return -1;
}

// Finds the first open shop record whose Star_k object carries a StarInMapShop. `shop` is written
// only on success, so callers set it to null beforehand.
int RunPilot::ShopStar(const DangeInfo& info, const StarInMapShop** shop) const {
    for (size_t k = 0; k < info.infoStars.size(); ++k) {
        const StarInfo& s = info.infoStars[k];
        if (s.type != StarInfo::TypeStar::Shop || s.typeStatus != StarInfo::TypeStatusStar::Open) continue;
        GameObject* go = engine().Find("Star_" + std::to_string(k), true);
        const StarInMapShop* star = go ? go->GetComponent<StarInMapShop>() : nullptr;
        if (!star) continue;
        if (shop) *shop = star;
        return static_cast<int>(k);
    }
    return -1;
}

// Makes one decision per call from the current scrap and stock, so a series of purchases comes
// from repeated frames. With no shop star found, the post is left as if nothing were wanted.
bool RunPilot::ActShop(GameInfoManager& run) {
    const DangeInfo& info = run.dangeInfo;
    const StarInMapShop* shop = nullptr;
    ShopStar(info, &shop);
    const int offer = shop ? ChooseOffer(shop->offers, info.shopOffers, info.procHpShip, info.procArmorShip,
                                         InternalCurrency(run), policy)
                           : -1;
    if (offer < 0) return TapWhenSettled(kShopLeave);
    if (TapWhenSettled(kShopOffers + std::to_string(offer))) {
        if (settling_.empty()) ++report_.shopPurchases;
        return true;
    }
    return false;
}

// A widget without a Selectable counts as interactable. The RectTransform test matters to
// TapWhenSettled, which uses that component without checking it again. Pass false to ask only
// whether a window is on screen.
bool RunPilot::Shown(const std::string& path, bool needInteractable) const {
    GameObject* go = engine().Find(path, true);
    if (!go || !go->GetComponent<RectTransform>() || !UiScenarioSteps::IsShown(*go)) return false;
    if (!needInteractable) return true;
    const Selectable* s = go->GetComponent<Selectable>();
    return !s || s->IsInteractable();
}

// Returns false only when the widget cannot be tapped now. True means either that it is still
// settling, with settling_ holding its path, or that the tap was queued, with settling_ empty.
// Asking for another path restarts the wait.
bool RunPilot::TapWhenSettled(const std::string& path) {
    if (!Shown(path)) return false;
    const double now = engine().time.unscaledTime;
    if (settling_ != path) {
        settling_ = path;
        settlingSince_ = now;
    }
    if (now - settlingSince_ < policy.settleSeconds) return true;
    GameObject* go = engine().Find(path, true);
    const glm::vec2 at = go->GetComponent<RectTransform>()->ScreenRect().Center();
    Log::Debug("runpilot: tap " + path);
    // A tap that changes nothing would be repeated for ever: the same widget many times in a row
    // is a screen the pilot does not know how to leave.
    repeats_ = path == lastTapped_ ? repeats_ + 1 : 0;
    lastTapped_ = path;
    // The first tap leaves repeats_ at 0, so 30 taps in a row on one widget go out and the 31st
    // attempt ends the run. A tap on any other widget resets the count.
    if (repeats_ >= kMaxRepeats) {
        Finish(RunPilotReport::Result::Stuck, "tapping " + path + " changes nothing");
        return true;
    }
    feeder_.down = true;
    feeder_.at = at;
    // An empty settling_ is the callers' sign that the tap went out, and it also makes the same
    // widget settle anew before its next tap.
    settling_.clear();
    lastActionAt_ = now;
    return true;
}

// The first call wins. reported_ is set before anything else, so later calls in the same frame
// change nothing, and onDone runs last, when the report is complete.
void RunPilot::Finish(RunPilotReport::Result result, const std::string& why) {
    if (reported_) return;
    reported_ = true;
    report_.result = result;
    if (!why.empty()) report_.why = why;
    report_.seconds = engine().time.unscaledTime - startedAt_;
    Log::Info(report_.Line());
    if (onDone) onDone(report_);
}

void RunPilot::Update() {
    if (reported_) return;
    const double now = engine().time.unscaledTime;
    // One thing at a time: a tap or typing under way finishes first.
    if (feeder_.Busy()) return;
    if (now - startedAt_ > policy.timeLimitSeconds) {
        Finish(RunPilotReport::Result::TimedOut, "over the time limit");
        return;
    }
    const std::string& scene = engine().ActiveScene().Name();
    // Leaving ends when the scene name changes. The settling path is dropped too, so a widget with
    // the same path in the new scene gets its full wait.
    if (scene != lastScene_) {
        lastScene_ = scene;
        leaving_ = false;
        settling_.clear();
    }
    GameController* gc = GameController::instance;
    const bool inBattle = gc && engine().ActiveScene().Name().rfind("battle_", 0) == 0;
    // This must come before the battleOver_ test: it clears that flag for a new controller, and a
    // value left from the previous battle would otherwise send the pilot tapping during the
    // flight.
    if (inBattle) WatchBattle(*gc);
    // While the bot flies there is nothing to tap; the battle's own windows come after it.
    if (inBattle && !battleOver_) {
        // Flight does not count as idle time, so after a long battle the stuck limit starts from
        // its last undecided frame.
        lastActionAt_ = now;
        if (now - battleStartedAt_ > policy.battleLimitSeconds)
            Finish(RunPilotReport::Result::TimedOut,
                   "the battle in " + engine().ActiveScene().Name() + " did not end in " +
                       std::to_string(static_cast<int>(policy.battleLimitSeconds)) + " s");
        return;
    }
    // Two ways to be stuck: Act found nothing to tap, or it keeps returning true without tapping,
    // as when leaving_ waits for a scene that does not come. A widget still settling is exempt
    // from the second.
    if (!Act() && now - lastActionAt_ > policy.stuckSeconds)
        Finish(RunPilotReport::Result::Stuck, "nothing to tap in scene " + engine().ActiveScene().Name());
    else if (settling_.empty() && now - lastActionAt_ > policy.stuckSeconds)
        Finish(RunPilotReport::Result::Stuck, "waiting in scene " + engine().ActiveScene().Name());
}

void RunPilot::WatchBattle(GameController& gc) {
    const double now = engine().time.unscaledTime;
    // A different controller means a new battle, so the clock and the per-battle flags start over.
    if (battle_.Get() != &gc) {
        battle_ = &gc;
        battleStartedAt_ = now;
        battleOver_ = false;
        tookAll_ = false;
    }
    if (!battleOver_ && gc.outcome() == GameController::Outcome::None) {
        // The bot takes the controls once the flight rig is there.
        if (gc.flightControl) AttachBattleBot(gc);
        return;
    }
    // The outcome stays set on later frames; this return keeps the battle from being counted
    // twice.
    if (battleOver_) return;
    battleOver_ = true;
    const double length = now - battleStartedAt_;
    report_.battleTimes.push_back(length);
    report_.battleSeconds += length;
    // Any outcome but Win is taken as a loss. Act reads this flag once home is reached to tell a
    // won run from a lost one.
    lastBattleWon_ = gc.outcome() == GameController::Outcome::Win;
    if (lastBattleWon_) {
        ++report_.battlesWon;
        return;
    }
    report_.lostStar = pickedStar_;
    report_.lostStarTemplate = pickedTemplate_;
    report_.lostScene = engine().ActiveScene().Name();
    report_.lostEnemies.clear();
    glm::vec3 here(0.0f);
    if (gc.flightControl) here = gc.flightControl->transform()->GetPosition();
    float nearest = std::numeric_limits<float>::max();
    // Lists one enemy and keeps the nearest so far as the killer. Null objects are skipped, and
    // one without a SpaceAI is listed at level 0.
    auto note = [&](GameObject* go) {
        if (!go) return;
        const SpaceAI* ai = go->GetComponent<SpaceAI>();
        report_.lostEnemies.push_back(EnemyId(*go) + "@" + std::to_string(ai ? ai->shipLevel : 0));
        const float d = glm::length(go->transform()->GetPosition() - here);
        if (d < nearest) {
            nearest = d;
            report_.killer = report_.lostEnemies.back();
        }
    };
    for (const Handle<GameObject>& e : gc.spawnedEnemy) note(e.Get());
    if (Transform* boss = gc.bossBattleTarget.Get()) note(boss->gameObject());
}

// The order of the checks is the priority: finish window, reward window, leftover-loot question,
// reward inventory, then the scene itself. Windows come before the scene so that the map or home
// behind them is not tapped.
bool RunPilot::Act() {
    const std::string scene = engine().ActiveScene().Name();
    // Back home after the finish window: the run is over.
    if (finishing_ && scene == "Home") {
        // The run is won only when the last pick was the boss (-1) and that battle was won.
        Finish(lastBattleWon_ && pickedStar_ == -1 ? RunPilotReport::Result::Won : RunPilotReport::Result::Lost);
        return true;
    }
    if (Shown(kFinishButton)) {
        // The window's figures are read once, before its button is tapped, because the window goes
        // away with the scene.
        if (!finishSeen_) {
            finishSeen_ = true;
            if (WindowFinishGame* w = WindowFinishGame::instance) {
                report_.runCurrency = w->countInternal();
                report_.credits = w->paidCommon();
            }
            if (GameObject* stars = engine().Find(kFinishStars, true))
                if (const Text* t = stars->GetComponent<Text>()) report_.starsCompleted = std::atoi(t->text.c_str());
        }
        if (!finishing_ && TapWhenSettled(kFinishButton)) {
            if (settling_.empty()) finishing_ = true;
            return true;
        }
    }
    // The finish window's button was tapped: home is loading.
    if (finishing_) return true;
    if (TapWhenSettled(kRewardNext)) return true;
    // Loot the hold could not take: the reward inventory asks before leaving it, and it is left.
    if (Shown(kInventoryContinue) && Shown(kMessageOk)) return TapWhenSettled(kMessageOk);
    // Each opening of the reward tray (after a battle or an event's loot) is emptied into the hold first.
    if (!Shown(kInventoryContinue, false)) tookAll_ = false;
    if (Shown(kInventoryContinue)) {
        if (!tookAll_ && Shown(kTakeAll)) {
            if (TapWhenSettled(kTakeAll) && settling_.empty()) tookAll_ = true;
            return true;
        }
        return TapWhenSettled(kInventoryContinue);
    }
    if (scene == "Map") return ActMap();
    return ActHome();
}

// Works through the start of a run one tap at a time: name entry, then any question, then the mode
// screen with mode, difficulty and start. Each flag is set only when its tap has gone out, so an
// interrupted step is tried again.
bool RunPilot::ActHome() {
    if (Shown(kNameEntry, false)) {
        if (!typedName_) {
            // The field is tapped before the text is fed, so that it has the focus when the typing
            // arrives.
            if (TapWhenSettled(kNameField) && settling_.empty()) typedName_ = true;
            return true;
        }
        if (!typedText_) {
            // Text fed during a frame is cleared at its end: it goes in as the next frame begins.
            feeder_.text = policy.pilotName;
            typedText_ = true;
            return true;
        }
        return TapWhenSettled(kNameSave);
    }
    if (engine().ActiveScene().Name() != "Home") return false;
    if (runStarted_) {
        // Home again without a finish window: the run ended somewhere the pilot did not see.
        Finish(RunPilotReport::Result::Stuck, "back home without a finish window");
        return true;
    }
    if (Shown(kMessageOk)) {
        // Three confirmations are allowed over the whole start; a fourth question ends the attempt
        // instead of looping.
        if (messagesOk_ >= 3) {
            Finish(RunPilotReport::Result::NotStarted, "the mode selection keeps asking instead of starting");
            return true;
        }
        if (TapWhenSettled(kMessageOk) && settling_.empty()) ++messagesOk_;
        return true;
    }
    // The run was asked for: the map is loading (or a question comes first, above).
    if (leaving_) return true;
    if (!Shown(kModeScreen, false)) return TapWhenSettled(kRaids);
    if (policy.mode.empty()) {
        if (TapWhenSettled(kContinue)) {
            // Stays false while Continue is settling and turns true with the tap, which stops
            // further taps until the scene changes.
            leaving_ = settling_.empty();
            return true;
        }
        Finish(RunPilotReport::Result::NotStarted, "no run to continue");
        return true;
    }
    if (!pickedMode_) {
        // The mode's panel, named after the mode; the dungeon group's tab lists it.
        const std::string panel = std::string(kModePanels) + "/Panel_" + policy.mode;
        if (!Shown(panel, false)) return TapWhenSettled(kDangeTab);
        if (TapWhenSettled(panel) && settling_.empty()) pickedMode_ = true;
        return true;
    }
    if (!pickedDifficulty_) {
        const std::string tab = std::string(kModeScreen) + "/Complexity_" + std::to_string(policy.difficulty);
        // A difficulty tab that is hidden or not interactable ends the attempt at once, with no
        // wait for it to open.
        if (!Shown(tab)) {
            Finish(RunPilotReport::Result::NotStarted,
                   "difficulty " + std::to_string(policy.difficulty) + " of " + policy.mode + " is not open");
            return true;
        }
        if (TapWhenSettled(tab) && settling_.empty()) pickedDifficulty_ = true;
        return true;
    }
    if (TapWhenSettled(kStart)) {
        leaving_ = settling_.empty();
        return true;
    }
    return false;
}

bool RunPilot::ActMap() {
    // From here on, reaching home without having tapped the finish button counts as stuck.
    runStarted_ = true;
    GameInfoManager* run = RunState();
    if (!run) return false;
    const DangeInfo& info = run->dangeInfo;
    if (!info.idStructure.empty()) report_.layout = info.idStructure;
    report_.starsCompleted = info.GetCompliteStars();
    const double now = engine().time.unscaledTime;
    // A battle was picked: the map waits for its scene.
    if (leaving_) return true;

    if (Shown(kEventWindow, false)) {
        // Closing is tried before answering, so an event whose close button can be tapped gets no
        // answer.
        if (TapWhenSettled(kEventClose)) return true;
        // -1 means no event is open; it is restored below once the window is gone. With the
        // default policy the answer is tapped about 6.6 s after opening: 6 s of reading, then 0.6
        // s of settling.
        if (eventOpenedAt_ < 0) eventOpenedAt_ = now;
        if (now - eventOpenedAt_ < policy.readSeconds) return true;
        GameObject* starObject = engine().Find("Star_" + std::to_string(pickedStar_), true);
        const StarInMapEvent* star = starObject ? starObject->GetComponent<StarInMapEvent>() : nullptr;
        int choice =
            star ? ChooseAnswer(*star, info.procHpShip, info.procArmorShip, InternalCurrency(*run), policy) : 0;
        // With no star object or no offered answer the pilot falls back to Answer_0; if that is
        // not shown either, the method returns false and the stuck limit applies.
        if (choice < 0) choice = 0;
        const std::string answer = "EventWindow/Ui/Panel/Answers/Answer_" + std::to_string(choice);
        if (TapWhenSettled(answer)) {
            if (settling_.empty()) ++report_.eventsAnswered;
            return true;
        }
        return false;
    }
    eventOpenedAt_ = -1;

    if (Shown(kShopWindow, false)) return ActShop(*run);
    // The trading post first, while it sells something wanted: a person mends the ship before the
    // boss, and spends the scrap the run will not need.
    const StarInMapShop* shop = nullptr;
    const int shopStar = ShopStar(info, &shop);
    if (shop && ChooseOffer(shop->offers, info.shopOffers, info.procHpShip, info.procArmorShip, InternalCurrency(*run),
                            policy) >= 0) {
        const std::string star = "Star_" + std::to_string(shopStar);
        if (TapWhenSettled(star)) {
            if (settling_.empty()) ++report_.shopVisits;
            return true;
        }
    }

    const std::string boss = "Map/Layout/" + info.idStructure + "/Boss/BossButton";
    // The button passes only when it is shown and interactable, so a boss that is not open yet
    // falls through to the stars. The -1 recorded here is what Act later checks for a win.
    if (TapWhenSettled(boss)) {
        if (settling_.empty()) {
            pickedStar_ = -1;
            pickedTemplate_ = -1;
            leaving_ = true;
        }
        return true;
    }
    const bool low = info.procHpShip < policy.lowHull || info.procArmorShip < policy.lowArmor;
    int battle = -1, event = -1;
    for (size_t k = 0; k < info.infoStars.size(); ++k) {
        const StarInfo& s = info.infoStars[k];
        if (s.typeStatus != StarInfo::TypeStatusStar::Open) continue;
        // The trading post is neither a battle nor an event, and visiting it completes nothing.
        if (s.type == StarInfo::TypeStar::Shop) continue;
        if (!Shown("Star_" + std::to_string(k))) continue;
        // Every kind other than Event counts as a battle here, shops being skipped above. Each
        // slot keeps the first star found, which gives the lowest k.
        int& slot = s.type == StarInfo::TypeStar::Event ? event : battle;
        if (slot < 0) slot = static_cast<int>(k);
    }
    // With battle star 2 and event star 5 open, a low ship picks 5 and a sound one picks 2; if one
    // kind is missing, the other is taken.
    int pick = low ? (event >= 0 ? event : battle) : (battle >= 0 ? battle : event);
    if (pick < 0) return false;
    if (TapWhenSettled("Star_" + std::to_string(pick))) {
        if (settling_.empty()) {
            pickedStar_ = pick;
            pickedTemplate_ = info.infoStars[static_cast<size_t>(pick)].id;
            // Only a battle star leads to another scene. An event opens its window on this same
            // map, so setting leaving_ for it would block the answer and the pilot would wait
            // until stuck.
            leaving_ = info.infoStars[static_cast<size_t>(pick)].type == StarInfo::TypeStar::Battle;
        }
        return true;
    }
    return false;
}
