// Levelled stats, rarity colours and the two simple item kinds.
#include <gtest/gtest.h>

#include <cmath>

#include "ItemWorld.h"
#include "core/LocalizationManager.h"
#include "items/ColorsManager.h"
#include "items/Param.h"

using SN = Param::StatName;

TEST(ParamTest, GetStatFollowsTheFormula) {
    struct Case {
        SN stat;
        float count, levelModify, mod;
        int level;
        float expected;
    };
    // Damage, hull, shield and armor grow with the square of the level, the other stats here
    // linearly: at level 2, hull gives 5 * (1 + 0.2 * 4) = 9 but crit rate 5 * (1 + 0.2 * 2) = 7.
    // The modifier is a percentage applied afterwards: damage at level 3 is 19, and 20 percent
    // more makes 22.8.
    const Case cases[] = {
        {SN::Damage, 10, 0.1f, 0, 1, 11},
        {SN::Damage, 10, 0.1f, 0, 3, 19},
        {SN::Damage, 10, 0.1f, 0, 10, 110},
        {SN::Damage, 10, 0.1f, 20, 3, 22.8f},
        {SN::CritRate, 5, 0.2f, 0, 1, 6},
        {SN::CritRate, 5, 0.2f, 0, 2, 7},
        {SN::Hull, 5, 0.2f, 0, 1, 6},
        {SN::Hull, 5, 0.2f, 0, 2, 9},
        {SN::Shield, 5, 0.2f, 0, 2, 9},
        {SN::Armor, 5, 0.2f, 0, 2, 9},
        {SN::ReloadPause, 2, 0.5f, -20, 2, 3.2f},
        {SN::ActivateRate, 1, 0.1f, 0, 10, 2},
    };
    for (const Case& c : cases) {
        Param p{c.stat, c.count, c.levelModify, c.mod, ""};
        EXPECT_FLOAT_EQ(p.GetStat(c.level), c.expected)
            << Param::StatNameText(c.stat) << " level " << c.level << " mod " << c.mod;
    }
}

TEST(ParamTest, LevelZeroIsTheBaseRaisedByTheModifierForEveryStat) {
    // At level 0 the growth term vanishes whether it is linear or squared, so one expectation, 12
    // * 1.25 = 15, fits each stat. The cast relies on the enum values running from 0 without gaps.
    for (int s = 0; s < Param::statNameCount; ++s) {
        Param p{static_cast<SN>(s), 12, 0.3f, 25, ""};
        EXPECT_FLOAT_EQ(p.GetStat(0), 12 * 1.25f) << Param::StatNameText(p.statName);
    }
}

TEST(ParamTest, SquareOfAHugeLevelDoesNotWrap) {
    // 50000 squared does not fit in 32 bits; a wrapped product would turn the stat negative.
    Param p{SN::Damage, 1, 1, 0, ""};
    const float v = p.GetStat(50000);
    EXPECT_TRUE(std::isfinite(v));
    // Floats near 2.5e9 are 256 apart, so the added 1 disappears in rounding; the comparison
    // checks the size of the result, not that last unit.
    EXPECT_FLOAT_EQ(v, 1 + 2.5e9f);
}

TEST(ColorsManagerTest, RarityColours) {
    const std::pair<RarityItem, glm::vec4> table[] = {
        {RarityItem::Common, {0.5f, 0.5f, 0.5f, 1}},     {RarityItem::Uncommon, {0.356f, 1, 0.278f, 1}},
        {RarityItem::Rare, {0.237f, 0.313f, 0.915f, 1}}, {RarityItem::Mythical, {0.713f, 0, 1, 1}},
        {RarityItem::Legendary, {1, 0.91f, 0, 1}},       {RarityItem::Absolute, {1, 0.212f, 0.193f, 1}},
    };
    // Compared exactly, with no tolerance, so a colour changed even slightly must be changed in
    // this table too.
    for (const auto& [r, colour] : table) EXPECT_EQ(ColorsManager::GetColorRarityItem(r), colour) << RarityItemName(r);
}

TEST(CurrencyTest, TileTextShowsFreeForZeroAndTheMagnitudeOtherwise) {
    ItemWorld w;
    // The expected text holds the bare key id_free, so no text table left loaded by another test
    // may translate it.
    LocalizationManager::Reset();
    Currency* money = w.AddCurrency("money", Currency::TypeCurrencies::Common);
    struct Case {
        int count;
        bool isZero;
        std::string text;
    };
    // The flag decides only how zero reads here: the coloured free label without it, a plain 0
    // with it. A negative count, such as a price of -250, loses its sign.
    const Case cases[] = {
        {0, false, "<color=#00ff00ff>id_free</color>"}, {0, true, "0"}, {-250, false, "250"}, {75, false, "75"}};
    for (const Case& c : cases) {
        money->currencyInfo.count = c.count;
        EXPECT_EQ(money->GetStringValue(c.isZero), c.text) << c.count << " " << c.isZero;
    }
}

TEST(CurrencyTest, CurrenciesAndBoxesNeverUpgradeAndIgnoreFixedSetters) {
    ItemWorld w;
    Currency* money = w.AddCurrency("money", Currency::TypeCurrencies::Common);
    Box* box = w.AddBox("crate");
    // The casts give both pointers one type, which the braced list needs, and send each call
    // through the interface.
    for (IItem* item : {static_cast<IItem*>(money), static_cast<IItem*>(box)}) {
        EXPECT_FALSE(item->IsUpdated());
        EXPECT_TRUE(item->GetCostUpdate().empty());
        EXPECT_TRUE(item->GetParametrUpdate().empty());
        EXPECT_TRUE(item->IsMaxLevel());
        EXPECT_EQ(item->MaxLevel(), 100);
        EXPECT_EQ(item->TypeSizeCell(), Module::TypeSizeCells::Y);
        // Both setters are called with values that differ from the current ones, so a setter that
        // stored its argument would show up in the checks that follow.
        item->SetTypeModule(Module::TypeModules::Active);
        item->SetMaxLevel(7);
        EXPECT_EQ(item->MaxLevel(), 100);
    }
    // Checked after the loop because the answer differs by kind; Active, set above, must have
    // reached neither item.
    EXPECT_EQ(money->TypeModule(), Module::TypeModules::Cargo);
    EXPECT_EQ(box->TypeModule(), Module::TypeModules::Box);
    EXPECT_EQ(box->TypeCurrency(), Currency::TypeCurrencies::Other);
    // Rarity is where the two kinds part: a box stores the new value, while a currency ignores it
    // and stays Common.
    box->SetRarity(RarityItem::Rare);
    EXPECT_EQ(box->Rarity(), RarityItem::Rare);
    money->SetRarity(RarityItem::Rare);
    EXPECT_EQ(money->Rarity(), RarityItem::Common);
}

TEST(ItemIdTest, InitIdDerivesRecordAndTextIdsAndGetIdCopiesThem) {
    ItemWorld w;
    Weapon* gun = w.AddModule("wpn_test");
    EXPECT_EQ(gun->moduleInfo.id, "wpn_test");
    EXPECT_EQ(gun->nameModule, "id_wpn_test_name");
    EXPECT_EQ(gun->descriptionModule, "id_wpn_test_description");
    // The clipboard gets the two text ids, each ended by a newline, and not the record id.
    gun->GetId();
    EXPECT_EQ(w.engine.Device().GetClipboard(), "id_wpn_test_name\nid_wpn_test_description\n");
}
