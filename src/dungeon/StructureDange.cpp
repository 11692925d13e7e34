#include "dungeon/StructureDange.h"

#include <cmath>

#include "core/LocalizationManager.h"
#include "dungeon/GameInfoManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"

using Status = StarInfo::TypeStatusStar;
using Kind = StarInfo::TypeStar;

void StructureDange::Awake() {
    for (size_t i = 0; i < starsInMapPrefabs.size(); ++i)
        if (StarInMap* s = starsInMapPrefabs[i].Get()) {
            s->Init(static_cast<int>(i));
            s->structure = this;
        }
    for (size_t i = 0; i < containers.size(); ++i)
        if (CellInMap* c = containers[i].Get()) c->id = static_cast<int>(i);
    if (StarInMapBattle* f = finishStar.Get()) f->structure = this;
    if (StarInMapShop* shop = shopStar.Get()) {
        shop->structure = this;
        shop->starInfo.type = Kind::Shop;
        shop->starInfo.id = -1;
    }
    maxStarCompliteToBoss_ = countToBoss;
}

std::vector<StarInfo>& StructureDange::GetInfoStars() {
    if (shared_ && run) return run->dangeInfo.infoStars;
    return own_;
}

void StructureDange::GenerateDange() {
    OpenStars(1);
    UpdateInfo();
    CheakFinishBoss();
}

void StructureDange::SetSaveDange(DangeInfo& dange, BattleInfo* battleInfo) {
    std::vector<StarInfo>& stars = dange.infoStars;
    if (!shared_ || !run || &run->dangeInfo != &dange) {
        // A record that is not the run's own: the layout keeps a copy.
        own_ = stars;
        shared_ = false;
    }
    std::vector<StarInfo>& list = GetInfoStars();
    StarInMap* won = nullptr;
    // The run's own record of the win outlives a closed program; the battle record is memory only.
    // The boss's record has no star: the map hands it to the finish window instead.
    const bool bossWon = dange.battleWon && dange.battleWon->isFinishBattle;
    const BattleWonInfo* saved = dange.battleWon && dange.battleWon->isWin && !bossWon ? &*dange.battleWon : nullptr;
    for (size_t i = 0; i < list.size(); ++i) {
        const StarInfo info = list[i];
        if (info.typeStatus != Status::Open) continue;
        const bool cellOk = info.idCell >= 0 && info.idCell < static_cast<int>(containers.size()) &&
                            containers[static_cast<size_t>(info.idCell)];
        const bool isShop = info.type == Kind::Shop;
        const bool idOk = isShop ? static_cast<bool>(shopStar)
                                 : info.id >= 0 && info.id < static_cast<int>(starsInMapPrefabs.size()) &&
                                       starsInMapPrefabs[static_cast<size_t>(info.id)];
        if (!cellOk || !idOk) {
            // Kept in the record, so a later version of the layout may show it again.
            Log::Error("StructureDange " + idStructure + ": saved star " + std::to_string(i) + " (id " +
                       std::to_string(info.id) + ", cell " + std::to_string(info.idCell) +
                       ") is outside the layout; skipped");
            continue;
        }
        CellInMap& c = *containers[static_cast<size_t>(info.idCell)];
        StarInMap* star = Place(isShop ? *shopStar : *starsInMapPrefabs[static_cast<size_t>(info.id)], c);
        if (!star) continue;
        star->gameObject()->name = "Star_" + std::to_string(i);
        star->InitSaveStar(static_cast<int>(i), c);
        if (battleInfo && battleInfo->isWin && battleInfo->id == info.id && battleInfo->idCell == info.idCell)
            won = star;
        if (saved && saved->id == info.id && saved->idCell == info.idCell) won = star;
    }
    countBattles -= dange.GetCompliteBattleStars();
    countEvents -= dange.GetCompliteEventStars();
    countToBoss -= dange.GetCompliteStars();
    // Applied once, or never when its star is gone: a star placed later in the freed cell must not
    // be completed by it.
    if (battleInfo) battleInfo->isWin = false;
    const bool wasSaved = saved != nullptr;
    if (dange.battleWon && !bossWon) {
        dange.battleWon->isWin = false;
        if (dange.battleWon->loot.empty()) dange.battleWon.reset();
    }
    if (won) {
        NextStars(*won);
    } else if ((PlaceShop() || wasSaved) && run) {
        // A run saved before its layout had a shop gets one once it is due.
        run->SaveStageDange();
    }
    CheakFinishBoss();
    UpdateInfo();
}

void StructureDange::NextStars(StarInMap& star) {
    if (star.Info().typeStatus == Status::Complite) return;
    const Kind kind = star.Info().type;
    // The event's drawn outcomes end with it.
    if (run && run->dangeInfo.eventDrawn && kind == Kind::Event && run->dangeInfo.eventDrawn->id == star.Info().id &&
        run->dangeInfo.eventDrawn->idCell == star.Info().idCell)
        run->dangeInfo.eventDrawn.reset();
    star.CompliteStar();
    countToBoss -= 1;
    if (kind == Kind::Event) countEvents -= 1;
    else countBattles -= 1;
    CheakFinishBoss();
    OpenStars(2);
    PlaceShop();
    if (run) run->SaveStageDange();
    UpdateInfo();
}

void StructureDange::StartBossBattle() {
    if (StarInMapBattle* f = finishStar.Get()) f->ChoiceStar(true);
}

bool StructureDange::TryStartLeaving() {
    if (leaving_) return false;
    leaving_ = true;
    return true;
}

StarInMap* StructureDange::Place(StarInMap& prefab, CellInMap& c) {
    Transform* parent = c.container ? c.container->transform() : c.transform();
    GameObject* go = engine().Instantiate(*prefab.gameObject(), parent);
    go->SetActive(true);
    StarInMap* star = go->GetComponent<StarInMap>();
    if (star) star->structure = this;
    return star;
}

void StructureDange::OpenStars(int count) {
    std::vector<StarInfo>& list = GetInfoStars();
    int open = 0;
    // The shop is an extra: it takes a cell but not a place under the cap.
    for (const StarInfo& s : list) open += s.typeStatus == Status::Open && s.type != Kind::Shop ? 1 : 0;
    // <=, not <: with the map at the cap one more star is still placed.
    for (int i = 0; i < count && open + i <= countMaxStarsInMap; ++i) {
        CellInMap* cell = GetContainer();
        std::vector<StarInMap*> templates = GetPrefabs();
        if (templates.empty() || !cell) return;
        StarInMap* prefab =
            templates[static_cast<size_t>(engine().random.Range(0, static_cast<int>(templates.size())))];
        StarInMap* star = Place(*prefab, *cell);
        if (!star) return;
        star->InitNewStar(prefab->starInfo, *cell);
        std::vector<StarInfo>& stars = GetInfoStars();
        stars.push_back(star->starInfo);
        star->BindRecord(static_cast<int>(stars.size()) - 1);
        // Scenarios aim at stars by their record's index.
        star->gameObject()->name = "Star_" + std::to_string(stars.size() - 1);
    }
}

bool StructureDange::ShopDue(int afterStars, const std::vector<StarInfo>& stars) {
    if (afterStars <= 0) return false;
    int done = 0;
    for (const StarInfo& s : stars) {
        if (s.type == Kind::Shop) return false;
        done += s.typeStatus == Status::Complite ? 1 : 0;
    }
    return done >= afterStars;
}

bool StructureDange::PlaceShop() {
    StarInMapShop* tpl = shopStar.Get();
    if (!tpl || !ShopDue(shopAfterStars, GetInfoStars())) return false;
    // No free cell now: the shop waits for the next completed star.
    CellInMap* cell = GetContainer();
    if (!cell) return false;
    StarInMap* star = Place(*tpl, *cell);
    if (!star) return false;
    star->InitNewStar(tpl->starInfo, *cell);
    std::vector<StarInfo>& stars = GetInfoStars();
    stars.push_back(star->starInfo);
    star->BindRecord(static_cast<int>(stars.size()) - 1);
    star->gameObject()->name = "Star_" + std::to_string(stars.size() - 1);
    if (run) run->dangeInfo.shopOffers = tpl->Stock();
    return true;
}

CellInMap* StructureDange::GetContainer() {
    std::vector<CellInMap*> free;
    for (const Handle<CellInMap>& c : containers)
        if (c && !c->isOccupied) free.push_back(c.Get());
    if (free.empty()) return nullptr;
    return free[static_cast<size_t>(engine().random.Range(0, static_cast<int>(free.size())))];
}

std::vector<StarInMap*> StructureDange::GetPrefabs() {
    bool battles = countBattles > 0, events = countEvents > 0;
    if (!battles && !events) return {};
    Kind kind = Kind::Battle;
    if (!battles) kind = Kind::Event;
    else if (events) kind = engine().random.Range(0.0f, 1.0f) > 0.3f ? Kind::Battle : Kind::Event;
    std::vector<StarInMap*> out;
    for (const Handle<StarInMap>& s : starsInMapPrefabs)
        if (s && s->starInfo.type == kind && !dynamic_cast<StarInMapShop*>(s.Get())) out.push_back(s.Get());
    if (kind == Kind::Event) out = UnusedEvents(out, GetInfoStars());
    return out;
}

std::vector<StarInMap*> StructureDange::UnusedEvents(const std::vector<StarInMap*>& events,
                                                     const std::vector<StarInfo>& stars) {
    // An event met once in a run reads as a repeat the second time: while the layout has events the
    // run has not placed yet, only those are drawn. The run's star list already names every event
    // placed, so a saved run keeps the rule without anything new in its record.
    std::vector<StarInMap*> fresh;
    for (StarInMap* e : events) {
        bool used = false;
        for (const StarInfo& s : stars) used = used || (s.type == Kind::Event && s.id == e->starInfo.id);
        if (!used) fresh.push_back(e);
    }
    return fresh.empty() ? events : fresh;
}

float StructureDange::Progress(int maxToBoss, int toBoss) {
    if (maxToBoss == 0) return 1.0f;
    return static_cast<float>(maxToBoss - toBoss) / static_cast<float>(maxToBoss);
}

std::string StructureDange::ProgressText(float p) {
    return std::to_string(static_cast<long>(std::lround(static_cast<double>(p) * 100.0))) + "%";
}

void StructureDange::UpdateInfo() {
    const float p = Progress(maxStarCompliteToBoss_, countToBoss);
    if (Image* bar = fillBarBoss.Get()) {
        Handle<Image> h(bar);
        engine()
            .tweens
            .To([h] { return h ? h->fillAmount : 0.0f; },
                [h](float v) {
                    if (h) h->SetFillAmount(v);
                },
                p, 0.3f)
            .SetTarget(bar->gameObject());
    }
    if (Text* t = textProgressToBoss.Get()) t->SetText(ProgressText(p));
}

void StructureDange::CheakFinishBoss() {
    const bool open = countToBoss <= 0;
    if (Button* b = boss.Get()) b->interactable = open;
    if (Text* t = textButtonBoss.Get()) {
        t->SetText(LocalizationManager::GetText(open ? "id_final_fight" : "id_data_collection"));
        t->color = open ? openTextColor : lockedTextColor;
    }
}
