#include "scenes/BattleHarness.h"

#include <map>

#include "core/SaveManager.h"
#include "dungeon/GameInfoManager.h"
#include "dungeon/Manager.h"
#include "items/ContentLoader.h"
#include "items/ItemDatabase.h"
#include "items/PlayerManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "scenes/BattleContent.h"

namespace {
// The stand-in managers, built on first use and kept with the persistent objects.
struct StandIns {
    explicit StandIns(Engine&) {}
    Handle<GameInfoManager> run;
    Handle<ItemDatabase> database;
    Handle<PlayerManager> players;
    Handle<SaveManager> saves;
    std::map<std::string, Handle<EnemyList>> pools;
};

// Uses the save manager it is given and adds its own only when that is null. The object is
// switched on once its components are attached, and the catalogue goes into the database before
// Init.
void BuildStore(Engine& engine, StandIns& s, SaveManager* saves) {
    GameObject* root = engine.CreateObject("BattleManagers");
    engine.DontDestroyOnLoad(root);
    root->SetActive(false);
    if (!saves) saves = root->AddComponent<SaveManager>();
    auto* db = root->AddComponent<ItemDatabase>();
    auto* players = root->AddComponent<PlayerManager>();
    root->SetActive(true);
    db->playerManager = players;
    players->itemDatabase = db;
    players->saveManager = saves;
    ContentReport report;
    ContentLoader::Apply(engine.Service<BattleContent>().catalog(), *db, players);
    db->Init();
    auto player = saves->GetSave<Player>(SaveManager::TypeSave::Player);
    // With no saved profile, InitPlayer receives null instead of a player.
    players->InitPlayer(player ? std::make_unique<Player>(std::move(*player)) : nullptr);
    s.database = db;
    s.players = players;
    s.saves = saves;
}

// Tries currencies, then modules, then boxes, and the first match wins. The count replaces the one
// in the definition; an unknown id gives an empty reference.
ItemRef LiveItem(ItemDatabase& db, const std::string& id, int count) {
    const BattleContent& content = db.engine().Service<BattleContent>();
    for (auto kind : {ContentVisitor::Kind::Currency, ContentVisitor::Kind::Module, ContentVisitor::Kind::Box})
        if (auto* item = dynamic_cast<IItem*>(content.catalog().Find(kind, id))) {
            ItemInfo info = item->GetItemInfo();
            info.count = count;
            return db.GetNewItem(info);
        }
    return {};
}
}  // namespace

namespace BattleHarness {

GameInfoManager* RunState(Engine& engine) {
    StandIns& s = engine.Service<StandIns>();
    Manager* manager = Manager::instance;
    GameInfoManager* run = manager ? manager->gameInfoManager.Get() : s.run.Get();
    // A run state that has both its item store and profile is used untouched; anything less goes
    // through the wiring below.
    if (run && run->itemDatabase && run->playerManager) return run;

    SaveManager* saves = manager ? manager->saveManager.Get() : s.saves.Get();
    if (!s.database) BuildStore(engine, s, saves);
    if (!run) {
        GameObject* go = engine.CreateObject("BattleRunState");
        engine.DontDestroyOnLoad(go);
        run = go->AddComponent<GameInfoManager>();
        run->saveManager = s.saves;
        // The run starts from the saved dungeon record, so a dungeon in progress carries on.
        run->Init(s.saves->GetSave<DangeInfo>(SaveManager::TypeSave::GameInfo));
        s.run = run;
    }
    if (!run->saveManager) run->saveManager = s.saves;
    // Both are replaced together, even if one was set, so the item store and the profile belong to
    // each other.
    run->itemDatabase = s.database;
    run->playerManager = s.players;
    run->WireItemDatabase();
    return run;
}

Handle<EnemyList> Pool(Engine& engine, const std::string& enemy) {
    StandIns& s = engine.Service<StandIns>();
    // The handle is checked as well as the key: a pool that has since been destroyed is built
    // again.
    if (auto it = s.pools.find(enemy); it != s.pools.end() && it->second) return it->second;
    GameObject* tpl = engine.Service<BattleContent>().Enemy(enemy);
    if (!tpl) return {};
    auto* pool = engine.CreateTemplate("Pool_" + enemy)->AddComponent<EnemyList>();
    pool->enemyList = {Handle<GameObject>(tpl)};
    s.pools[enemy] = pool;
    return pool;
}

std::string SetUp(Engine& engine, const Setup& setup) {
    GameInfoManager* run = RunState(engine);
    if (!run) return "no run state";
    std::vector<ShipEnemesInBattle> enemes;
    for (const Group& g : setup.groups) {
        Handle<EnemyList> pool = Pool(engine, g.enemy);
        if (!pool) return "no enemy '" + g.enemy + "'";
        enemes.push_back({g.count, pool});
    }
    if (setup.company) {
        std::vector<ItemRef> reward;
        // Rewards reuse Group, so here `enemy` holds an item id.
        for (const Group& r : setup.reward) {
            ItemRef item = LiveItem(*run->itemDatabase, r.enemy, r.count);
            if (!item) return "no item '" + r.enemy + "'";
            reward.push_back(item);
        }
        run->CreateBattleInCompany(std::move(enemes), setup.enemyLevel, std::move(reward), setup.idCompany, {});
        return {};
    }
    // A run in progress is kept, and the overrides below apply to it just as they do to a new one.
    if (!run->dangeInfo.isCreating) run->CreateNewDange("structure_harness", setup.enemyLevel, {});
    if (setup.procHp) run->dangeInfo.procHpShip = *setup.procHp;
    if (setup.procArmor) run->dangeInfo.procArmorShip = *setup.procArmor;
    // Without a current ship, the fit and level are skipped and the battle is still made.
    if (ShipInfo* ship = run->dangeInfo.currentShip ? &*run->dangeInfo.currentShip : nullptr) {
        // An empty fit means the ship keeps its own modules; otherwise the list replaces them all.
        if (!setup.fit.empty()) ship->activeModules.clear();
        for (const std::string& id : setup.fit) {
            auto* def =
                dynamic_cast<IItem*>(engine.Service<BattleContent>().catalog().Find(ContentVisitor::Kind::Module, id));
            if (!def) return "no module '" + id + "'";
            ship->activeModules.push_back(def->GetItemInfo());
        }
        if (setup.shipLevel) ship->level = *setup.shipLevel;
    }
    // The run is saved here only if the setup changed something in it.
    if (setup.procHp || setup.procArmor || !setup.fit.empty() || setup.shipLevel) run->SaveStageDange();
    run->CreateBattleInDange(std::move(enemes), setup.enemyLevel, 0, 1, {}, setup.finishBattle);
    return {};
}

}  // namespace BattleHarness
