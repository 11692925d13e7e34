// The content pipeline: the shipped catalog loads cleanly in configured order, templates carry
// what their files say, and --validate-content names the file, field and expectation of each
// fault in the broken fixtures (a small valid content set with one file replaced).
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "ItemWorld.h"
#include "items/ContentLoader.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "scenes/ContentTool.h"

namespace fs = std::filesystem;

namespace {
const fs::path kFixtures = fs::path(NW_TEST_DATA) / "content";

struct RunResult {
    int status = -1;
    std::string output;
};

RunResult RunGame(const fs::path& assets, const std::string& flag) {
    const std::string cmd = "NW_ASSETS='" + assets.string() + "' '" + NW_GAME_BINARY + "' " + flag + " 2>&1";
    RunResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

// The base fixture with the files of one broken case laid over it, in a fresh folder.
fs::path Overlay(const std::string& brokenCase) {
    // Tests run as parallel processes: each gets its own copy, named by test and process.
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const fs::path dir =
        fs::temp_directory_path() / ("nw_content_" + test + "_" + brokenCase + "_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::copy(kFixtures / "base", dir, fs::copy_options::recursive);
    if (!brokenCase.empty() && fs::exists(kFixtures / "broken" / brokenCase))
        fs::copy(kFixtures / "broken" / brokenCase, dir,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return dir;
}
}  // namespace

TEST(ContentTest, ShippedCatalogLoadsCleanlyInConfiguredOrder) {
    Engine engine;
    Resources res(NW_SOURCE_ASSETS);
    ContentReport report;
    ContentCatalog c = ContentLoader::Load(engine, res, report);
    ContentLoader::Check(c, res, report);
    EXPECT_TRUE(report.Ok()) << report.Text();

    std::ifstream in(fs::path(NW_SOURCE_ASSETS) / "Items" / "Catalog.json");
    std::stringstream text;
    text << in.rdbuf();
    const std::string catalog = text.str();
    // Every module appears in the file in the order the catalog holds them.
    size_t last = 0;
    for (const auto& m : c.modules) {
        const size_t at = catalog.find("\"" + m->moduleInfo.id + "\"", last);
        ASSERT_NE(at, std::string::npos) << m->moduleInfo.id;
        last = at;
    }
    EXPECT_GE(c.ships.size(), 5u);
    EXPECT_GE(c.modules.size(), 18u);
    EXPECT_GE(c.perkItems.size(), 8u);
    ASSERT_TRUE(c.stadartModule);
    // Every ship has its own blueprint currency (checked by Check) and every damage type is armed.
    std::set<Weapon::DamageType> types;
    for (const auto& m : c.modules)
        if (auto* w = dynamic_cast<Weapon*>(m.Get())) types.insert(w->damageType);
    EXPECT_EQ(types.size(), 3u);
}

TEST(ContentTest, TemplatesCarryTheirFilesValues) {
    Engine engine;
    Resources res(kFixtures / "base");
    ContentReport report;
    ContentCatalog c = ContentLoader::Load(engine, res, report);
    ContentLoader::Check(c, res, report);
    ASSERT_TRUE(report.Ok()) << report.Text();

    auto* gun = dynamic_cast<Weapon*>(c.Find(ContentVisitor::Kind::Module, "wpn_test"));
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->moduleInfo.id, "wpn_test");
    EXPECT_EQ(gun->nameModule, "id_wpn_test_name");
    EXPECT_EQ(gun->rarity, RarityItem::Uncommon);
    EXPECT_EQ(gun->typeSizeCell, Module::TypeSizeCells::M);
    EXPECT_EQ(gun->damageType, Weapon::DamageType::Thermo);
    EXPECT_FLOAT_EQ(gun->damage.statCount, 12);
    EXPECT_EQ(gun->damage.statName, Param::StatName::Damage);
    EXPECT_EQ(gun->damage.nameID, "id_stat_damage");
    EXPECT_EQ(gun->dubBullet, 3);
    EXPECT_TRUE(gun->bullet.isTraking);
    ASSERT_EQ(gun->currenciesUpdate.size(), 1u);
    EXPECT_EQ(gun->currenciesUpdate[0]->currencyInfo.id, "cur_gem");

    auto* box = dynamic_cast<Box*>(c.Find(ContentVisitor::Kind::Box, "box_test"));
    ASSERT_TRUE(box && box->reward);
    ASSERT_EQ(box->reward->dropCurrencyList.size(), 1u);
    EXPECT_EQ(box->reward->dropCurrencyList[0].addRandomCount, glm::vec2(0, 50));
    ASSERT_EQ(box->reward->dropItemsList[0].modules.size(), 2u);
    EXPECT_EQ(box->reward->dropItemsList[0].modules[1]->moduleInfo.id, "pas_test");

    auto* ship = dynamic_cast<Ship*>(c.Find(ContentVisitor::Kind::Ship, "ship_test"));
    ASSERT_TRUE(ship && ship->blueprint);
    EXPECT_EQ(ship->blueprint->currencyInfo.id, "bp_test");
    EXPECT_FLOAT_EQ(ship->hpStats.shieldMax.statCount, 50);
    EXPECT_FLOAT_EQ(c.coffExp, 40);
    EXPECT_EQ(c.FindReward("drop_test")->dropBoxList[0].boxes[0].Get(), box);

    // The catalog feeds the database, whose copies of a box carry their own drop table.
    ItemWorld w;
    ContentLoader::Apply(c, *w.db, w.pm);
    w.db->Init();
    w.pm->InitPlayer(nullptr);
    EXPECT_FLOAT_EQ(w.pm->coffExp, 40);
    EXPECT_EQ(w.pm->player->items[0].id, "wpn_test");
    auto* live = w.db->GetNewItem(box->boxInfo).As<Box>();
    ASSERT_TRUE(live && live->reward);
    EXPECT_NE(live->reward.Get(), box->reward.Get());
    EXPECT_EQ(live->reward->gameObject(), live->gameObject());
}

TEST(ContentTest, ValidateAndListOnTheCommandLine) {
    const fs::path dir = Overlay("");
    RunResult ok = RunGame(dir, "--validate-content");
    EXPECT_EQ(ok.status, 0) << ok.output;
    EXPECT_NE(ok.output.find("content ok"), std::string::npos);

    RunResult list = RunGame(dir, "--list-content");
    EXPECT_EQ(list.status, 0) << list.output;
    EXPECT_NE(list.output.find("{\"kind\":\"ship\",\"id\":\"ship_test\"}\n"), std::string::npos) << list.output;
    EXPECT_NE(list.output.find("{\"kind\":\"currency\",\"id\":\"cur_gold\",\"typeCurrency\":1}\n"), std::string::npos);
    EXPECT_NE(list.output.find("{\"kind\":\"perk\",\"id\":\"perk_test\"}\n"), std::string::npos);
    EXPECT_LT(list.output.find("\"kind\":\"ship\""), list.output.find("\"kind\":\"module\""));
    fs::remove_all(dir);
}

TEST(ContentTest, EachBrokenFixtureFailsWithAPreciseMessage) {
    struct Case {
        const char* name;
        const char* message;
        // Files the start-up itself reads; the others are read (and named) where they are used.
        bool atStart = true;
    };
    const Case cases[] = {
        {"unknown_field", "Items/Modules/wpn_test.json: damgae: unknown field"},
        {"wrong_type", "Items/Currencies/cur_gold.json: isStack: expected true or false, got a string"},
        {"nested_wrong_type",
         "Items/Boxes/box_test.json: reward.dropCurrencyList[0].count: expected a whole number from 0 to 1000000000, "
         "got a string"},
        {"dangling_reference",
         "Items/Ships/ship_test.json: blueprint: expected the id of a currency, no such definition \"bp_missing\""},
        {"missing_text", "Items/Perks/perk_test.json: id_perk_test_name: expected a text in Text/Eng, there is none"},
        // Every content kind goes through the same reader: unknown fields, syntax errors (first,
        // with where, and nothing that follows from them) and ids of other kinds.
        {"enemy_unknown_field", "Battle/Enemies/scout.json: levelModfy: unknown field", false},
        {"scene_unknown_enemy",
         "Scenes/Battle/field.json: standInFight.enemies[0].enemy: expected the id of an enemy, no such definition "
         "\"scoutt\"",
         false},
        {"scene_unknown_sky",
         "Scenes/Battle/field.json: sky: expected the id of a sky, no such definition \"Violet Vail\"", false},
        {"scene_syntax_error", "Scenes/Battle/field.json: line 4, column 7: expected valid JSON, syntax error"},
        {"module_syntax_error", "Items/Modules/wpn_test.json: line 3, column 10: expected valid JSON, syntax error"},
        // A price holding one currency twice passes the affordability check with too little.
        {"price_base_currency",
         "Items/Modules/wpn_test.json: currenciesUpdate[1]: expected a special currency, not the base currency "
         "\"cur_gold\""},
        // A module the grid shows without a picture of its own kind is a blank square there.
        {"module_without_icon",
         "Items/Modules/pas_test.json: iconModule: expected the sprite of its icon, it names none", false},
        {"module_unknown_icon",
         "Items/Modules/pas_test.json: iconModule: expected the name of a sprite, no sprite "
         "\"Sprites/Modules/Nowhere\"",
         false},
        // Every picture content names is one the sprite library draws: a currency's card, a
        // chest's panel and an event's window would show a blank square.
        {"currency_unknown_icon",
         "Items/Currencies/cur_gem.json: iconCurrency: expected the name of a sprite, no sprite "
         "\"Sprites/Currency/Nowhere\"",
         false},
        {"chest_unknown_picture",
         "Chests/chest_test.json: image: expected the name of a sprite, no sprite \"Sprites/Chests/Nowhere\"", false},
        {"chest_without_picture", "Chests/chest_test.json: image: expected a value, it is missing", false},
        {"event_unknown_picture",
         "Events/event_test.json: image: expected the name of a sprite, no sprite \"Sprites/Events/Nowhere\"", false},
        {"price_repeated_currency",
         "Items/Modules/wpn_test.json: currenciesUpdate[1]: expected each special currency once, \"cur_gem\" is "
         "listed already"},
        // A special offer is paid for by a video; a price as well would never be asked for.
        {"offer_special_priced",
         "Offers/offer_test.json: currencyCost: expected no price: a special offer is paid for by a rewarded video"},
        // The shop shows every offer's title in both languages.
        {"offer_missing_text", "Offers/offer_test.json: id_offer_test_name: expected a text in Text/Rus, there is none",
         false},
        // A field left out would silently take a default nobody chose.
        {"missing_field", "Items/Boxes/box_test.json: rarityBox: expected a value, it is missing"},
        // Past what the parser holds: it used to end the program with an exception.
        {"number_too_large",
         "Items/Modules/wpn_test.json: line 10, column 18: expected a number that fits, got 12e400"},
    };
    for (const Case& c : cases) {
        const fs::path dir = Overlay(c.name);
        RunResult r = RunGame(dir, "--validate-content");
        EXPECT_EQ(r.status, 1) << c.name << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.name << "\n" << r.output;
        EXPECT_NE(r.output.find("1 content error(s)"), std::string::npos) << c.name << "\n" << r.output;
        // The game itself starts with what did load and logs the same line.
        r = RunGame(dir, "--headless --frames 1 --save-dir '" + (dir / "saves").string() + "'");
        EXPECT_EQ(r.status, 0) << c.name << "\n" << r.output;
        EXPECT_EQ(r.output.find(std::string("[error] ") + c.message) != std::string::npos, c.atStart) << c.name << "\n"
                                                                                                      << r.output;
        fs::remove_all(dir);
    }
}

TEST(ContentTest, StrayFilesAndMissingFilesAreReported) {
    const fs::path dir = Overlay("stray");
    std::ofstream(dir / "Items" / "Perks" / "perk_forgotten.json") << "{}";
    fs::remove(dir / "Items" / "Modules" / "pas_test.json");
    Engine engine;
    Resources res(dir);
    ContentReport report;
    ContentLoader::Load(engine, res, report);
    EXPECT_TRUE(
        report.Contains("Items/Perks/perk_forgotten.json: expected to be listed in perks of Items/Catalog.json"))
        << report.Text();
    EXPECT_TRUE(
        report.Contains("Items/Modules/pas_test.json: expected the definition file of \"pas_test\", it is missing"))
        << report.Text();
    // The box's module group names the missing module, so that reference dangles too.
    EXPECT_TRUE(report.Contains("reward.dropItemsList[0].modules[1]: expected the id of a module")) << report.Text();
    fs::remove_all(dir);
}

TEST(ContentTest, LoadIntoFillsTheDatabaseAndLogsEachProblem) {
    struct Case {
        const char* broken;
        bool ok;
        const char* logged;
    };
    const Case cases[] = {
        {"", true, nullptr},
        {"dangling_reference", false,
         "Items/Ships/ship_test.json: blueprint: expected the id of a currency, no such definition \"bp_missing\""},
    };
    for (const Case& c : cases) {
        const fs::path dir = Overlay(c.broken);
        ItemWorld w;
        w.engine.resources = Resources(dir);
        LogCapture capture;
        EXPECT_EQ(ContentLoader::LoadInto(w.engine, *w.db, w.pm), c.ok) << c.broken;
        size_t errors = 0;
        for (const LogCapture::Line& line : capture.Lines()) errors += line.level == LogLevel::Error;
        EXPECT_EQ(errors, c.ok ? 0u : 1u) << c.broken;
        if (c.logged) {
            EXPECT_TRUE(capture.Contains(c.logged)) << c.broken;
        }
        // What did load is in the database either way, and the profile takes the catalog's curve.
        EXPECT_FALSE(w.db->allShips.empty()) << c.broken;
        EXPECT_FALSE(w.db->modules.empty()) << c.broken;
        ASSERT_TRUE(w.db->stadartModule) << c.broken;
        EXPECT_EQ(w.db->stadartModule->moduleInfo.id, "wpn_test");
        EXPECT_FLOAT_EQ(w.pm->coffExp, 40);
        fs::remove_all(dir);
    }
}

// The shipped catalog stays varied and fair: every ship leads in something, the weapons cover
// distinct fire patterns, passive modules cover every stat a fitted ship uses, and a weapon's
// sustained damage rises with its rarity.
TEST(ContentTest, ShippedCatalogIsVariedAndRisesWithRarity) {
    Engine engine;
    Resources res(NW_SOURCE_ASSETS);
    ContentReport report;
    ContentCatalog c = ContentLoader::Load(engine, res, report);
    ASSERT_TRUE(report.Ok()) << report.Text();

    // The starting ship is the plain all-rounder; every other ship is the best or the worst of
    // the fleet in at least one of its numbers.
    auto leads = [&](const Ship& s) {
        const std::vector<float (*)(const Ship&)> traits = {
            [](const Ship& x) { return x.speed; },
            [](const Ship& x) { return x.rotate; },
            [](const Ship& x) { return float(x.countPassiveSlots); },
            [](const Ship& x) { return float(x.countHoldSlots); },
            [](const Ship& x) { return x.survive; },
            [](const Ship& x) { return x.firepower; },
        };
        for (auto t : traits) {
            float lo = t(*c.ships[0]), hi = lo;
            for (const auto& o : c.ships) lo = std::min(lo, t(*o)), hi = std::max(hi, t(*o));
            if (t(s) == hi || t(s) == lo) return true;
        }
        return false;
    };
    ASSERT_GE(c.ships.size(), 5u);
    EXPECT_EQ(c.ships[0]->rarity, RarityItem::Common);
    EXPECT_FALSE(leads(*c.ships[0])) << "the starting ship should sit inside the fleet's range";
    for (size_t i = 1; i < c.ships.size(); ++i)
        EXPECT_TRUE(leads(*c.ships[i])) << c.ships[i]->shipInfo.id << " has no role of its own";

    std::set<std::string> patterns;
    std::map<int, std::vector<float>> dpsByRarity;
    std::set<Param::StatName> passiveStats;
    for (const auto& m : c.modules) {
        if (auto* w = dynamic_cast<Weapon*>(m.Get())) {
            if (w->dubBullet > 1 && w->dubShootDelay == 0) patterns.insert("spread");
            if (w->dubBullet > 1 && w->dubShootDelay > 0) patterns.insert("burst");
            if (w->bullet.isTraking) patterns.insert("homing");
            if (w->bullet.isIndestruction) patterns.insert("piercing");
            if (w->preFireDelay > 0) patterns.insert("charged");
            if (w->dubBullet == 1 && w->activateRate.statCount <= 0.15f) patterns.insert("rapid");
            const float caseMax = w->caseMax.GetStat(1), rate = w->activateRate.GetStat(1);
            const float cycle = caseMax * rate + w->reloadPause.GetStat(1);
            const float crit = 1 + w->critRate.GetStat(1) / 100 * w->critDamage.GetStat(1) / 100;
            dpsByRarity[int(w->rarity)].push_back(w->damage.GetStat(1) * w->dubBullet * caseMax * crit / cycle);
        } else if (auto* p = dynamic_cast<PassiveModule*>(m.Get())) {
            for (const Param& s : p->stats) passiveStats.insert(s.statName);
        }
    }
    EXPECT_EQ(patterns, (std::set<std::string>{"spread", "burst", "homing", "piercing", "charged", "rapid"}));
    using SN = Param::StatName;
    for (SN s : {SN::Damage, SN::Shield, SN::Armor, SN::Hull, SN::CritRate, SN::CritDamage, SN::ShieldRegen,
                 SN::ArmorRegen, SN::ShieldDef, SN::ArmorDef, SN::HullDef, SN::AllDef})
        EXPECT_TRUE(passiveStats.count(s)) << "no passive module raises " << Param::StatNameText(s);

    // Weapons of one rarity stay within a fifth of their rarity's mean (they differ in how, not
    // in how much); the weakest of a rarity still beats the mean of the rarity below, and none
    // outdoes the mean of the rarity above.
    auto mean = [](const std::vector<float>& v) {
        float sum = 0;
        for (float x : v) sum += x;
        return sum / v.size();
    };
    for (const auto& [rarity, dps] : dpsByRarity)
        for (float d : dps) EXPECT_NEAR(d, mean(dps), 0.2f * mean(dps)) << "rarity " << rarity;
    for (auto it = std::next(dpsByRarity.begin()); it != dpsByRarity.end(); ++it) {
        const auto below = std::prev(it);
        EXPECT_GT(*std::min_element(it->second.begin(), it->second.end()), mean(below->second))
            << "rarity " << it->first;
        EXPECT_LT(*std::max_element(below->second.begin(), below->second.end()), mean(it->second))
            << "rarity " << below->first;
    }
}
