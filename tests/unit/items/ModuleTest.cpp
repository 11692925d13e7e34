// Module upgrade prices, the magazine cycle, weapon perks and the perk roll.
#include <gtest/gtest.h>

#include "ItemWorld.h"

namespace {
// A catalog without a profile: Start is not called, and the tests run db->Init themselves.
struct PriceWorld : ItemWorld {
    // The position in this list decides which band of levels a currency belongs to.
    std::vector<Currency*> specials;
    explicit PriceWorld(int nSpecials) {
        AddStandardCurrencies();
        for (int i = 0; i < nSpecials; ++i) specials.push_back(AddCurrency("special" + std::to_string(i), TC::Other));
    }
    // Price of module `m` at `level`, as (id, count) pairs.
    std::vector<std::pair<std::string, int>> Price(Module* m, int level) {
        // The list is filled here and cleared again below, so a second call does not see the
        // currencies twice. The level, however, stays changed on the module.
        for (Currency* c : specials) m->currenciesUpdate.emplace_back(c);
        m->moduleInfo.level = level;
        std::vector<std::pair<std::string, int>> out;
        for (const ItemRef& r : m->GetCostUpdate()) out.emplace_back(r->GetItemInfo().id, r->GetItemInfo().count);
        m->currenciesUpdate.clear();
        return out;
    }
};
using Price = std::vector<std::pair<std::string, int>>;
}  // namespace

TEST(ModuleTest, UpgradePriceWithSpecialCurrencyBands) {
    struct Case {
        RarityItem rarity;
        int specials, level;
        Price price;
    };
    // Money is 20 per level times a rarity factor: 55 x 20 x 3 = 3300 for Rare, and 5 for
    // Legendary. A special currency is due only at multiples of 5, so 4 and 99 have none. Its band
    // is 100 levels split by the number of specials: with 3, level 95 falls in band 95 / 33 = 2.
    // The amounts fit (steps of 5 inside the band) x factor + 1: 95 - 66 = 29 gives 5 steps, and 5
    // x 5 + 1 = 26.
    const Case cases[] = {
        {RarityItem::Rare, 2, 55, {{"money", 3300}, {"special1", 4}}},
        {RarityItem::Rare, 2, 10, {{"money", 600}, {"special0", 7}}},
        {RarityItem::Common, 1, 4, {{"money", 80}}},
        {RarityItem::Common, 1, 5, {{"money", 100}, {"special0", 2}}},
        {RarityItem::Common, 0, 5, {{"money", 100}}},
        {RarityItem::Legendary, 3, 99, {{"money", 9900}}},
        {RarityItem::Legendary, 3, 95, {{"money", 9500}, {"special2", 26}}},
        {RarityItem::Common, 1, 100, {}},
    };
    for (const Case& c : cases) {
        PriceWorld w(c.specials);
        w.db->Init();
        Weapon* m = w.AddModule("gun", c.rarity);
        EXPECT_EQ(w.Price(m, c.level), c.price) << RarityItemName(c.rarity) << " level " << c.level;
    }
}

TEST(ModuleTest, MaxLevelAndTooManyBandsStayInsideTheList) {
    PriceWorld w(13);
    w.db->Init();
    Weapon* m = w.AddModule("gun");
    // 100 is the top level, which is also why the table above expects an empty price there.
    m->moduleInfo.level = 100;
    EXPECT_TRUE(m->IsMaxLevel());
    // With 13 bands of 7 levels, level 95 would ask for band 13 of 0..12: it takes the last.
    const Price p = w.Price(m, 95);
    // Stops the test before p[1] is read when the special currency is missing.
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[1].first, "special12");
}

TEST(ModuleTest, MagazineRefillsAtOnceAndTheWaitRunsDown) {
    ItemWorld w;
    Weapon* m = w.AddModule("gun");
    // The stat is fractional on purpose: a magazine of 6.7 holds 6 rounds.
    m->caseMax = {Param::StatName::CaseMax, 6.7f, 0, 0, ""};
    m->reloadPause = {Param::StatName::ReloadPause, 2, 0, 0, ""};
    EXPECT_EQ(m->GetMaxCase(), 6);
    m->caseAmmo = 0;
    // An empty magazine is filled in this tick and the timer is set to the full pause. None of the
    // 0.5 is taken off yet, and the reloading flag is left alone.
    m->TickTimers(0.5f);
    EXPECT_EQ(m->caseAmmo, 6);
    EXPECT_FLOAT_EQ(m->timeReloading, 2);
    EXPECT_FALSE(m->isReloading);
    // Only with the flag set does the timer run: 2 - 0.5 = 1.5.
    m->isReloading = true;
    m->TickTimers(0.5f);
    EXPECT_FLOAT_EQ(m->timeReloading, 1.5f);
    m->timeReloading = 0;
    // The flag falls in a tick that finds no time left, which is why the timer is put to 0 first.
    m->TickTimers(0.5f);
    EXPECT_FALSE(m->isReloading);
}

TEST(ModuleTest, LiveModuleRunsItsReloadRoutine) {
    ItemWorld w;
    w.AddStandardCurrencies();
    Weapon* def = w.AddModule("gun");
    def->reloadPause = {Param::StatName::ReloadPause, 1, 0, 0, ""};
    def->caseMax = {Param::StatName::CaseMax, 3, 0, 0, ""};
    w.Start(def);
    ItemRef live = w.db->GetNewItem(def->moduleInfo);
    auto* gun = live.As<Weapon>();
    ASSERT_NE(gun, nullptr);
    // The reload routine must run on a live copy; were this the definition, the last check of the
    // test would mean nothing.
    ASSERT_NE(gun, def);
    // The magazine starts empty, so the first frame already fills it to 3.
    w.engine.Step();
    EXPECT_EQ(gun->caseAmmo, 3);
    gun->caseAmmo = 0;
    gun->isReloading = true;
    w.engine.RunFrames(2);
    EXPECT_EQ(gun->caseAmmo, 3);
    // Less than the full pause of 1 shows that the wait has begun to run down.
    EXPECT_LT(gun->timeReloading, 1.0f);
    EXPECT_EQ(def->caseAmmo, 0) << "definitions stay inert";
}

TEST(WeaponTest, PerksRaiseMatchingStatsOfTheLiveCopyOnly) {
    ItemWorld w;
    w.AddStandardCurrencies();
    Weapon* def = w.AddModule("gun");
    def->damage.modCount = 5;
    def->typeSizeCell = Module::TypeSizeCells::M;
    def->damageType = Weapon::DamageType::Electro;
    w.AddPerk("dmg10", Param::StatName::Damage, 10);
    w.AddPerk("dmg15", Param::StatName::Damage, 15);
    w.AddPerk("shield", Param::StatName::Shield, 40);
    w.Start(def);
    ItemInfo rec = def->moduleInfo;
    // The two damage perks add up on the base: 5 + 10 + 15 = 30. The unknown id between them is
    // skipped without stopping the rest, and the shield perk has no matching stat on a weapon.
    rec.perks = {{"dmg10"}, {"missing"}, {"dmg15"}, {"shield"}};
    auto* gun = w.db->GetNewItem(rec).As<Weapon>();
    ASSERT_NE(gun, nullptr);
    EXPECT_FLOAT_EQ(gun->damage.modCount, 30);
    EXPECT_FLOAT_EQ(gun->critRate.modCount, 0);
    EXPECT_FLOAT_EQ(def->damage.modCount, 5);
    EXPECT_EQ(gun->TextTypeModule(), "M");
    EXPECT_EQ(gun->IconTypeDamage(), "Sprites/TypeDamage/Electro");
    const std::vector<Param> shown = gun->GetParametrUpdate();
    // Guards the indexed reads below, the last of which is shown[6].
    ASSERT_EQ(shown.size(), 7u);
    EXPECT_EQ(shown[0].statName, Param::StatName::Damage);
    EXPECT_EQ(shown[1].statName, Param::StatName::ReloadPause);
    EXPECT_EQ(shown[6].statName, Param::StatName::FireError);
}

TEST(WeaponTest, PerkRollGivesZeroToTwoPerksToActiveModulesOnly) {
    // A fixed seed makes the rolls repeat, so the shares measured below are the same on each run.
    ItemWorld w(7);
    w.AddStandardCurrencies();
    Weapon* gun = w.AddModule("gun");
    auto* passive = w.AddModule<PassiveModule>("plate");
    auto* cargo = w.AddModule<CargoModule>("crate");
    auto* device = w.AddModule<ActiveModule>("booster");
    for (int i = 0; i < 4; ++i) w.AddPerk("p" + std::to_string(i), Param::StatName::Damage, 1);
    w.Start(gun);
    // Indexed by the number of perks an item got, 0 to 2; the ASSERT_LE in the loop keeps the
    // index inside.
    int byCount[3] = {};
    int byPerk[4] = {};
    const int n = 6000;
    for (int i = 0; i < n; ++i) {
        ItemRef item = w.db->GetNewItem(gun->moduleInfo);
        w.db->InitRandomPerk(item.Get());
        const auto& perks = item->GetItemInfo().perks;
        ASSERT_LE(perks.size(), 2u);
        ++byCount[perks.size()];
        // The second character of "p0" to "p3" is the index, which works only while there are at
        // most ten perks.
        for (const PerkInfo& p : perks) ++byPerk[p.id[1] - '0'];
        // Each item is destroyed once counted, so that 6000 live modules do not pile up in the
        // engine.
        w.engine.Destroy(item->ItemObject());
        if (i % 200 == 0) w.engine.Step();
    }
    // With 6000 rolls the standard deviation of a share near 1/3 is about 0.006, so 0.03 leaves
    // ample room for chance and still catches a skewed roll.
    for (int c : byCount) EXPECT_NEAR(c / double(n), 1.0 / 3, 0.03);
    // Shares per perk are taken from the perks handed out, not from the items: an item with two
    // perks counts twice.
    const int drawn = byCount[1] + 2 * byCount[2];
    for (int c : byPerk) EXPECT_NEAR(c / double(drawn), 0.25, 0.03);
    for (Module* m : {static_cast<Module*>(passive), static_cast<Module*>(cargo)}) {
        ItemRef item = w.db->GetNewItem(m->moduleInfo);
        for (int i = 0; i < 50; ++i) w.db->InitRandomPerk(item.Get());
        EXPECT_TRUE(item->GetItemInfo().perks.empty()) << m->moduleInfo.id;
    }
    ItemRef dev = w.db->GetNewItem(device->moduleInfo);
    // A single roll gives nothing a third of the time, so one roll would not show that active
    // modules can get perks.
    for (int i = 0; i < 20; ++i) w.db->InitRandomPerk(dev.Get());
    EXPECT_FALSE(dev->GetItemInfo().perks.empty());
}
