// The content pipeline: the shipped catalog loads cleanly in configured order, templates carry
// what their files say, and --validate-content names the file, field and expectation of each
// fault in the broken fixtures (a small valid content set with one file replaced).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ItemWorld.h"
#include "items/ContentLoader.h"
#include "items/ContentTool.h"
#include "platform/Resources.h"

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
    const fs::path dir = fs::temp_directory_path() / ("nw_content_" + brokenCase);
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
    RunResult ok = RunGame(Overlay(""), "--validate-content");
    EXPECT_EQ(ok.status, 0) << ok.output;
    EXPECT_NE(ok.output.find("content ok"), std::string::npos);

    RunResult list = RunGame(Overlay(""), "--list-content");
    EXPECT_EQ(list.status, 0) << list.output;
    EXPECT_NE(list.output.find("{\"kind\":\"ship\",\"id\":\"ship_test\"}\n"), std::string::npos) << list.output;
    EXPECT_NE(list.output.find("{\"kind\":\"currency\",\"id\":\"cur_gold\",\"typeCurrency\":1}\n"), std::string::npos);
    EXPECT_NE(list.output.find("{\"kind\":\"perk\",\"id\":\"perk_test\"}\n"), std::string::npos);
    EXPECT_LT(list.output.find("\"kind\":\"ship\""), list.output.find("\"kind\":\"module\""));
}

TEST(ContentTest, EachBrokenFixtureFailsWithAPreciseMessage) {
    struct Case {
        const char* name;
        const char* message;
    };
    const Case cases[] = {
        {"unknown_field", "Items/Modules/wpn_test.json: damgae: unknown field"},
        {"wrong_type", "Items/Currencies/cur_gold.json: isStack: expected true or false, got a string"},
        {"nested_wrong_type",
         "Items/Boxes/box_test.json: reward.dropCurrencyList[0].count: expected a whole number from 0 to 1000000000, got a string"},
        {"dangling_reference",
         "Items/Ships/ship_test.json: blueprint: expected the id of a currency, no such definition \"bp_missing\""},
        {"missing_text", "Items/Perks/perk_test.json: id_perk_test_name: expected a text in Text/Eng, there is none"},
    };
    for (const Case& c : cases) {
        RunResult r = RunGame(Overlay(c.name), "--validate-content");
        EXPECT_EQ(r.status, 1) << c.name << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.name << "\n" << r.output;
        EXPECT_NE(r.output.find("1 content error(s)"), std::string::npos) << c.name << "\n" << r.output;
        fs::remove_all(fs::temp_directory_path() / ("nw_content_" + std::string(c.name)));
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
    EXPECT_TRUE(report.Contains("Items/Perks/perk_forgotten.json: expected to be listed in perks of Items/Catalog.json"))
        << report.Text();
    EXPECT_TRUE(report.Contains("Items/Modules/pas_test.json: expected the definition file of \"pas_test\", it is missing"))
        << report.Text();
    // The box's module group names the missing module, so that reference dangles too.
    EXPECT_TRUE(report.Contains("reward.dropItemsList[0].modules[1]: expected the id of a module")) << report.Text();
    fs::remove_all(dir);
}
