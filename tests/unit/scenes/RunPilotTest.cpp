// The run pilot's answer policy on event stars built in code: the index it taps is among the
// answers the window offers (answers whose check fails are not shown, so list and screen indices
// differ), healing wins while the ship is low, and a certain loss of the run's scrap is avoided.
#include <algorithm>

#include <gtest/gtest.h>

#include "dungeon/StarInMap.h"
#include "dungeon/StructureDange.h"
#include "platform/Engine.h"
#include "scenes/RunPilot.h"

namespace {
using Check = AnswarEvent::TypeCheakAnswar;
using Call = EventCall::Type;

struct Outcome {
    float chance;
    std::vector<std::pair<Call, int>> calls;
};
struct Answer {
    Check check;
    std::vector<Outcome> outcomes;
};

AnswarEvent MakeAnswer(const Answer& a) {
    AnswarEvent out;
    out.typeCheakAnswar = a.check;
    for (const Outcome& o : a.outcomes) {
        VariantAnswarEvent v;
        v.chance = o.chance;
        for (auto [type, value] : o.calls) {
            EventCall c;
            c.type = type;
            c.value = value;
            v.events.push_back(c);
        }
        out.variantEvents.push_back(v);
    }
    return out;
}

TEST(RunPilotTest, AnswersByWhatTheyAreWorthAmongThoseOffered) {
    Engine engine;
    GameObject* go = engine.CreateObject("Event");
    auto* star = go->AddComponent<StarInMapEvent>();
    const RunPilotPolicy policy;
    const Answer repair{Check::NoFullPlayerHp, {{1, {{Call::AddHealingHp, 40}, {Call::SetZeroInternalCurrency, 0}}}}};
    const Answer patch{Check::NoFullPlayerArmor, {{1, {{Call::AddHealingArmor, 30}}}}};
    const Answer flyOn{Check::Empty, {{1, {}}}};
    const Answer gamble{Check::Empty, {{3, {{Call::AddItems, 0}}}, {1, {{Call::AddHealingHp, -15}}}}};
    const Answer reset{Check::Empty, {{1, {{Call::SetZeroInternalCurrency, 0}}}}};
    const Answer hurtOnly{Check::FullPlayerHp, {{1, {{Call::AddHealingHp, -20}}}}};
    struct Case {
        const char* what;
        std::vector<Answer> answers;
        float hull, armor;
        int scrap;
        int want;  // index among the offered answers
    };
    const std::vector<Case> cases = {
        // Full hull: the repair is not offered, so the items gamble is Answer_0 on screen.
        {"full hull, items gamble", {repair, gamble, flyOn}, 1.0f, 1.0f, 200, 0},
        // Low hull: the repair is worth more than the gamble's items, even with the scrap lost.
        {"low hull, repair", {gamble, repair, flyOn}, 0.3f, 1.0f, 400, 1},
        // Full hull, low armour: the repair is hidden, the patch is Answer_0.
        {"armour low, patch", {repair, patch, flyOn}, 1.0f, 0.1f, 0, 0},
        // Flying on beats throwing the scrap away.
        {"reset avoided", {reset, flyOn}, 1.0f, 1.0f, 300, 1},
        // A sure loss of hull is worse than nothing; the check hides nothing at full hull.
        {"hull loss avoided", {hurtOnly, flyOn}, 1.0f, 1.0f, 0, 1},
        // A tie goes to the first offered answer.
        {"tie, first", {flyOn, flyOn}, 1.0f, 1.0f, 0, 0},
        // Nothing offered at all.
        {"none offered", {repair}, 1.0f, 1.0f, 0, -1},
    };
    for (const Case& c : cases) {
        star->answars.clear();
        for (const Answer& a : c.answers) star->answars.push_back(MakeAnswer(a));
        EXPECT_EQ(RunPilot::ChooseAnswer(*star, c.hull, c.armor, c.scrap, policy), c.want) << c.what;
    }
}
}  // namespace

// The trading post: repairs while low and paid for, goods only with scrap that leaves the repairs
// still on sale paid for, nothing sold twice, empty goods passed by; -1 leaves the post.
TEST(RunPilotTest, BuysAtTheTradingPostWhatTheShipNeedsThenWhatScrapSpares) {
    using Type = MapShopOffer::Type;
    auto offer = [](Type type, int price) {
        MapShopOffer o;
        o.type = type;
        o.value = 40;
        o.price = price;
        return o;
    };
    // Hull repair 45, armour patch 30, a module 90, a box 60: the medium layout's post.
    const std::vector<MapShopOffer> offers = {offer(Type::RepairHull, 45), offer(Type::RepairArmor, 30),
                                              offer(Type::Items, 90), offer(Type::Items, 60)};
    auto stock = [](std::vector<int> bought, std::vector<int> emptyGoods = {}) {
        std::vector<ShopOfferInfo> out;
        for (int k = 0; k < 4; ++k) {
            ShopOfferInfo r;
            r.offer = k;
            r.isBought = std::find(bought.begin(), bought.end(), k) != bought.end();
            if (k >= 2 && std::find(emptyGoods.begin(), emptyGoods.end(), k) == emptyGoods.end())
                r.items.push_back(ItemInfo{});
            out.push_back(r);
        }
        return out;
    };
    const RunPilotPolicy policy;
    struct Case {
        const char* what;
        std::vector<ShopOfferInfo> records;
        float hull, armor;
        int scrap;
        int want;
    };
    const std::vector<Case> cases = {
        {"low hull, repair first", stock({}), 0.4f, 0.3f, 200, 0},
        {"low hull, repair not affordable, patch", stock({}), 0.4f, 0.3f, 40, 1},
        {"low hull, repair sold, patch", stock({0}), 0.4f, 0.3f, 200, 1},
        {"hull just at the line: no repair", stock({}), 0.75f, 1.0f, 40, -1},
        {"healthy, scrap spares the module and the repairs", stock({}), 1.0f, 1.0f, 165, 2},
        {"healthy, scrap short of module plus repairs: the box", stock({}), 1.0f, 1.0f, 150, 3},
        {"healthy, scrap short of either with repairs kept", stock({}), 1.0f, 1.0f, 134, -1},
        {"repairs sold: no reserve, the module", stock({0, 1}), 1.0f, 1.0f, 90, 2},
        {"module drawn empty: the box", stock({0, 1}, {2}), 1.0f, 1.0f, 90, 3},
        {"everything sold", stock({0, 1, 2, 3}), 0.2f, 0.2f, 999, -1},
        {"no stock records: nothing for sale", {}, 0.2f, 0.2f, 999, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunPilot::ChooseOffer(offers, c.records, c.hull, c.armor, c.scrap, policy), c.want) << c.what;
    RunPilotPolicy noGoods;
    noGoods.buyGoods = false;
    EXPECT_EQ(RunPilot::ChooseOffer(offers, stock({}), 1.0f, 1.0f, 999, noGoods), -1);
}
