/*
 * Loads the item catalog into a fresh engine, then either checks it or lists it. Validate runs its
 * checkers over one report and prints either the problems or a count per kind. List stops at load
 * errors and otherwise writes one JSON line per item. Both return 0 on success and 1 when the
 * report is not Ok.
 */
#include "scenes/ContentTool.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "battle/ProjectileLibrary.h"
#include "items/Box.h"
#include "items/ContentLoader.h"
#include "items/Currency.h"
#include "items/Module.h"
#include "items/PerkItem.h"
#include "items/PriceCheck.h"
#include "items/Reward.h"
#include "items/Ship.h"
#include "platform/Engine.h"
#include "scenes/ContentKinds.h"

namespace {
struct Loaded {
    Engine engine;
    ContentReport report;
    ContentCatalog catalog;
    // The load needs the engine and the report, so both are declared before the catalog. Members
    // are destroyed in reverse order, so the catalog also goes before the engine it was loaded
    // with.
    Loaded() { catalog = ContentLoader::Load(engine, engine.resources, report); }
};
}  // namespace

int ContentTool::Validate(std::ostream& out, std::ostream& err) {
    Loaded l;
    // No stage returns early: the checkers all add to one report, and the outcome is decided after
    // the last of them.
    ContentLoader::Check(l.catalog, l.engine.resources, l.report);
    ProjectileLibrary::Check(l.catalog, l.engine.resources, l.report);
    const ContentIndex ids = ContentKinds::CheckGame(l.engine, l.catalog, l.report);
    PriceCheck::Check(l.catalog, l.report);
    if (!l.report.Ok()) {
        err << l.report.Text();
        err << l.report.Issues().size() << " content error(s) in " << l.engine.resources.Root().string() << "\n";
        return 1;
    }
    const ContentCatalog& c = l.catalog;
    out << "content ok: " << c.ships.size() << " ships, " << c.modules.size() << " modules, " << c.currencies.size()
        << " currencies, " << c.boxes.size() << " boxes, " << c.perkItems.size() << " perks, " << c.rewards.size()
        << " drop tables";
    for (const ContentKind& kind : ContentKinds::All()) {
        const std::string& n = kind.name;
        // Makes the plural for the summary: "enemy" becomes "enemies", "battle scene" becomes
        // "battle scenes".
        out << ", " << ids.Ids(n).size() << " " << (n.ends_with("y") ? n.substr(0, n.size() - 1) + "ies" : n + "s");
    }
    out << ", " << ids.Ids("mode").size() << " modes, " << ids.Ids("mission").size() << " missions\n";
    return 0;
}

int ContentTool::List(std::ostream& out, std::ostream& err) {
    Loaded l;
    // Only load errors stop the listing. The checks of Validate are not run here, so a listed item
    // can still fail them.
    if (!l.report.Ok()) {
        err << l.report.Text();
        return 1;
    }
    // An ordered_json keeps insertion order, so kind and id come first and the fields that extra
    // adds follow.
    auto line = [&](const char* kind, const std::string& id, auto extra) {
        nlohmann::ordered_json j;
        j["kind"] = kind;
        j["id"] = id;
        extra(j);
        out << j.dump() << "\n";
    };
    auto none = [](nlohmann::ordered_json&) {};
    for (const auto& s : l.catalog.ships) line("ship", s->shipInfo.id, none);
    for (const auto& m : l.catalog.modules)
        line("module", m->moduleInfo.id, [&](nlohmann::ordered_json& j) {
            j["class"] = m->TypeName();
            j["rarity"] = static_cast<int>(m->rarity);
        });
    for (const auto& c : l.catalog.currencies)
        line("currency", c->currencyInfo.id,
             [&](nlohmann::ordered_json& j) { j["typeCurrency"] = static_cast<int>(c->typeCurrency); });
    for (const auto& b : l.catalog.boxes)
        line("box", b->boxInfo.id, [&](nlohmann::ordered_json& j) { j["rarity"] = static_cast<int>(b->rarityBox); });
    for (const auto& p : l.catalog.perkItems) line("perk", p->perkInfo.id, none);
    for (const auto& r : l.catalog.rewards) line("reward", ContentCatalog::IdOf(r.Get()), none);
    if (l.catalog.stadartModule) line("stadartModule", l.catalog.stadartModule->moduleInfo.id, none);
    return 0;
}
