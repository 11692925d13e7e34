/*
 * Checks what Reward puts into dropedList by comparing exact results for guaranteed groups and
 * observed frequencies for chance groups. Each test builds a DropWorld, assigns the drop lists on
 * its reward, calls GetReward and then reads ids, counts and perks of the dropped items. The
 * statistical tests repeat this thousands of times from a fixed seed and compare the share of each
 * id with odds worked out from the chance rule. Since the drop lists, dropCoof and maxItemsDrop
 * stay set on the component, a later roll in the same test uses whatever was assigned last.
 */
#include <set>
// Drop tables: guaranteed groups, the chance rule, the rarest-first walk with its fallback, the
// currency amounts and the preview.
#include <gtest/gtest.h>

#include <map>

#include "ItemWorld.h"

using Talvenor::BoxDrop;
using Talvenor::CurrencyDrop;
using Talvenor::Reward;
using Talvenor::RewardBox;

namespace {
// An ItemWorld with two modules, one box, two currencies and a Reward to roll them. The pointers
// are plain references into the world, so they are of use just as long as the DropWorld lives.
struct DropWorld : ItemWorld {
    Weapon* a = nullptr;
    Weapon* b = nullptr;
    Box* crate = nullptr;
    Currency* money = nullptr;
    Currency* exp = nullptr;
    Reward* reward = nullptr;
    explicit DropWorld(uint64_t seed = 3) : ItemWorld(seed) {
        AddStandardCurrencies();
        // Both currencies are picked by position in the database, so AddStandardCurrencies has to
        // run first. Index 1 carries the id "money" and index 3 the id "exp", which later
        // expectations spell out.
        money = db->currencies[1].Get();
        exp = db->currencies[3].Get();
        a = AddModule("mod_a");
        b = AddModule("mod_b");
        crate = AddBox("crate");
        AddPerk("perk", Param::StatName::Damage, 5);
        Start(a);
        reward = engine.CreateObject("Source")->AddComponent<Reward>();
    }
    // Makes a group with a single module, so a drop's id tells which group won. Passing chance 0
    // with garant set shows that the guarantee works without the chance roll.
    RewardBox Group(Module* m, float chance, bool garant = false) {
        RewardBox g;
        g.modules.emplace_back(m);
        g.chance = chance;
        g.garantedDrop = garant;
        return g;
    }
    // A fixed amount is the default, because extra {0, 0} adds nothing. A range such as {2, 4}
    // puts a random part on top of count.
    CurrencyDrop Coins(int count, float chance, bool garant = false, glm::vec2 extra = {0, 0}) {
        CurrencyDrop g;
        g.currency.emplace_back(money);
        g.count = count;
        g.chance = chance;
        g.garantedDrop = garant;
        g.addRandomCount = extra;
        return g;
    }
    // Rolls `n` times; counts the ids dropped (currencies by amount under "id:count").
    std::map<std::string, int> Roll(int n) {
        std::map<std::string, int> seen;
        for (int i = 0; i < n; ++i) {
            reward->GetReward();
            for (const ItemRef& item : reward->dropedList) {
                // The key is the id alone, so drops of one currency with different amounts add up
                // in one entry. An id that never dropped has no entry, and at() on it would throw.
                ++seen[item->GetItemInfo().id];
                // The id is read before the item's object is given up; without this, thousands of
                // rolls would pile up objects in the engine.
                engine.Destroy(item->ItemObject());
            }
            // The engine is stepped at rolls 0, 500, 1000 and so on, which keeps long runs quick
            // while it still gets its turns.
            if (i % 500 == 0) engine.Step();
        }
        return seen;
    }
};
}  // namespace

TEST(RewardTest, GuaranteedGroupsGiveOneItemEachWhateverMaxItemsDrop) {
    DropWorld w;
    w.reward->dropCurrencyList = {w.Coins(10, 0, true)};
    // Chance 0 on these groups leaves the guarantee as the one way for them to drop.
    w.reward->dropItemsList = {w.Group(w.a, 0, true), w.Group(w.b, 0, true)};
    BoxDrop boxes;
    boxes.boxes.emplace_back(w.crate);
    boxes.garantedDrop = true;
    w.reward->dropBoxList = {boxes};
    // Five random picks are allowed, but no group is left that could win one, so the result stays
    // at four items.
    w.reward->maxItemsDrop = 5;
    w.reward->GetReward();
    std::vector<std::string> ids;
    for (const ItemRef& i : w.reward->dropedList) ids.push_back(i->GetItemInfo().id);
    // The order matters here: currencies come first, then modules in their configured order, then
    // boxes.
    EXPECT_EQ(ids, (std::vector<std::string>{"money", "mod_a", "mod_b", "crate"}));
    // A dropped box is one box, whatever count its definition's record carries: a stack of none
    // would show "0" and disappear from the home storage.
    w.crate->boxInfo.count = 0;
    w.reward->GetReward();
    // Boxes are dropped last, so back() is the crate of the second roll.
    EXPECT_EQ(w.reward->dropedList.back()->GetItemInfo().count, 1);
}

TEST(RewardTest, FallbackToTheMostLikelyGroupOnlyWhenAskedFor) {
    for (bool garant : {true, false}) {
        DropWorld w;
        w.reward->dropCurrencyList = {w.Coins(5, 0, true)};
        // This group has chance 0 and no guarantee, so it can enter the reward through the
        // fallback alone.
        w.reward->dropItemsList = {w.Group(w.a, 0)};
        w.reward->maxItemsDrop = 3;
        w.reward->isGarantDropRandom = garant;
        const auto seen = w.Roll(50);
        // With the fallback on, each of the 3 picks of each of the 50 rolls ends in mod_a: 3 * 50
        // = 150. The count() test keeps at() from throwing when it is off.
        EXPECT_EQ(seen.count("mod_a") ? seen.at("mod_a") : 0, garant ? 150 : 0);
        // The guaranteed currency arrives once per roll in both settings and takes no pick away
        // from the modules.
        EXPECT_EQ(seen.at("money"), 50);
    }
}

TEST(RewardTest, CurrencyAmountIsTheScaledBasePlusATruncatedExtra) {
    DropWorld w;
    w.reward->dropCoof = 1.5f;
    w.reward->dropCurrencyList = {w.Coins(10, 0, true)};
    w.reward->GetReward();
    ASSERT_EQ(w.reward->dropedList.size(), 1u);
    // 10 * 1.5 = 15, with no random part.
    EXPECT_EQ(w.reward->dropedList[0]->GetItemInfo().count, 15);

    // The scaled base is 15 again and the extra lies between 2 and 4, giving 17 or 18 after
    // truncation, and 19 just for a draw at the very top.
    w.reward->dropCurrencyList = {w.Coins(10, 0, true, {2, 4})};
    std::map<int, int> amounts;
    for (int i = 0; i < 400; ++i) {
        w.reward->GetReward();
        // Reading index 0 works because each GetReward starts a new list; a kept list would still
        // show the 15 from the roll above.
        ++amounts[w.reward->dropedList[0]->GetItemInfo().count];
    }
    EXPECT_GE(amounts.begin()->first, 17);
    EXPECT_LE(amounts.rbegin()->first, 19);
    // Two amounts share about 400 rolls, so each should come near 200, and 100 leaves ample room.
    // Seeing 17 also shows that dropCoof leaves the extra alone: 2 * 1.5 would make 18 the
    // smallest amount.
    EXPECT_GT(amounts[17], 100);
    EXPECT_GT(amounts[18], 100);
}

TEST(RewardTest, EmptyGroupsGiveNothing) {
    DropWorld w;
    CurrencyDrop none;
    none.garantedDrop = true;
    RewardBox noModules;
    noModules.garantedDrop = true;
    w.reward->dropCurrencyList = {none};
    // One empty group is guaranteed and the other is a plain default, so both the guaranteed path
    // and the random walk meet a group with nothing to choose from.
    w.reward->dropItemsList = {noModules, RewardBox{}};
    // The fallback is on with four picks open, so it too has to cope with having no item to give.
    w.reward->isGarantDropRandom = true;
    w.reward->maxItemsDrop = 4;
    w.reward->GetReward();
    EXPECT_TRUE(w.reward->dropedList.empty());
}

// The chance rule draws 0..100 inclusive: a chance of 100 fails once in 101, 0 never passes and
// only a chance above 100 always passes. A draw over 0..99 would never miss at 100.
TEST(RewardStatsTest, ChanceRulePassesOneHundredTimesInOneHundredAndOne) {
    DropWorld w(11);
    const int n = 20000;
    // The amounts 1, 2 and 3 serve as labels for the three chances, since all three groups pay the
    // same currency. Currency groups are rolled independently, so one reward can hold several of
    // them.
    w.reward->dropCurrencyList = {w.Coins(1, 100), w.Coins(2, 0), w.Coins(3, 100.5f)};
    std::map<int, int> amounts;
    for (int i = 0; i < n; ++i) {
        w.reward->GetReward();
        for (const ItemRef& item : w.reward->dropedList) {
            ++amounts[item->GetItemInfo().count];
            w.engine.Destroy(item->ItemObject());
        }
        if (i % 500 == 0) w.engine.Step();
    }
    const int misses = n - amounts[1];
    // The allowed gap is four standard deviations of a rare event count: sqrt(198) is about 14, so
    // roughly 56 misses either way.
    EXPECT_NEAR(misses, n / 101.0, 4 * std::sqrt(n / 101.0)) << "expected about 198 misses";
    EXPECT_EQ(amounts[2], 0);
    EXPECT_EQ(amounts[3], n);
}

// Candidates are tried from the rarest up: with chances 30 and 5 the 5-group wins 5/101 of the
// picks and the 30-group (96/101)(30/101). Trying them in configured order would give the
// 5-group only (71/101)(5/101) = 3.5 %.
TEST(RewardStatsTest, RarestCandidateIsRolledFirstInEveryPick) {
    DropWorld w(5);
    // The rarer group is configured second on purpose, so that trying candidates in list order
    // would give a different result.
    w.reward->dropItemsList = {w.Group(w.a, 30), w.Group(w.b, 5)};
    w.reward->maxItemsDrop = 1;
    const int n = 20000;
    const auto seen = w.Roll(n);
    // 5 / 101 is about 0.050. The tolerance of 0.006 is narrow enough to reject the 0.035 of the
    // configured order.
    EXPECT_NEAR(seen.at("mod_b") / double(n), 5.0 / 101, 0.006);
    // mod_a gets its roll after mod_b has failed: 0.950 * 0.297 is about 0.282.
    EXPECT_NEAR(seen.at("mod_a") / double(n), (96.0 / 101) * (30.0 / 101), 0.01);
}

TEST(RewardStatsTest, EqualChancesKeepConfiguredOrderAndKindsArePickedEvenly) {
    DropWorld w(9);
    // b stands before a, so a tie broken by id or by creation order would swap the two shares.
    w.reward->dropItemsList = {w.Group(w.b, 50), w.Group(w.a, 50)};
    w.reward->maxItemsDrop = 1;
    const int n = 10000;
    auto seen = w.Roll(n);
    // The first of the equals wins 50 / 101, about 0.495; the second needs the first to fail and
    // ends near 0.505 * 0.495 = 0.25.
    EXPECT_NEAR(seen.at("mod_b") / double(n), 50.0 / 101, 0.02);
    EXPECT_NEAR(seen.at("mod_a") / double(n), (51.0 / 101) * (50.0 / 101), 0.02);

    BoxDrop boxes;
    boxes.boxes.emplace_back(w.crate);
    // A chance of 101 passes on every draw from 0 to 100, so the shares below depend just on which
    // kind was picked.
    boxes.chance = 101;
    w.reward->dropItemsList = {w.Group(w.a, 101)};
    w.reward->dropBoxList = {boxes};
    seen = w.Roll(n);
    EXPECT_NEAR(seen.at("crate") / double(n), 0.5, 0.02);
    // No pick may come up empty, so the two counts have to add up to the number of rolls.
    EXPECT_EQ(seen.at("crate") + seen.at("mod_a"), n);
}

TEST(RewardStatsTest, TheOddsABoxWindowShowsMatchWhatRollsGive) {
    DropWorld w(5);
    w.reward->dropCurrencyList = {w.Coins(10, 30)};
    w.reward->dropItemsList = {w.Group(w.a, 20), w.Group(w.b, 60)};
    BoxDrop boxes;
    boxes.boxes.emplace_back(w.crate);
    boxes.chance = 40;
    w.reward->dropBoxList = {boxes};
    w.reward->maxItemsDrop = 2;
    // The odds come back in the order currency, modules, boxes, and each is the chance that the
    // entry shows up at least once in a reward.
    const std::vector<float> odds = w.reward->PreviewOdds();
    ASSERT_EQ(odds.size(), 4u);
    const int n = 20000;
    std::map<std::string, int> atLeastOnce;
    for (int i = 0; i < n; ++i) {
        w.reward->GetReward();
        // With two picks the same module can drop twice in one roll; the set makes that count
        // once, as the odds do.
        std::set<std::string> ids;
        for (const ItemRef& r : w.reward->dropedList) ids.insert(r->GetItemInfo().id);
        for (const std::string& id : ids) ++atLeastOnce[id];
    }
    // At 20000 rolls the standard deviation of a share is at most about 0.0035, so 0.015 is a
    // little over four of them.
    EXPECT_NEAR(odds[0], atLeastOnce["money"] / double(n), 0.015);
    EXPECT_NEAR(odds[1], atLeastOnce["mod_a"] / double(n), 0.015);
    EXPECT_NEAR(odds[2], atLeastOnce["mod_b"] / double(n), 0.015);
    EXPECT_NEAR(odds[3], atLeastOnce["crate"] / double(n), 0.015);
}

TEST(RewardTest, DroppedModulesGetRandomPerksAndThePreviewListsEverythingPlain) {
    DropWorld w(2);
    CurrencyDrop two = w.Coins(10, 40);
    // One group now holds two currencies, so the preview has to list both, though a roll that
    // passes picks from the group.
    two.currency.emplace_back(w.exp);
    w.reward->dropCoof = 1.25f;
    w.reward->dropCurrencyList = {two};
    w.reward->dropItemsList = {w.Group(w.a, 0, true), w.Group(w.b, 20)};
    BoxDrop boxes;
    boxes.boxes.emplace_back(w.crate);
    w.reward->dropBoxList = {boxes};

    int withPerks = 0;
    for (int i = 0; i < 60; ++i) {
        w.reward->GetReward();
        // A currency that passes its 40 comes before the module, and such rolls are left out. The
        // currency fails in 61 of 101 cases, so about 36 of the 60 rolls have mod_a in front.
        withPerks += !w.reward->dropedList.empty() && w.reward->dropedList.front()->GetItemInfo().id == "mod_a"
                         ? !w.reward->dropedList.front()->GetItemInfo().perks.empty()
                         : 0;
    }
    EXPECT_GT(withPerks, 20);

    std::vector<std::pair<std::string, int>> preview;
    // The preview ignores chance and guarantee and lists each item of each group, without perks.
    for (const ItemRef& i : w.reward->GetPrevieReward()) {
        preview.emplace_back(i->GetItemInfo().id, i->GetItemInfo().count);
        EXPECT_TRUE(i->GetItemInfo().perks.empty());
    }
    // 10 * 1.25 = 12.5 is truncated to 12 for both currencies, while modules and boxes are listed
    // with count 0.
    EXPECT_EQ(preview, (std::vector<std::pair<std::string, int>>{
                           {"money", 12}, {"exp", 12}, {"mod_a", 0}, {"mod_b", 0}, {"crate", 0}}));
}

TEST(RewardTest, SameSeedSameRoll) {
    auto roll = [](uint64_t seed) {
        // Each call builds its own world, so the seed is the one thing that differs between two
        // calls.
        DropWorld w(seed);
        w.reward->dropCurrencyList = {w.Coins(10, 50, false, {0, 20})};
        w.reward->dropItemsList = {w.Group(w.a, 30), w.Group(w.b, 60)};
        w.reward->maxItemsDrop = 3;
        std::vector<std::string> out;
        for (int i = 0; i < 20; ++i) {
            w.reward->GetReward();
            // Id, amount and number of perks go into the text, so a change in the order of random
            // draws shows up even when the same items drop.
            for (const ItemRef& item : w.reward->dropedList)
                out.push_back(item->GetItemInfo().id + ":" + std::to_string(item->GetItemInfo().count) + ":" +
                              std::to_string(item->GetItemInfo().perks.size()));
        }
        return out;
    };
    EXPECT_EQ(roll(42), roll(42));
    EXPECT_NE(roll(42), roll(43));
}
