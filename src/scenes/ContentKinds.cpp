/*
 * Checks the game's content as a whole and collects its ids by kind. All lists how the files of
 * each kind are read and checked. CheckGame hands that list to CheckAll, which fills the index,
 * and then runs the rules that span kinds: ship models, icons, the first-buy drop table, modes and
 * missions. Problems go into one shared report, and a failed rule does not stop the later ones.
 * Modes and missions join the index last, because they are loaded as one catalog and not through
 * All.
 */
#include "scenes/ContentKinds.h"

#include <memory>
#include <set>

#include "battle/BattleTemplates.h"
#include "core/LocalizationManager.h"
#include "dungeon/DangeContent.h"
#include "dungeon/EnemyList.h"
#include "home_ui/CurrencyUI.h"
#include "items/Box.h"
#include "items/ChestContent.h"
#include "items/ContentCatalog.h"
#include "items/Module.h"
#include "items/OfferStor.h"
#include "items/Ship.h"
#include "modes/ProgressionContent.h"
#include "platform/Engine.h"
#include "platform/render/SkyPresets.h"
#include "platform/render/SpriteLibrary.h"
#include "scenes/BattleSceneData.h"
#include "scenes/Fleet.h"

namespace ContentKinds {
namespace {
constexpr const char* kBattleScenes = "Scenes/Battle";

// What the map's rules look up: the other kinds' ids and the texts of both languages.
DangeContent::Known MapKnown(ContentKindContext& c) {
    // Shared because the text lambda outlives this call: it holds a copy of the pointer, which
    // keeps the set alive as long as the lambda is.
    auto texts = std::make_shared<std::set<std::string>>();
    std::set<std::string> eng;
    for (const char* lang : {"Text/Eng", "Text/Rus"}) {
        std::set<std::string> ids;
        if (auto text = c.engine.resources.LoadText(lang)) {
            const std::vector<std::string> fields = LocalizationManager::GetFieldArray(*text);
            // Ids sit at the even places, each followed by its text. Reading starts at 2, past the
            // first pair, and i + 1 must exist, so a trailing id without a text is not counted: of
            // seven fields only 2 and 4 are taken.
            for (size_t i = 2; i + 1 < fields.size(); i += 2) ids.insert(fields[i]);
        }
        // The first table's ids are parked in eng, and the second pass keeps just those found
        // there too. If the English table yields none, the Russian ids land in eng instead and
        // texts stays empty, so every text lookup answers no.
        if (eng.empty()) eng = std::move(ids);
        else
            for (const std::string& id : ids)
                if (eng.count(id)) texts->insert(id);
    }
    // The lambdas below keep this pointer, so the index must outlive the returned Known.
    const ContentIndex* index = &c.index;
    DangeContent::Known k;
    k.scene = [index](const std::string& s) {
        // The prefix "battle_" is 7 characters long, so "battle_reef" is looked up as "reef", the
        // id under which the scene's file is indexed.
        return s.starts_with("battle_") && index->Has("battle scene", s.substr(7));
    };
    k.enemy = [index](const std::string& e) { return index->Has("enemy", e); };
    k.reward = [index](const std::string& r) { return index->Has("drop table", r); };
    k.event = [index](const std::string& e) { return index->Has("map event", e); };
    k.text = [texts](const std::string& id) { return texts->count(id) > 0; };
    k.sprite = [](const std::string& name) { return SpriteLibrary::Find(name) != nullptr; };
    return k;
}

// The name of a content file without its folder and ".json".
std::string IdOfFile(const std::string& file) {
    // For "a/bc.json" the slash is at 1 and the size is 9, so 9 - 1 - 6 = 2 characters are taken
    // from place 2: "bc". Without a slash, rfind gives npos, and the unsigned sums wrap to start 0
    // and length size - 5, which is still right. The name must end in a five-character extension
    // such as ".json".
    const size_t slash = file.rfind('/');
    return file.substr(slash + 1, file.size() - slash - 6);
}

// Every text id in `ids` must be in both text tables; each missing one is reported per table.
void CheckTexts(ContentKindContext& c, const std::string& file, const std::vector<std::string>& ids) {
    for (const char* lang : {"Text/Eng", "Text/Rus"}) {
        // A table that cannot be loaded leaves this set empty, so each id is then reported as
        // missing in that language.
        std::set<std::string> have;
        if (auto text = c.engine.resources.LoadText(lang)) {
            const std::vector<std::string> fields = LocalizationManager::GetFieldArray(*text);
            for (size_t i = 2; i + 1 < fields.size(); i += 2) have.insert(fields[i]);
        }
        for (const std::string& id : ids)
            if (!have.count(id))
                c.report.Error(file, id, std::string("expected a text in ") + lang + ", there is none");
    }
}

// The loaders make templates; a check drops them again.
void Drop(Engine& engine, GameObject* made) {
    if (made) engine.DestroyImmediate(made);
}
}  // namespace

std::vector<ContentKind> All() {
    // The kind names are keys as well as labels: MapKnown and CheckGame look ids up under the same
    // strings, so a kind renamed here must be renamed there too.
    return {
        ContentKinds::RecordKind<OfferStor>("offer", OfferStor::kFolder,
                                            [](const OfferStor& o, const std::string& file, ContentKindContext& ctx) {
                                                OfferStor::Check(o, file, ctx.report);
                                                // The record arrives const, so the id taken from the
                                                // file name is set on a copy before its text ids are
                                                // asked for.
                                                OfferStor named = o;
                                                named.InitId(IdOfFile(file));
                                                CheckTexts(ctx, file, named.TextIds());
                                            }),
        ContentKinds::RecordKind<ChestContent>(
            "chest", ChestContent::kFolder,
            [](const ChestContent& c, const std::string& file, ContentKindContext& ctx) {
                ChestContent::Check(c, file, ctx.report);
                // The text id follows from the file name: a chest file "gold.json" needs
                // "id_gold_name" in both tables.
                CheckTexts(ctx, file, {"id_" + IdOfFile(file) + "_name"});
                // An empty image is let through; a name that is given must be one the sprite
                // library finds.
                if (!c.image.empty() && !SpriteLibrary::Find(c.image))
                    ctx.report.Error(file, "image", "expected the name of a sprite, no sprite \"" + c.image + "\"");
            }),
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
        ContentKinds::RecordKind<DangeLayoutData>(
            "map layout", DangeContent::kLayouts,
            [](const DangeLayoutData& l, const std::string& file, ContentKindContext& c) {
                DangeContent::CheckLayout(l, file, MapKnown(c), c.report);
            }),
        ContentKinds::RecordKind<FleetData>("fleet", FleetData::kFolder,
                                            [](const FleetData& f, const std::string& file, ContentKindContext& c) {
                                                FleetData::Check(f, file, c.catalog, c.engine.resources, c.report);
                                            }),
        ContentKinds::RecordKind<EventData>("map event", DangeContent::kEvents,
                                            [](const EventData& e, const std::string& file, ContentKindContext& c) {
                                                EventData named = e;
                                                // The event goes by its file name, whatever name the
                                                // record holds, so the check sees it under the id
                                                // that other content uses to refer to it.
                                                named.name = IdOfFile(file);
                                                DangeContent::CheckEvent(named, file, MapKnown(c), c.report);
                                            }),
    };
}

ContentIndex CheckGame(Engine& engine, const ContentCatalog& catalog, ContentReport& report) {
    std::vector<std::pair<std::string, std::string>> known;
    // Skies have no entry in All, so the preset names are passed to CheckAll as ids known
    // beforehand.
    for (int i = 0; i < SkyPresets::Count(); ++i) known.emplace_back("sky", SkyPresets::Get(i).name);
    ContentIndex index;
    CheckAll(engine, catalog, All(), known, report, &index);
    DangeContent::CheckCatalog(engine.resources, report);
    for (const auto& ship : catalog.ships) {
        const std::string& id = ship->shipInfo.id;
        if (!index.Has("ship model", id))
            report.Error(FileName(BattleTemplates::kPlayerShips, id), "",
                         "expected the battle model of the catalogue ship \"" + id + "\", it is missing");
    }
    // Every item a grid cell or a card shows has a picture: without one it is a blank square.
    // Weapons, currencies and boxes fall back to a picture of their kind (a box to its rarity's);
    // other modules name theirs. Cards show currencies too (prices, loot, offers), so every
    // currency needs one, and a picture an item names must be one the library draws.
    auto pictured = [&report](const IItem& item, bool shown, const std::string& file, const char* field) {
        // An item that names no icon fails only when it is shown, but a named icon that the
        // library lacks fails either way, even on a hidden item.
        const std::string icon = ItemIconPath(item);
        if (icon.empty()) {
            if (shown) report.Error(file, field, "expected the sprite of its icon, it names none");
        } else if (!SpriteLibrary::Find(icon)) {
            report.Error(file, field, "expected the name of a sprite, no sprite \"" + icon + "\"");
        }
    };
    for (const auto& m : catalog.modules)
        if (m) pictured(*m, m->IsShowUI(), FileName("Items/Modules", m->GetItemInfo().id), "iconModule");
    for (const auto& b : catalog.boxes)
        if (b) pictured(*b, b->IsShowUI(), FileName("Items/Boxes", b->GetItemInfo().id), "iconBox");
    for (const auto& c : catalog.currencies)
        if (c) pictured(*c, true, FileName("Items/Currencies", c->GetItemInfo().id), "iconCurrency");
    if (!index.Has("drop table", OfferStor::kRewardFirstBuy))
        report.Error(FileName("Items/Rewards", OfferStor::kRewardFirstBuy), "",
                     "expected the drop table of the shop's first-pay bonus, it is missing");
    // The modes and missions are read as the game reads them, as one catalog: their unlock
    // chains, follow-ups and packs refer to each other.
    ProgressionCatalog progression = ProgressionContent::Load(
        engine, engine.resources, catalog,
        [&engine, &index](const std::string& enemy) -> Handle<Component> {
            // An enemy outside the index yields an empty handle instead of a pool. This lookup is
            // why CheckAll must have filled the index before the progression is loaded.
            if (!index.Has("enemy", enemy)) return {};
            return Handle<Component>(engine.CreateTemplate("Pool_" + enemy)->AddComponent<EnemyList>());
        },
        report);
    ProgressionContent::Check(progression, engine.resources, report, &index);
    // Added by hand, since All has no entry for modes and missions; ContentTool::Validate counts
    // them under these two names.
    for (const auto& m : progression.modes)
        if (m) index.Add("mode", m->Id());
    for (const auto& m : progression.missions)
        if (m) index.Add("mission", m->missionInfo.id);
    return index;
}
}  // namespace ContentKinds
