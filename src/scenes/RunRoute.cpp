/*
 * Runs a fixed list of battles on top of the ordinary run record. Enter turns a won battle into a
 * completed star and opens the next one, and StartNextBattle turns the open star, or the boss once
 * the regular stages are done, into a battle description and a scene name. The two meet through
 * run.battleInfo: the stage and cell written for a battle must match the open star's when the map
 * is entered again.
 */
#include "scenes/RunRoute.h"

#include "core/DangeInfo.h"
#include "dungeon/GameInfoManager.h"

namespace RunRoute {
namespace {
using Status = StarInfo::TypeStatusStar;

// The cell a stage's star sits in; the boss has none (0).
int CellOf(int stage) {
    // Stage 0 sits in cell 1 and stage 2 in cell 3, so 0 stays free to mean the boss.
    return Stages()[static_cast<size_t>(stage)].boss ? 0 : stage + 1;
}

StarInfo* OpenStar(DangeInfo& run) {
    // The result points into infoStars, so finish using it before adding a star.
    for (StarInfo& s : run.infoStars)
        if (s.typeStatus == Status::Open && s.type == StarInfo::TypeStar::Battle) return &s;
    return nullptr;
}

int RegularStages() {
    int n = 0;
    for (const Stage& s : Stages()) n += s.boss ? 0 : 1;
    return n;
}

void OpenStage(DangeInfo& run, int stage) {
    run.infoStars.emplace_back(Status::Open, StarInfo::TypeStar::Battle, stage, CellOf(stage),
                               std::array<float, 2>{0, 0}, std::array<float, 2>{96, 110});
}
}  // namespace

const std::vector<Stage>& Stages() {
    static const std::vector<Stage> stages = {
        {"id_route_rim", "battle_rim", {{"drone", 1}}, false},
        {"id_route_drift", "battle_drift", {{"drone", 2}}, false},
        {"id_route_ember", "battle_ember", {{"drone", 1}, {"raider", 1}}, false},
        {"id_route_lair", "battle_warden_lair", {{"drone", 2}}, true},
    };
    return stages;
}

Progress ProgressOf(const DangeInfo& run) {
    Progress p;
    p.total = static_cast<int>(Stages().size());
    p.completed = run.GetCompliteBattleStars();
    p.current = p.completed;
    // With three regular stages and four in all, this holds just at three completed; at four the
    // route is over.
    p.bossNext = p.completed >= RegularStages() && p.completed < p.total;
    return p;
}

MapState Enter(GameInfoManager& run) {
    DangeInfo& d = run.dangeInfo;
    // Once the run is closed, the last battle record alone tells a beaten boss from no run.
    if (!d.isCreating) {
        const auto& b = run.battleInfo;
        const bool bossWon = b && b->typeBattle == BattleInfo::TypeBattle::Dange && b->isFinishBattle && b->isWin;
        return bossWon ? MapState::Victory : MapState::NoRun;
    }
    if (d.infoStars.empty()) {
        DangeInfo fresh;
        OpenStage(fresh, 0);
        run.SaveMap(std::move(fresh.infoStars));
        return MapState::InProgress;
    }
    auto& b = run.battleInfo;
    StarInfo* open = OpenStar(d);
    // Id and cell must both match, so a record of another battle cannot complete this star.
    if (open && b && b->typeBattle == BattleInfo::TypeBattle::Dange && b->isWin && !b->isFinishBattle &&
        b->id == open->id && b->idCell == open->idCell) {
        open->typeStatus = Status::Complite;
        // Applied once: a later visit must not complete the next star with the same record.
        b->isWin = false;
        const int next = open->id + 1;
        // After star 2, next is 3 and no star is opened: the boss is reached through bossNext
        // instead.
        if (next < RegularStages()) OpenStage(d, next);
        run.SaveStageDange();
    }
    return MapState::InProgress;
}

std::string StartNextBattle(GameInfoManager& run, const PoolSource& pool) {
    DangeInfo& d = run.dangeInfo;
    if (!d.isCreating) return {};
    const Progress p = ProgressOf(d);
    int stage = -1;
    int cell = 0;
    if (StarInfo* open = OpenStar(d)) {
        stage = open->id;
        cell = open->idCell;
    } else if (p.bossNext) {
        stage = p.current;
        cell = CellOf(stage);
    }
    if (stage < 0 || stage >= p.total) return {};
    const Stage& s = Stages()[static_cast<size_t>(stage)];
    std::vector<ShipEnemesInBattle> enemes;
    // A wave whose pool is missing or empty is left out, and the battle is still created with the
    // rest.
    for (const Wave& w : s.waves)
        if (Handle<EnemyList> list = pool ? pool(w.enemy) : Handle<EnemyList>()) enemes.push_back({w.count, list});
    run.CreateBattleInDange(std::move(enemes), d.levelEnemy, stage, cell, d.modePlayOpens, s.boss);
    return s.scene;
}
}  // namespace RunRoute
