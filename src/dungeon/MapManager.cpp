#include "dungeon/MapManager.h"

#include <cmath>

#include "core/LocalizationManager.h"
#include "core/ManagerScenes.h"
#include "core/MusicManager.h"
#include "dungeon/GameInfoManager.h"
#include "dungeon/Manager.h"
#include "dungeon/StarInMap.h"
#include "dungeon/WindowInMapShop.h"
#include "items/IItem.h"
#include "items/ItemDatabase.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"

namespace {
constexpr int kHomeScene = 1;
}

void MapManager::Awake() {
    instance = this;
}

void MapManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

GameInfoManager* MapManager::Run() const {
    if (run) return run.Get();
    Manager* m = Manager::instance;
    return m ? m->gameInfoManager.Get() : nullptr;
}

void MapManager::Start() {
    GameInfoManager* r = Run();
    if (!r || !r->dangeInfo.isCreating) {
        GoHome("no run in progress");
        return;
    }
    if (MusicManager* music = MusicManager::instance)
        if (!music->audioPlayer || !music->audioPlayer->isPlaying()) music->PlayNewTrack(true);
    // A won run needs no map: its loot and payout are all in the record, so a layout this version
    // no longer has must not keep them from the player.
    if (BossWonWaiting() && !FindStructure(r->dangeInfo.idStructure)) {
        Log::Info("MapManager: no layout \"" + r->dangeInfo.idStructure +
                  "\" for the saved run; its won boss is paid out without the map");
        UpdateInfo();
        OfferWaitingLoot();
        return;
    }
    const bool ok = r->dangeInfo.infoStars.empty() ? Generate(r->dangeInfo.idStructure)
                                                   : SetSave(r->dangeInfo, r->battleInfo ? &*r->battleInfo : nullptr);
    if (!ok) return;
    UpdateInfo();
    OfferWaitingLoot();
    StartCoroutine(MapAccelerationBackProcess());
}

bool MapManager::BossWonWaiting() const {
    GameInfoManager* r = Run();
    return r && r->dangeInfo.battleWon && r->dangeInfo.battleWon->isFinishBattle;
}

void MapManager::OfferWaitingLoot() {
    GameInfoManager* r = Run();
    ItemDatabase* db = r ? r->itemDatabase.Get() : nullptr;
    Handle<MapManager> self(this);
    // After the boss the run is over: what is left of it is the finish window's payout, which
    // deletes the run, so the shop's goods paid for and not yet taken come first.
    std::function<void()> finish;
    if (BossWonWaiting())
        finish = [self] {
            if (!self) return;
            if (self->openFinishWindow.WiredOrWarn())
                self->openFinishWindow(LocalizationManager::GetText("id_dange_complite"), true);
            else self->LoadScene(kHomeScene);
        };
    std::function<void()> next = [finish] {
        if (WindowInMapShop* shop = WindowInMapShop::instance) shop->DeliverPending(finish);
        else if (finish) finish();
    };
    if (!db || !r->dangeInfo.battleWon || r->dangeInfo.battleWon->loot.empty()) {
        next();
        return;
    }
    const BattleWonInfo& won = *r->dangeInfo.battleWon;
    // The title says what the loot came from: a battle, or the event whose star holds the record.
    std::string headId = "id_reward_battle_won";
    if (StructureDange* layout = currentStructure();
        layout && !won.isFinishBattle && won.id >= 0 && won.id < static_cast<int>(layout->starsInMapPrefabs.size()))
        if (auto* event = dynamic_cast<StarInMapEvent*>(layout->starsInMapPrefabs[static_cast<size_t>(won.id)].Get()))
            headId = event->headEvent;
    Offer(db->GetItems(won.loot), headId, next);
}

void MapManager::OfferEventLoot(StarInMapEvent& star, std::vector<ItemRef> items) {
    GameInfoManager* r = Run();
    ItemDatabase* db = r ? r->itemDatabase.Get() : nullptr;
    if (!r || !db) return;
    std::vector<ItemRef> stock, hold;
    for (const ItemRef& it : items)
        if (it) (it->IsShowUI() ? hold : stock).push_back(it);
    // The star is saved as completed by the answer that pays: the currencies are credited now and
    // the hold's part waits in the run (in the record a won battle's loot uses, which is free on a
    // map with nothing left over to hand out), so a quit over the window or the tray loses none.
    if (!stock.empty()) db->AddItems(stock, true);
    if (hold.empty()) {
        UpdateInfo();
        return;
    }
    BattleWonInfo& waiting = r->dangeInfo.battleWon ? *r->dangeInfo.battleWon : r->dangeInfo.battleWon.emplace();
    waiting.id = star.Info().id;
    waiting.idCell = star.Info().idCell;
    for (const ItemRef& it : hold) waiting.loot.push_back(it->GetItemInfo());
    // The star's completion right after this saves the record with it.
    Offer(std::move(hold), star.headEvent, [self = Handle<MapManager>(this)] {
        if (self) self->UpdateInfo();
    });
}

void MapManager::Offer(std::vector<ItemRef> items, const std::string& headId, std::function<void()> then) {
    GameInfoManager* r = Run();
    ItemDatabase* db = r ? r->itemDatabase.Get() : nullptr;
    if (!db) return;
    Handle<GameInfoManager> runHandle(r);
    auto taken = [runHandle, then] {
        if (runHandle) runHandle->LootTaken();
        if (then) then();
    };
    if (offerLoot.WiredOrWarn()) {
        offerLoot(std::move(items), headId, taken);
        return;
    }
    // Without the reward screens the loot goes straight into the hold.
    std::vector<ItemInfo> hold = r->dangeInfo.holdSlots;
    for (const ItemRef& it : items)
        if (it) hold.push_back(it->GetItemInfo());
    db->SetModulesHoldDange(hold);
    taken();
}

StructureDange* MapManager::FindStructure(const std::string& id) const {
    for (const Handle<StructureDange>& s : structures)
        if (s && s->idStructure == id) return s.Get();
    return nullptr;
}

StructureDange* MapManager::Place(StructureDange& tpl) {
    GameObject* go = engine().Instantiate(*tpl.gameObject(), container ? container->transform() : nullptr);
    StructureDange* layout = go->GetComponent<StructureDange>();
    if (!layout) return nullptr;
    layout->run = Run();
    go->SetActive(true);
    current_ = layout;
    return layout;
}

bool MapManager::Generate(const std::string& idStructure) {
    StructureDange* tpl = FindStructure(idStructure);
    if (!tpl) {
        GoHome("no layout \"" + idStructure + "\"");
        return false;
    }
    StructureDange* layout = Place(*tpl);
    if (!layout) return false;
    layout->GenerateDange();
    if (GameInfoManager* r = Run()) {
        r->SaveMap(layout->GetInfoStars());
        layout->ShareStarsWithRun();
    }
    return true;
}

bool MapManager::SetSave(DangeInfo& info, BattleInfo* battleInfo) {
    StructureDange* tpl = FindStructure(info.idStructure);
    if (!tpl) {
        // A run saved with a layout this version no longer has cannot be shown.
        GoHome("no layout \"" + info.idStructure + "\" for the saved run");
        return false;
    }
    StructureDange* layout = Place(*tpl);
    if (!layout) return false;
    if (GameInfoManager* r = Run(); r && &r->dangeInfo == &info) layout->ShareStarsWithRun();
    layout->SetSaveDange(info, battleInfo);
    return true;
}

std::string MapManager::PercentTruncated(float fraction) {
    // 0.53f is 0.52999997...; a tiny nudge keeps the whole part where a person reads it.
    const double v = std::floor(static_cast<double>(fraction) * 100.0 + 1e-4);
    return std::to_string(static_cast<long>(v)) + "%";
}

void MapManager::UpdateInfo() {
    GameInfoManager* r = Run();
    if (!r) return;
    if (Text* t = hpPlayer.Get()) t->SetText(PercentTruncated(r->dangeInfo.procHpShip));
    if (Text* t = armorPlayer.Get()) t->SetText(PercentTruncated(r->dangeInfo.procArmorShip));
    int count = 0;
    if (ItemDatabase* db = r->itemDatabase.Get()) count = db->GetCurrencyInfo(Currency::TypeCurrencies::Internal).count;
    showInternalCurrency(count);
}

void MapManager::LoadMainMenu() {
    Handle<MapManager> self(this);
    auto leave = [self] {
        if (self) self->LoadMainMenuScene();
    };
    // Unwired (logged once), the map leaves without asking.
    if (!openMessage.WiredOrWarn()) {
        leave();
        return;
    }
    openMessage(leave, LocalizationManager::GetText("id_save_and_exit_name"),
                LocalizationManager::GetText("id_save_and_exit_description"));
}

void MapManager::LoadMainMenuScene() {
    if (MusicManager* music = MusicManager::instance) music->PlayNewTrack(true);
    LoadScene(kHomeScene);
}

void MapManager::LoadScene(int index) {
    if (leaving_) return;
    leaving_ = true;
    if (Manager* m = Manager::instance)
        if (m->managerScenes) {
            m->managerScenes->LoadScene(index);
            return;
        }
    Log::Error("MapManager: no scene switcher to load scene " + std::to_string(index));
}

void MapManager::LoadScene(const std::string& name) {
    if (leaving_) return;
    leaving_ = true;
    if (Manager* m = Manager::instance)
        if (m->managerScenes) {
            m->managerScenes->LoadScene(name);
            return;
        }
    Log::Error("MapManager: no scene switcher to load scene " + name);
}

void MapManager::GoHome(const std::string& why) {
    Log::Info("MapManager: " + why + "; back to the home scene");
    LoadScene(kHomeScene);
}

Routine MapManager::MapAccelerationBackProcess() {
    std::vector<glm::vec3> start;
    for (const Handle<Transform>& b : backs) start.push_back(b ? b->GetPosition() : glm::vec3(0));
    glm::vec3 dir(0);
    while (true) {
        const glm::vec3 a = engine().input->acceleration();
        const glm::vec3 t(-a.x, -a.y, 0);
        if (t != dir) {
            dir = t;
            for (size_t i = 0; i < backs.size(); ++i) {
                Handle<Transform> layer = backs[i];
                if (!layer) continue;
                const glm::vec3 target = start[i] + dir * 100.0f;
                engine()
                    .tweens
                    .To<glm::vec3>([layer] { return layer ? layer->GetPosition() : glm::vec3(0); },
                                   [layer](const glm::vec3& p) {
                                       if (layer) layer->SetPosition(p);
                                   },
                                   target, 4.0f)
                    .SetTarget(layer->gameObject());
            }
        }
        co_await NextFrame{};
    }
}
