/*
 * Places stars in the cells of a map layout and carries out what picking one does: starting a
 * battle, opening an event or opening a shop. A new star writes its own record, while a restored
 * one works through an index into the layout's list, and both are read through the same accessor.
 * Event outcomes change the run's hull, armour, currency or items and then have the map redraw its
 * figures. The map and its windows are reached through their static instances, so a pick does
 * nothing but log an error when what it needs is absent.
 */
#include "dungeon/StarInMap.h"

#include <cmath>

#include "core/LocalizationManager.h"
#include "dungeon/GameInfoManager.h"
#include "dungeon/Manager.h"
#include "dungeon/MapManager.h"
#include "dungeon/StructureDange.h"
#include "dungeon/WindowEvent.h"
#include "dungeon/WindowInMapShop.h"
#include "items/IItem.h"
#include "items/ItemDatabase.h"
#include "items/Reward.h"
#include "platform/Engine.h"
#include "platform/Log.h"

// Kinds that don't override this, such as the shop, keep the id and type already in their record.
void StarInMap::Init(int) {}

void StarInMap::ChoiceStar(bool) {}

// Falls back to the star's own record while no index is bound, the layout is gone or the index is
// past the end of the list. The result is a reference into a vector once bound, so don't hold it
// across anything that adds or removes stars.
StarInfo& StarInMap::Info() {
    if (recordIndex_ >= 0 && structure) {
        std::vector<StarInfo>& stars = structure->GetInfoStars();
        if (recordIndex_ < static_cast<int>(stars.size())) return stars[static_cast<size_t>(recordIndex_)];
    }
    return starInfo;
}

void StarInMap::InitNewStar(const StarInfo& info, CellInMap& newCell) {
    cell = &newCell;
    Random& random = engine().random;
    glm::vec2 area{0, 0};
    if (RectTransform* c = newCell.container.Get()) area = c->sizeDelta;
    const float x = random.Range(0.0f, area.x);
    const float y = random.Range(0.0f, area.y);
    // Whole widths from 85 to 109: the upper bound of the whole-number draw is never returned.
    const int w = random.Range(85, 110);
    if (RectTransform* r = rectTransform.Get()) {
        r->anchoredPosition = {x, -y};
        r->sizeDelta = {static_cast<float>(w), 110.0f};
    }
    // Only type and id come from the given record; the cell, spot and size are the ones just
    // drawn. Y is negated because the star hangs down from the cell's top: draws of 50 and 30 give
    // (50, -30). The same numbers go into the record, so a restored star lands where this one
    // stood.
    starInfo = StarInfo(StarInfo::TypeStatusStar::Open, info.type, info.id, newCell.id, {x, -y},
                        {static_cast<float>(w), 110.0f});
    newCell.isOccupied = true;
    AnimFrame();
}

void StarInMap::InitSaveStar(int index, CellInMap& newCell) {
    cell = &newCell;
    // Must be set before Info() is called, or the saved spot and size would be read from the
    // star's own record instead of the layout's.
    recordIndex_ = index;
    const StarInfo& info = Info();
    if (RectTransform* r = rectTransform.Get()) {
        r->anchoredPosition = {info.position[0], info.position[1]};
        r->sizeDelta = {info.size[0], info.size[1]};
    }
    newCell.isOccupied = true;
    AnimFrame();
}

// The status is written to the record first, since a bound record belongs to the layout and
// outlasts the object destroyed here. Killing the tween keeps the ring from starting another turn.
void StarInMap::CompliteStar() {
    Info().typeStatus = StarInfo::TypeStatusStar::Complite;
    if (CellInMap* c = cell.Get()) c->isOccupied = false;
    frameTween_.Kill();
    engine().Destroy(gameObject());
}

void StarInMap::AnimFrame() {
    RectTransform* f = frame.Get();
    if (!f) return;
    Handle<StarInMap> self(this);
    Handle<RectTransform> ring(f);
    // One turn every 30 seconds, past 360 rather than back the short way.
    auto angle = std::make_shared<float>(0.0f);
    // The angle is shared because both callbacks outlive this call. Linear easing holds 12 degrees
    // a second, and 360 looks the same as the next turn's 0, so the restart doesn't show.
    frameTween_ = engine()
                      .tweens
                      .To([angle] { return *angle; },
                          [angle, ring](float a) {
                              *angle = a;
                              if (ring) ring->transform()->SetLocalEulerAngles({0, 0, a});
                          },
                          360.0f, 30.0f)
                      .SetEase(Ease::Linear)
                      .SetTarget(f->gameObject())
                      .OnComplete([self] {
                          if (self) self->AnimFrame();
                      });
}

void StarInMapBattle::Init(int id) {
    starInfo.id = id;
    starInfo.type = StarInfo::TypeStar::Battle;
}

std::string StarInMapBattle::GetRandomSceneBattle() {
    if (idsBattleScene.empty()) return {};
    // The upper bound is exclusive, so three names give an index from 0 to 2.
    return idsBattleScene[static_cast<size_t>(engine().random.Range(0, static_cast<int>(idsBattleScene.size())))];
}

// Everything that can fail is checked before the layout is asked to start leaving, so a star
// without a scene doesn't block a later pick. The battle is created in the run before the scene
// load is requested.
void StarInMapBattle::ChoiceStar(bool isFinishStar) {
    MapManager* map = MapManager::instance;
    GameInfoManager* run = map ? map->Run() : nullptr;
    StructureDange* layout = structure.Get();
    if (!run || !layout) {
        Log::Error("StarInMapBattle: no run or layout to start a battle from");
        return;
    }
    const std::string scene = GetRandomSceneBattle();
    if (scene.empty()) {
        Log::Error("StarInMapBattle: star " + std::to_string(starInfo.id) + " of " + layout->idStructure +
                   " names no battle scene");
        return;
    }
    // A second pick while the battle loads starts nothing more.
    if (!layout->TryStartLeaving()) return;
    const DangeInfo& d = run->dangeInfo;
    const StarInfo& info = Info();
    const int idCell = cell ? cell->id : 0;
    run->CreateBattleInDange(enemes, d.levelEnemy, info.id, idCell, d.modePlayOpens, isFinishStar);
    map->LoadScene(scene);
}

void StarInMapEvent::Init(int id) {
    starInfo.id = id;
    starInfo.type = StarInfo::TypeStar::Event;
}

void StarInMapEvent::ChoiceStar(bool) {
    WindowEvent* window = WindowEvent::instance;
    if (!window) {
        Log::Error("StarInMapEvent: no event window in the scene");
        return;
    }
    window->Open(*this, imageEvent, headEvent, descriptionEvent);
}

namespace {
// Goes through the map so that outcomes change the same run the map displays.
GameInfoManager* RunOf() {
    MapManager* map = MapManager::instance;
    return map ? map->Run() : nullptr;
}
void RedrawMap() {
    if (MapManager* map = MapManager::instance) map->UpdateInfo();
}
}  // namespace

void StarInMapEvent::AddHealingHp(int valueProc) {
    // A real division: 25 heals a quarter, not nothing.
    if (GameInfoManager* run = RunOf()) run->AddHp(static_cast<float>(valueProc) / 100.0f);
    RedrawMap();
}

void StarInMapEvent::AddHealingArmor(int valueProc) {
    if (GameInfoManager* run = RunOf()) run->AddArmor(static_cast<float>(valueProc) / 100.0f);
    RedrawMap();
}

void StarInMapEvent::SetZeroInternalCurrency() {
    if (ItemDatabase* db = ItemDatabase::Current(engine())) db->SetZeroCurrency(Currency::TypeCurrencies::Internal);
    RedrawMap();
}

// One item meant for the hold sends the whole draw to the map, which splits off the currencies
// itself; a draw without any goes to the reward window.
void StarInMapEvent::AddItems(Talvenor::Reward& reward) {
    reward.GetReward();
    std::vector<ItemRef> items = reward.dropedList;
    // The table lets go of the items here, as the local copy now carries them on.
    reward.dropedList.clear();
    bool shown = false;
    for (const ItemRef& it : items) shown = shown || (it && it->IsShowUI());
    MapManager* map = MapManager::instance;
    // Items for the hold wait in the run until the tray has put them there.
    if (map && shown) {
        map->OfferEventLoot(*this, std::move(items));
        return;
    }
    if (map && map->openReward.WiredOrWarn()) {
        map->openReward(std::move(items), 0, headEvent);
        return;
    }
    // Without the reward window the items still reach the player.
    if (ItemDatabase* db = ItemDatabase::Current(engine())) db->AddItems(items, true);
}

void StarInMapEvent::Run(const EventCall& call) {
    switch (call.type) {
        case EventCall::Type::AddHealingHp:
            AddHealingHp(call.value);
            break;
        case EventCall::Type::AddHealingArmor:
            AddHealingArmor(call.value);
            break;
        case EventCall::Type::SetZeroInternalCurrency:
            SetZeroInternalCurrency();
            break;
        case EventCall::Type::AddItems:
            if (Talvenor::Reward* r = call.reward.Get()) AddItems(*r);
            else Log::Error("StarInMapEvent: an AddItems call without a drop table");
            break;
    }
}

// Kept apart from Run so that an outcome with several calls can apply them all and complete the
// star once.
void StarInMapEvent::OpenNextStar() {
    if (StructureDange* layout = structure.Get()) layout->NextStars(*this);
}

void StarInMapShop::ChoiceStar(bool) {
    WindowInMapShop* window = WindowInMapShop::instance;
    if (!window) {
        Log::Error("StarInMapShop: no shop window in the scene");
        return;
    }
    window->OpenShop(*this, nullptr);
}

// Record i always belongs to offer i: a repair, or an item offer without a table, still gets a
// record with no items.
std::vector<ShopOfferInfo> StarInMapShop::Stock() {
    std::vector<ShopOfferInfo> out;
    for (size_t i = 0; i < offers.size(); ++i) {
        ShopOfferInfo info;
        info.offer = static_cast<int>(i);
        const MapShopOffer& o = offers[i];
        if (o.type == MapShopOffer::Type::Items) {
            if (Talvenor::Reward* reward = o.reward.Get()) {
                reward->GetReward();
                // The run keeps the records; the live items of the draw are not needed on screen yet.
                for (const ItemRef& it : reward->dropedList) {
                    if (!it) continue;
                    info.items.push_back(it->GetItemInfo());
                    // The record is taken before its object is destroyed. Objects in the template
                    // scene are spared because later draws need them, and those already queued are
                    // not destroyed twice.
                    if (GameObject* go = it->ItemObject();
                        go && go->scene != &engine().TemplateScene() && !go->IsDestroyQueued())
                        engine().Destroy(go);
                }
                reward->dropedList.clear();
            } else {
                Log::Error("StarInMapShop: offer " + std::to_string(i) + " has no drop table");
            }
        }
        out.push_back(std::move(info));
    }
    return out;
}
