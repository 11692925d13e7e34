// The player profile (first start, experience and levels, record look-ups) and ships (prices,
// battle fitting).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FakeHpValues.h"
#include "ItemWorld.h"
#include "TempFolder.h"
#include "core/RecordJson.h"
#include "core/SaveCodec.h"
#include "items/ContentLoader.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace {
// Start is left to the tests, since several of them must first set a save folder, the experience
// factor or a callback. The order of the ships matters, because the tests address them by index.
// The dart is Rare, so that its prices show the rarity factor.
struct ProfileWorld : ItemWorld {
    Weapon* gun = nullptr;
    ProfileWorld() {
        AddStandardCurrencies();
        gun = AddModule("gun");
        AddShip("warden", AddCurrency("bp_warden", TC::Blueprint));
        AddShip("dart", AddCurrency("bp_dart", TC::Blueprint), RarityItem::Rare);
        AddShip("bastion", AddCurrency("bp_bastion", TC::Blueprint));
    }
};

// The fake damage model as a component, where ship fitting looks for it.
class FakeHp : public Component, public FakeHpValues {
    NW_COMPONENT(FakeHp)
};
}  // namespace

TEST(PlayerManagerTest, FirstStartWritesAPlayerFileWithEveryShipAndTheStandardModule) {
    // Declared before the world and so destroyed after it: the folder is still there while the
    // engine shuts down.
    TempFolder dir;
    ProfileWorld w;
    auto* saves = w.engine.CreateObject("Saves")->AddComponent<SaveManager>();
    saves->saveFolder = dir.str();
    // Must be linked before Start, or the new profile would have nowhere to be written.
    w.pm->saveManager = saves;
    w.Start(w.gun);

    const Player& p = *w.pm->player;
    ASSERT_EQ(p.ships.size(), 3u);
    const char* order[] = {"warden", "dart", "bastion"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(p.ships[i].id, order[i]);
        EXPECT_EQ(p.ships[i].isOpen, i == 0);
    }
    EXPECT_EQ(p.idShipHangar, "warden");
    // The standard module, then the experience balance the level check creates at 0.
    ASSERT_EQ(p.items.size(), 2u);
    EXPECT_EQ(p.items[0].id, "gun");
    EXPECT_EQ(p.items[1], (ItemInfo{{}, "exp", 1, 0}));
    EXPECT_EQ(p.level, 1);
    EXPECT_EQ(p.countCellsHome, 20);

    // Reads and decodes the file by hand instead of using GetSave, because the text itself is
    // checked here and not just the values it parses to.
    std::optional<std::string> file = saves->ReadFile(SaveManager::FileName(SaveManager::TypeSave::Player));
    ASSERT_TRUE(file);
    std::optional<std::string> json = SaveCodec::Decode(*file);
    ASSERT_TRUE(json);
    size_t last = 0;
    for (const char* key :
         {"\"ships\"", "\"items\"", "\"namePlayer\"", "\"idShipHangar\"", "\"countCellsHome\"", "\"level\""}) {
        // Each search starts at the key found before, which turns the loop into a check of the
        // order. It also matters for "level", which occurs in the ships and items too: only the
        // one after countCellsHome belongs to the player.
        const size_t at = json->find(key, last);
        ASSERT_NE(at, std::string::npos) << key << " in " << *json;
        last = at;
    }
    // rfind with position 0 can match only at the very start, so this asks whether the text begins
    // with this ship.
    EXPECT_EQ(
        json->rfind("{\"ships\":[{\"activeModules\":[],\"passiveModules\":[],\"id\":\"warden\",\"isOpen\":true", 0), 0u)
        << *json;
    EXPECT_NE(json->find("{\"perks\":[],\"id\":\"exp\",\"level\":1,\"count\":0}"), std::string::npos) << *json;
}

TEST(PlayerManagerTest, ShipsAddedToTheCatalogLaterJoinAnOldProfile) {
    ProfileWorld w;
    w.db->stadartModule = w.gun;
    w.db->Init();
    auto old = std::make_unique<Player>();
    // The saved player knows only the first of the three ships.
    old->ships = {w.db->allShips[0]->shipInfo};
    old->ships[0].isOpen = true;
    old->ships[0].level = 9;
    w.pm->InitPlayer(std::move(old));
    ASSERT_EQ(w.pm->player->ships.size(), 3u);
    // The saved record wins over the catalog's: level 9 is not reset when the two missing ships
    // are appended.
    EXPECT_EQ(w.pm->player->ships[0].level, 9);
    EXPECT_EQ(w.pm->player->ships[2].id, "bastion");
    // Ships that join later come locked.
    EXPECT_FALSE(w.pm->player->ships[2].isOpen);
}

// A hangar that names no ship of the profile and catalog would make every raid impossible: the
// first owned ship takes its place (the first ship of all when none is owned), and it is logged.
TEST(PlayerManagerTest, AHangarNamingNoShipFallsBackToTheFirstOwnedShip) {
    struct Case {
        const char* what;
        std::string hangar;
        std::vector<bool> owned;  // warden, dart, bastion
        std::string expected;
        bool logged;
    };
    // In the first two rows the warden is not owned, so "the first owned ship" and "the first
    // ship" give different answers. The last row shows that a valid choice is kept even though an
    // owned ship stands before it.
    const Case cases[] = {
        {"unknown id", "ghost", {false, true, true}, "dart", true},
        {"empty id", "", {false, false, true}, "bastion", true},
        {"nothing owned", "ghost", {false, false, false}, "warden", true},
        {"a known ship stays", "bastion", {true, false, true}, "bastion", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProfileWorld w;
        w.db->stadartModule = w.gun;
        w.db->Init();
        auto saved = std::make_unique<Player>(w.pm->NewPlayer(0));
        // Sets all three flags, including the warden's, which a new player has open.
        for (size_t i = 0; i < c.owned.size(); ++i) saved->ships[i].isOpen = c.owned[i];
        saved->idShipHangar = c.hangar;
        // Starts only now, so a message from the set-up cannot be taken for one from InitPlayer.
        LogCapture log;
        w.pm->InitPlayer(std::move(saved));
        EXPECT_EQ(w.pm->player->idShipHangar, c.expected);
        EXPECT_EQ(log.Contains("the hangar names no ship"), c.logged);
        // The id alone is not enough: it must also lead to a ship the database can hand out.
        EXPECT_TRUE(w.db->GetShipHangar());
    }
}

// Records whose id the catalog no longer has leave the live stock at start-up, but are first
// written beside the Player file in the save encoding, so that nothing is lost for good.
TEST(PlayerManagerTest, StockRecordsWithUnknownIdsAreKeptBesideThePlayerFile) {
    TempFolder dir;
    ProfileWorld w;
    auto* saves = w.engine.CreateObject("Saves")->AddComponent<SaveManager>();
    saves->saveFolder = dir.str();
    w.pm->saveManager = saves;
    w.db->stadartModule = w.gun;
    w.db->Init();
    auto saved = std::make_unique<Player>(w.pm->NewPlayer(0));
    saved->namePlayer = "Ace";
    // One known record and two unknown ones. "mony" is close to "money" on purpose: ids must match
    // exactly, so its 999 must not reach the balance of 40. The perk and the level 3 on the other
    // show that records are kept whole.
    saved->items = {ItemInfo{{}, "money", 1, 40}, ItemInfo{{PerkInfo{"p"}}, "old_laser", 3, 1},
                    ItemInfo{{}, "mony", 1, 999}};
    LogCapture log;
    w.pm->InitPlayer(std::move(saved));
    EXPECT_EQ(w.Balance("money"), 40);
    EXPECT_EQ(w.Balance("mony"), 0);
    // Both ids stand in one message, in the order of the stock.
    EXPECT_TRUE(log.Contains("old_laser, mony"));

    std::vector<std::filesystem::path> dropped;
    for (auto& e : std::filesystem::directory_iterator(dir.path()))
        if (e.path().filename().string().rfind("Player.dropped-", 0) == 0) dropped.push_back(e.path());
    // Both records share one file. The check also guards dropped[0] below.
    ASSERT_EQ(dropped.size(), 1u);
    // Binary mode keeps the encoded bytes as they are; text mode may change line ends on some
    // platforms.
    std::ifstream in(dropped[0], std::ios::binary);
    std::optional<std::string> json = SaveCodec::Decode(std::string(std::istreambuf_iterator<char>(in), {}));
    ASSERT_TRUE(json);
    // The kept file has the form of a player, so it can be read back with the same record type as
    // the main save.
    std::optional<Player> kept = RecordJson::FromJson<Player>(*json);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->items,
              (std::vector<ItemInfo>{ItemInfo{{PerkInfo{"p"}}, "old_laser", 3, 1}, ItemInfo{{}, "mony", 1, 999}}));
    // The rewritten profile no longer holds them; a second start drops nothing more.
    std::optional<Player> now = saves->GetSave<Player>(SaveManager::TypeSave::Player);
    ASSERT_TRUE(now);
    // The name shows that the rest of the profile came through the rewrite.
    EXPECT_EQ(now->namePlayer, "Ace");
    for (const ItemInfo& rec : now->items) EXPECT_TRUE(rec.id != "old_laser" && rec.id != "mony") << rec.id;
}

// When the dropped records cannot be kept, the Player file that still holds them is not rewritten.
TEST(PlayerManagerTest, UnknownRecordsThatCannotBeKeptLeaveThePlayerFileAlone) {
    TempFolder dir;
    ProfileWorld w;
    // A second manager outside the engine, whose folder never changes. It writes the starting file
    // and reads it back at the end, whatever happens to the folder of the manager under test.
    SaveManager writer;
    writer.saveFolder = dir.str();
    Player old = w.pm->NewPlayer(0);
    old.items.push_back(ItemInfo{{}, "old_laser", 1, 1});
    ASSERT_TRUE(writer.Save(SaveManager::TypeSave::Player, old));
    // The time is taken after the file is written and before the profile is loaded, so any later
    // rewrite would move it.
    const auto before = std::filesystem::last_write_time(dir.path() / "Player");

    auto* saves = w.engine.CreateObject("Saves")->AddComponent<SaveManager>();
    saves->saveFolder = dir.str();
    int told = 0;
    // Counts how often the player would be told of a storage problem.
    saves->onStorageProblem = [&](const std::string&) { ++told; };
    w.pm->saveManager = saves;
    w.db->stadartModule = w.gun;
    w.db->Init();
    std::optional<Player> loaded = saves->GetSave<Player>(SaveManager::TypeSave::Player);
    ASSERT_TRUE(loaded);
    // The folder takes no new file while the records are dropped, and is back afterwards.
    saves->saveFolder = (dir.path() / "no-such-folder").string();
    w.pm->InitPlayer(std::make_unique<Player>(std::move(*loaded)));
    saves->saveFolder = dir.str();
    // The folder works again here, so this save could succeed. It still must not touch the file,
    // because the live stock has already lost the record that only the file holds.
    w.pm->Save();
    EXPECT_EQ(std::filesystem::last_write_time(dir.path() / "Player"), before);
    // One report for the whole sequence: the blocked save does not bring a second.
    EXPECT_EQ(told, 1);
    // The time alone could miss a rewrite within one clock step, so the contents are compared too.
    EXPECT_EQ(writer.GetSave<Player>(SaveManager::TypeSave::Player), old);
}

TEST(PlayerManagerTest, CheakExpGainsSeveralLevelsAtOnce) {
    struct Case {
        int level, exp, endLevel, endExp, progress;
    };
    // coffExp 50: level 1 needs 150, level 2 needs 300, level 3 needs 550.
    const Case cases[] = {
        {1, 500, 3, 50, 2}, {1, 150, 2, 0, 1}, {1, 149, 1, 149, 0}, {3, 549, 3, 549, 0}, {2, 850, 4, 0, 2}};
    // First row: 500 - 150 = 350 reaches level 2, 350 - 300 = 50 reaches level 3, and 50 is short
    // of 550. The exact need is enough (150 leaves 0), one less is not (149). Last row: 850 - 300
    // - 550 = 0, ending at level 4.
    for (const Case& c : cases) {
        ProfileWorld w;
        w.pm->coffExp = 50;
        int progress = 0;
        // Adds the values up, so the result is the same whether the manager reports each level
        // alone or several at once.
        w.pm->onLevelProgress = [&](int n) { progress += n; };
        w.Start(w.gun);
        // Start has already run its own level check, so the level is set after it and tested by
        // the grant on the next line.
        w.pm->player->level = c.level;
        w.db->AddItems({w.Amount(ItemWorld::TC::Exp, c.exp)}, true);
        EXPECT_EQ(w.pm->player->level, c.endLevel) << c.level << "/" << c.exp;
        EXPECT_EQ(w.Balance("exp"), c.endExp) << c.level << "/" << c.exp;
        EXPECT_EQ(progress, c.progress);
        // The need is always that of the level reached, not of the one the player started from.
        EXPECT_EQ(w.pm->GetMaxExpToNext(), static_cast<int>(50.0f * (c.endLevel * c.endLevel) + 100));
    }
}

TEST(PlayerManagerTest, GetItemInfoCreatesAMissingRecordAndTheStartPackGrantsFourCurrencies) {
    ProfileWorld w;
    w.Start(w.gun);
    ItemInfo& fresh = w.pm->GetItemInfo("bp_dart");
    EXPECT_EQ(fresh.count, 0);
    EXPECT_EQ(fresh.level, 1);
    EXPECT_EQ(w.Stock().back().id, "bp_dart");
    // The same address shows that the second look-up found the record instead of adding another.
    EXPECT_EQ(&w.pm->GetItemInfo("bp_dart"), &w.Stock().back());

    std::vector<std::string> granted;
    w.pm->openRewardWindow = [&](const std::vector<ItemRef>& items) {
        for (const ItemRef& i : items)
            granted.push_back(i->GetItemInfo().id + ":" + std::to_string(i->GetItemInfo().count));
    };
    // The grant may make the stock grow and move its records, so the reference taken above is not
    // used past this point.
    w.pm->StartPack();
    EXPECT_EQ(granted, (std::vector<std::string>{"money:5000", "donat:5000", "scrap:5000", "exp:5000"}));
}

TEST(ShipTest, UpgradeAndUnlockPrices) {
    ProfileWorld w;
    w.Start(w.gun);
    Ship* ship = w.db->allShips[1].Get();  // Rare
    // Captures the variable by reference, so pointing ship at another definition further down
    // changes what is priced.
    auto price = [&] {
        std::vector<std::pair<std::string, int>> out;
        for (const ItemRef& r : ship->GetCostUpdate()) out.emplace_back(r->GetItemInfo().id, r->GetItemInfo().count);
        return out;
    };
    using P = std::vector<std::pair<std::string, int>>;
    ship->shipInfo.isOpen = true;
    ship->shipInfo.level = 7;
    // (7 x 20 + 50) x 3 = 570, where 3 is the factor for Rare. At level 10 the same sum gives 750,
    // and blueprints are added; levels 7 and 99 ask for none.
    EXPECT_EQ(price(), (P{{"money", 570}}));
    ship->shipInfo.level = 10;
    EXPECT_EQ(price(), (P{{"money", 750}, {"bp_dart", 60}}));
    ship->shipInfo.level = 99;
    EXPECT_EQ(price(), (P{{"money", (99 * 20 + 50) * 3}}));
    ship->shipInfo.level = 100;
    // The top level has no next price, so the list is empty and holds no entry of zero.
    EXPECT_TRUE(price().empty());

    Ship* common = w.db->allShips[0].Get();
    common->countBlueprintToOpenShip = 75;
    // A fresh record means a locked ship at level 1 and grade 1, so the unlock price is asked for:
    // 75 x 1 blueprints and 500 x 1 money. With grade 2 and level 3 it becomes 75 x 2 = 150 and
    // 500 x 3 = 1500.
    common->shipInfo = ShipInfo{};
    ship = common;
    EXPECT_EQ(price(), (P{{"bp_warden", 75}, {"money", 500}}));
    common->shipInfo.grade = 2;
    common->shipInfo.level = 3;
    EXPECT_EQ(price(), (P{{"bp_warden", 150}, {"money", 1500}}));
}

TEST(ShipTest, FittingTurnsLevelAndPassiveModulesIntoBattleStats) {
    ProfileWorld w;
    auto* plate = w.AddModule<PassiveModule>("plate");
    // Four stats here and three on the sink, with Damage on both. The fitting has to merge that
    // pair, which leaves six entries.
    plate->stats = {{Param::StatName::Shield, 50, 0, 0, ""},
                    {Param::StatName::Damage, 10, 0, 0, ""},
                    {Param::StatName::CritRate, 3, 0, 0, ""},
                    {Param::StatName::AllDef, 4, 0, 0, ""}};
    auto* sink = w.AddModule<PassiveModule>("sink");
    sink->stats = {{Param::StatName::Damage, 10, 0, 0, ""},
                   {Param::StatName::ShieldRegen, 2, 0, 0, ""},
                   {Param::StatName::ReloadPause, 50, 0, 0, ""}};
    w.gun->damage = {Param::StatName::Damage, 100, 0, 0, ""};
    w.gun->critRate = {Param::StatName::CritRate, 5, 0, 0, ""};
    // Both passive modules and the gun's stats are set by now, so the catalog and the copies made
    // from it include them.
    w.Start(w.gun);

    Handle<Ship> ship = w.db->GetShip(0);
    ASSERT_TRUE(ship);
    // The ship looks for the damage model on its own object, so it must be there before
    // InitModules.
    auto* hp = ship->gameObject()->AddComponent<FakeHp>();
    // One cell gives room for one active module. The ship's own transform serves as the cell,
    // which is why the gun's parent is compared with it below.
    ship->cellModules.emplace_back(ship->transform());
    // Set before the fitting, because InitModules works the level into the stats.
    ship->shipInfo.level = 10;
    std::vector<Handle<Module>> active = w.db->GetItemsOf<Module>({w.gun->moduleInfo});
    std::vector<Handle<Module>> passive = w.db->GetItemsOf<Module>({plate->moduleInfo, sink->moduleInfo});
    ship->InitModules(active, passive);

    auto* gun = dynamic_cast<Weapon*>(active[0].Get());
    // The gun enters battle with a full magazine.
    EXPECT_EQ(gun->caseAmmo, gun->GetMaxCase());
    EXPECT_EQ(gun->transform()->GetParent(), ship->transform());
    // Level 10 adds 20 % to base damage (120), then the summed +20 % damage stat (144).
    EXPECT_FLOAT_EQ(gun->damage.statCount, 144);
    // The crit bonus is added as points, 5 + 3 = 8, and not as a percentage of the base as damage
    // is.
    EXPECT_FLOAT_EQ(gun->critRate.statCount, 8);
    ASSERT_EQ(ship->allModulesParam.size(), 6u);
    // The merged list keeps the order in which the stats first appear, so Damage stands second,
    // with 10 + 10 = 20.
    EXPECT_FLOAT_EQ(ship->allModulesParam[1].statCount, 20);
    EXPECT_EQ(hp->levelStats, 10);
    // Shield max 10 -> 15; the shield starts at its level-10 value (110) and heals by 15 x 50 %.
    EXPECT_FLOAT_EQ(hp->shieldMax.statCount, 15);
    EXPECT_FLOAT_EQ(hp->shield, 117.5f);
    // The hull has no bonus here and starts full at its level-10 value.
    EXPECT_FLOAT_EQ(hp->hull, hp->hullMax.GetStat(10));
    EXPECT_FLOAT_EQ(hp->allRes, 4);
    EXPECT_FLOAT_EQ(hp->shieldRegen, 2);
    EXPECT_FLOAT_EQ(plate->stats[0].statCount, 50) << "the definition's stats are not changed";
}

TEST(PlayerManagerTest, FirstStartWithTheShippedCatalogWritesTheExactPlayerFile) {
    TempFolder dir;
    ItemWorld w;
    // Replaces the resources before loading, so the definitions come from the shipped assets
    // instead of the helpers of ItemWorld.
    w.engine.resources = Resources(NW_SOURCE_ASSETS);
    ASSERT_TRUE(ContentLoader::LoadInto(w.engine, *w.db, w.pm));
    auto* saves = w.engine.CreateObject("Saves")->AddComponent<SaveManager>();
    saves->saveFolder = dir.str();
    w.pm->saveManager = saves;
    // The catalog was filled by the loader, so the two halves of Start are run here by hand;
    // calling Start would overwrite the standard module with its argument.
    w.db->Init();
    w.pm->InitPlayer(nullptr);

    // Every catalog ship in catalog order, only the first owned, each record's keys in their
    // declared order; the standard module as the only item (a module does not stack, so the
    // start-up merge leaves it one piece); then the profile's own fields.
    ASSERT_GE(w.db->allShips.size(), 2u);
    ASSERT_TRUE(w.db->stadartModule);
    // Ids, top grades and the standard module's level are taken from the catalog, so new content
    // does not break the test. The keys, their order and the starting values are written out, so a
    // change in the save format does.
    std::string expected = "{\"ships\":[";
    for (size_t i = 0; i < w.db->allShips.size(); ++i) {
        const ShipInfo& def = w.db->allShips[i]->shipInfo;
        // The separator is made a std::string first, because two plain literals cannot be joined
        // with +.
        expected += std::string(i ? "," : "") + "{\"activeModules\":[],\"passiveModules\":[],\"id\":\"" + def.id +
                    "\",\"isOpen\":" + (i == 0 ? "true" : "false") +
                    ",\"level\":1,\"grade\":1,\"gradeMax\":" + std::to_string(def.gradeMax) + "}";
    }
    const ItemInfo& standard = w.db->stadartModule->moduleInfo;
    expected += "],\"items\":[{\"perks\":[],\"id\":\"" + standard.id +
                "\",\"level\":" + std::to_string(standard.level) +
                ",\"count\":1},{\"perks\":[],\"id\":\"cur_exp\",\"level\":1,\"count\":0}],"
                "\"namePlayer\":\"\",\"idShipHangar\":\"" +
                w.db->allShips[0]->shipInfo.id + "\",\"countCellsHome\":20,\"level\":1}";

    std::optional<std::string> file = saves->ReadFile(SaveManager::FileName(SaveManager::TypeSave::Player));
    ASSERT_TRUE(file);
    std::optional<std::string> json = SaveCodec::Decode(*file);
    ASSERT_TRUE(json);
    // Compares the whole text, so an extra, missing or moved field fails here even if it would
    // still load.
    EXPECT_EQ(*json, expected);
}
