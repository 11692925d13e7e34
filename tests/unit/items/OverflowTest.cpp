// Counts and prices near the limits: every sum, product and conversion saturates at the largest
// amount a save file can hold instead of wrapping into a negative (or huge) value.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "ItemWorld.h"
#include "items/CheckedMath.h"
#include "platform/Log.h"

namespace {
constexpr int kMax = SaveLimits::kMaxCount;

struct LimitWorld : ItemWorld {
    Weapon* gun = nullptr;
    Ship* ship = nullptr;
    LimitWorld() {
        AddStandardCurrencies();
        gun = AddModule("gun");
        ship = AddShip("dart", AddCurrency("bp_dart", TC::Blueprint), RarityItem::Absolute);
        Start(gun);
    }
    std::vector<std::pair<std::string, int>> Price(Ship* s) {
        std::vector<std::pair<std::string, int>> out;
        for (const ItemRef& r : s->GetCostUpdate()) out.emplace_back(r->GetItemInfo().id, r->GetItemInfo().count);
        return out;
    }
};
}  // namespace

TEST(OverflowTest, CheckedArithmeticStopsAtTheSaveLimits) {
    struct Case {
        const char* what;
        int got, expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"add in range", CheckedMath::Add(2, 3), 5},
        {"add past the top", CheckedMath::Add(kMax - 1, 5), kMax},
        {"add of two int maxima", CheckedMath::Add(INT_MAX, INT_MAX), kMax},
        {"sub past the bottom", CheckedMath::Sub(-kMax + 1, 5), -kMax},
        {"sub of int minimum", CheckedMath::Sub(INT_MIN, 1), -kMax},
        {"mul in range", CheckedMath::Mul(-7, 6), -42},
        {"mul past the top", CheckedMath::Mul(1'000'000, 1'000'000), kMax},
        {"mul past the bottom", CheckedMath::Mul(-3, kMax), -kMax},
        {"trunc toward zero", CheckedMath::Trunc(-3.7f), -3},
        {"trunc of a huge float", CheckedMath::Trunc(1e20f), kMax},
        {"trunc of a huge negative", CheckedMath::Trunc(-1e20f), -kMax},
        {"trunc of infinity", CheckedMath::Trunc(std::numeric_limits<float>::infinity()), kMax},
        {"trunc of NaN", CheckedMath::Trunc(nan), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(OverflowTest, BalancesSaturateWhenGrantingAndPaying) {
    LimitWorld w;
    w.db->AddItems({w.Amount(ItemWorld::TC::Common, kMax), w.Amount(ItemWorld::TC::Common, kMax)}, true);
    EXPECT_EQ(w.Balance("money"), kMax);
    // Paying far more than the balance goes below zero (callers check first) but stops at the edge.
    for (int i = 0; i < 3; ++i) w.db->AddItems({w.Amount(ItemWorld::TC::Common, kMax)}, false);
    EXPECT_EQ(w.Balance("money"), -kMax);
    // The affordability check compares without wrapping, too.
    ItemRef missing = w.db->CheakItems({w.Amount(ItemWorld::TC::Common, kMax)});
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->GetItemInfo().count, -kMax);

    // Converting a full run balance at a large rate tops money out.
    w.db->SetZeroCurrency(ItemWorld::TC::Common);
    w.db->GetPlayerCurrencyInfo(ItemWorld::TC::Internal)->count = kMax;
    w.db->ConvertCurrency(1000);
    EXPECT_EQ(w.Balance("money"), kMax);
    EXPECT_EQ(w.Balance("scrap"), 0);

    // A definition configured with an amount of its own adds to the requested amount.
    w.db->currencies[0]->currencyInfo.count = kMax;
    EXPECT_EQ(w.db->GetNewCurrency(ItemWorld::TC::Donat, kMax)->GetItemInfo().count, kMax);
}

TEST(OverflowTest, ShipPricesSaturate) {
    LimitWorld w;
    using P = std::vector<std::pair<std::string, int>>;
    // Unlocking: blueprints per grade times the grade, money per level times the rarity factor.
    w.ship->countBlueprintToOpenShip = kMax;
    w.ship->shipInfo.grade = 5;
    w.ship->shipInfo.level = 2'000'000'000;
    EXPECT_EQ(w.Price(w.ship), (P{{"bp_dart", kMax}, {"money", kMax}}));
    // Owned at a level only a damaged file could hold: both entries top out.
    w.ship->shipInfo.isOpen = true;
    EXPECT_EQ(w.Price(w.ship), (P{{"money", kMax}, {"bp_dart", kMax}}));
}

TEST(OverflowTest, RewardAmountsSaturate) {
    LimitWorld w;
    auto* reward = w.engine.CreateObject("Source")->AddComponent<Talvenor::Reward>();
    Talvenor::CurrencyDrop coins;
    coins.currency.emplace_back(w.db->currencies[1]);
    coins.count = kMax;
    coins.garantedDrop = true;
    coins.addRandomCount = {1e9f, 1e9f};
    reward->dropCurrencyList = {coins};
    reward->dropCoof = 1000;
    reward->GetReward();
    ASSERT_EQ(reward->dropedList.size(), 1u);
    EXPECT_EQ(reward->dropedList[0]->GetItemInfo().count, kMax);
    ASSERT_EQ(reward->GetPrevieReward().size(), 1u);
    EXPECT_EQ(reward->GetPrevieReward()[0]->GetItemInfo().count, kMax);
}

TEST(OverflowTest, ExperienceCurveNeverWraps) {
    LimitWorld w;
    w.pm->coffExp = 50;
    // A level whose need does not fit in an int is unreachable, not negative.
    w.pm->player->level = 2'000'000'000;
    EXPECT_EQ(w.pm->GetMaxExpToNext(), INT_MAX);
    w.db->AddItems({w.Amount(ItemWorld::TC::Exp, kMax)}, true);
    EXPECT_EQ(w.pm->player->level, 2'000'000'000);
    EXPECT_EQ(w.Balance("exp"), kMax);

    // A full balance at level 1 climbs many levels and keeps a remainder below the next need.
    LimitWorld fresh;
    fresh.pm->coffExp = 50;
    fresh.db->AddItems({fresh.Amount(ItemWorld::TC::Exp, kMax)}, true);
    const int level = fresh.pm->player->level;
    EXPECT_GT(level, 300);
    EXPECT_GE(fresh.Balance("exp"), 0);
    EXPECT_LT(fresh.Balance("exp"), fresh.pm->GetMaxExpToNext());
}

TEST(OverflowTest, AHugePieceCountIsCapped) {
    LimitWorld w;
    LogCapture log;
    ItemInfo rec = w.gun->moduleInfo;
    rec.count = kMax;
    const size_t before = w.Stock().size();
    w.db->AddItems({w.db->GetNewItem(rec)}, true);
    EXPECT_EQ(w.Stock().size() - before, static_cast<size_t>(Talvenor::CoreItemController::kMaxPiecesPerGrant));
    EXPECT_TRUE(log.Contains("capped at 1000 pieces"));
}
