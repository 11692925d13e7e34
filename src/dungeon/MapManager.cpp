#include "dungeon/MapManager.h"

#include <cmath>

#include "core/LocalizationManager.h"
#include "core/ManagerScenes.h"
#include "core/MusicManager.h"
#include "dungeon/GameInfoManager.h"
#include "dungeon/Manager.h"
#include "dungeon/WindowInMapShop.h"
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
    const bool ok = r->dangeInfo.infoStars.empty() ? Generate(r->dangeInfo.idStructure)
                                                   : SetSave(r->dangeInfo, r->battleInfo ? &*r->battleInfo : nullptr);
    if (!ok) return;
    UpdateInfo();
    OfferWaitingLoot();
    StartCoroutine(MapAccelerationBackProcess());
}

void MapManager::OfferWaitingLoot() {
    auto shopGoods = [] {
        if (WindowInMapShop* shop = WindowInMapShop::instance) shop->DeliverPending();
    };
    GameInfoManager* r = Run();
    ItemDatabase* db = r ? r->itemDatabase.Get() : nullptr;
    const bool bossWon = r && r->dangeInfo.battleWon && r->dangeInfo.battleWon->isFinishBattle;
    Handle<MapManager> self(this);
    // After the boss the run is over: what is left of it is the finish window's payout.
    std::function<void()> next = shopGoods;
    if (bossWon)
        next = [self] {
            if (!self) return;
            if (self->openFinishWindow.WiredOrWarn())
                self->openFinishWindow(LocalizationManager::GetText("id_dange_complite"), true);
            else self->LoadScene(kHomeScene);
        };
    if (!db || !r->dangeInfo.battleWon || r->dangeInfo.battleWon->loot.empty()) {
        next();
        return;
    }
    Handle<GameInfoManager> runHandle(r);
    auto taken = [runHandle, next] {
        if (runHandle) runHandle->LootTaken();
        next();
    };
    std::vector<ItemRef> items = db->GetItems(r->dangeInfo.battleWon->loot);
    if (offerLoot.WiredOrWarn()) {
        offerLoot(std::move(items), taken);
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
