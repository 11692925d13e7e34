#include "scenes/ContentKinds.h"

#include "battle/BattleTemplates.h"
#include "dungeon/EnemyList.h"
#include "items/ContentCatalog.h"
#include "items/Ship.h"
#include "modes/ProgressionContent.h"
#include "platform/Engine.h"
#include "platform/render/SkyPresets.h"
#include "scenes/BattleSceneData.h"

namespace ContentKinds {
namespace {
constexpr const char* kBattleScenes = "Scenes/Battle";

// The loaders make templates; a check drops them again.
void Drop(Engine& engine, GameObject* made) {
    if (made) engine.DestroyImmediate(made);
}
}  // namespace

std::vector<ContentKind> All() {
    return {
        {"enemy", BattleTemplates::kEnemies,
         [](ContentKindContext& c, const std::string& id) {
             Drop(c.engine, BattleTemplates::LoadEnemy(c.engine, id, c.catalog, c.report));
         }},
        {"asteroid", BattleTemplates::kAsteroids,
         [](ContentKindContext& c, const std::string& id) {
             Drop(c.engine, BattleTemplates::LoadAsteroid(c.engine, id, c.report));
         }},
        {"ship model", BattleTemplates::kPlayerShips,
         [](ContentKindContext& c, const std::string& id) {
             Drop(c.engine, BattleTemplates::LoadPlayerShip(c.engine, id, c.report));
         }},
        {"battle scene", kBattleScenes,
         [](ContentKindContext& c, const std::string& id) {
             std::optional<std::string> text = LoadFile(c, kBattleScenes, id);
             if (!text) return;
             const std::string file = FileName(kBattleScenes, id);
             // Scenes are known by the name in the file ("battle_<name>"); other content names
             // them by file, so both must agree.
             if (auto d = ReadBattleScene(*text, file, c.report, &c.index); d && d->name != id)
                 c.report.Error(file, "name", "expected \"" + id + "\" (the file's name), got \"" + d->name + "\"");
         }},
    };
}

ContentIndex CheckGame(Engine& engine, const ContentCatalog& catalog, ContentReport& report) {
    std::vector<std::pair<std::string, std::string>> known;
    for (int i = 0; i < SkyPresets::Count(); ++i) known.emplace_back("sky", SkyPresets::Get(i).name);
    ContentIndex index;
    CheckAll(engine, catalog, All(), known, report, &index);
    for (const auto& ship : catalog.ships) {
        const std::string& id = ship->shipInfo.id;
        if (!index.Has("ship model", id))
            report.Error(FileName(BattleTemplates::kPlayerShips, id), "",
                         "expected the battle model of the catalogue ship \"" + id + "\", it is missing");
    }
    // The modes and missions are read as the game reads them, as one catalog: their unlock
    // chains, follow-ups and packs refer to each other.
    ProgressionCatalog progression = ProgressionContent::Load(
        engine, engine.resources, catalog,
        [&engine, &index](const std::string& enemy) -> Handle<Component> {
            if (!index.Has("enemy", enemy)) return {};
            return Handle<Component>(engine.CreateTemplate("Pool_" + enemy)->AddComponent<EnemyList>());
        },
        report);
    ProgressionContent::Check(progression, engine.resources, report, &index);
    for (const auto& m : progression.modes)
        if (m) index.Add("mode", m->Id());
    for (const auto& m : progression.missions)
        if (m) index.Add("mission", m->missionInfo.id);
    return index;
}
}  // namespace ContentKinds
