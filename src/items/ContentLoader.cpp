/*
 * Builds the game's item definitions from JSON text and hands them to the item database. Load
 * reads the id lists of the catalog file, turns usable ids into templates with their components,
 * and settles references between definitions once all six kinds are in. Check then walks the
 * finished catalog for rules that span files, and Apply copies the lists out. LoadInto runs these
 * in that order, with the price check just before Apply. A problem does not end the run: problems
 * gather in one ContentReport, and whatever did load is still applied.
 */
#include "items/ContentLoader.h"

#include <map>
#include <set>

#include "core/LocalizationManager.h"
#include "items/ActiveModule.h"
#include "items/Box.h"
#include "items/CargoModule.h"
#include "items/ContentFields.h"
#include "items/ContentReader.h"
#include "items/Currency.h"
#include "items/ItemDatabase.h"
#include "items/PassiveModule.h"
#include "items/PerkItem.h"
#include "items/PlayerManager.h"
#include "items/PriceCheck.h"
#include "items/Reward.h"
#include "items/Ship.h"
#include "items/Weapon.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Resources.h"

using Kind = ContentVisitor::Kind;

namespace {

// The catalog file in memory, filled by ContentReader through Fields. The order of ids in a list
// becomes the order of the matching vector in ContentCatalog, and an id's position shows up in
// errors such as "ships[2]".
struct CatalogFile {
    std::vector<std::string> currencies, modules, boxes, perks, ships, rewards;
    // Kept as text here; Load turns it into a pointer after the modules exist.
    std::string stadartModule;
    // Stays 50 when the catalog file has no such key, and also when its value is outside 0 to
    // 1000000, since the reader reports that and leaves the field alone.
    float coffExp = 50;

    void Fields(FieldVisitor& v) {
        v.StringList("currencies", currencies);
        v.StringList("modules", modules);
        v.StringList("boxes", boxes);
        v.StringList("perks", perks);
        v.StringList("ships", ships);
        v.StringList("rewards", rewards);
        v.String("stadartModule", stadartModule);
        v.Float("coffExp", coffExp, 0.0f, 1.0e6f);
    }
};

// The same name builds the path to load from and the folder that is scanned for unlisted files, so
// a renamed folder needs a change here and nowhere else in this loader.
const char* Folder(Kind kind) {
    switch (kind) {
        case Kind::Currency:
            return "Currencies";
        case Kind::Module:
            return "Modules";
        case Kind::Box:
            return "Boxes";
        case Kind::Perk:
            return "Perks";
        case Kind::Ship:
            return "Ships";
        case Kind::Reward:
            return "Rewards";
    }
    return "";
}

// Path in the form LoadText is given, without an extension: a ship "Scout" becomes
// "Items/Ships/Scout".
std::string FilePath(Kind kind, const std::string& id) {
    return std::string("Items/") + Folder(kind) + "/" + id;
}
// Name used in reports, with the extension: "Items/Ships/Scout.json". Load and Check must both
// build it here, because report.Has finds earlier errors by the same file name.
std::string FileName(Kind kind, const std::string& id) {
    return FilePath(kind, id) + ".json";
}

// Ids name files and text ids, so they stay plain.
bool IsPlainId(const std::string& id) {
    // A length of 64 passes and 65 does not.
    if (id.empty() || id.size() > 64) return false;
    // Explicit ranges keep the answer independent of the locale. "ship_2" passes; "ship-2", "a/b"
    // and "a.b" do not, so an id cannot add a folder or an extension to the path built from it.
    for (char c : id)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// A text table as the game reads it (the header's two fields skipped, then id and text pairs),
// noting ids that appear twice.
std::map<std::string, std::string> ParseTextTable(const std::string& text, std::vector<std::string>& duplicates) {
    const std::vector<std::string> fields = LocalizationManager::GetFieldArray(text);
    std::map<std::string, std::string> table;
    // Fields 2 and 3 make the first pair, 4 and 5 the next; a last id without a text is dropped by
    // the i + 1 test. emplace does not overwrite, so the first text of a repeated id stays and
    // each further one adds the id to duplicates.
    for (size_t i = 2; i + 1 < fields.size(); i += 2)
        if (!table.emplace(fields[i], fields[i + 1]).second) duplicates.push_back(fields[i]);
    return table;
}

// The id passed to CreateTemplate is what IdOf later reads back from the object's name, and Find
// depends on that.
template <class T>
T* Create(Engine& engine, const std::string& id) {
    return engine.CreateTemplate(id)->AddComponent<T>();
}

// Picks the component type from the file's "class" string, matched exactly, case included. For any
// other string it returns null before a template is made, and the caller reports it.
Module* CreateModule(Engine& engine, const std::string& id, const std::string& cls) {
    if (cls == "Weapon") return Create<Weapon>(engine, id);
    if (cls == "ActiveModule") return Create<ActiveModule>(engine, id);
    if (cls == "PassiveModule") return Create<PassiveModule>(engine, id);
    if (cls == "CargoModule") return Create<CargoModule>(engine, id);
    return nullptr;
}

}  // namespace

// A null definition, or one without a game object, gives an empty string instead of a crash.
std::string ContentCatalog::IdOf(const Component* definition) {
    return definition && definition->gameObject() ? definition->gameObject()->name : std::string();
}

// Linear search by template name in the list of that kind, skipping null entries; null when
// nothing matches. It sees just what has been added so far, which is why references are resolved
// after all the loads.
Component* ContentCatalog::Find(Kind kind, const std::string& id) const {
    auto find = [&](const auto& list) -> Component* {
        for (const auto& h : list)
            if (h && IdOf(h.Get()) == id) return h.Get();
        return nullptr;
    };
    switch (kind) {
        case Kind::Currency:
            return find(currencies);
        case Kind::Module:
            return find(modules);
        case Kind::Box:
            return find(boxes);
        case Kind::Perk:
            return find(perkItems);
        case Kind::Ship:
            return find(ships);
        case Kind::Reward:
            return find(rewards);
    }
    return nullptr;
}

Talvenor::Reward* ContentCatalog::FindReward(const std::string& id) const {
    return dynamic_cast<Talvenor::Reward*>(Find(Kind::Reward, id));
}

// Works in three steps: read the id lists, load the six kinds, then resolve references and the
// standard module. Both early returns hand back a catalog without definitions, after the reason
// has been reported.
ContentCatalog ContentLoader::Load(Engine& engine, const Resources& resources, ContentReport& report) {
    ContentCatalog catalog;
    ContentReader reader(report);
    const std::string catalogFile = std::string(kCatalogPath) + ".json";
    std::optional<std::string> text = resources.LoadText(kCatalogPath);
    if (!text) {
        report.Error(catalogFile, "", "expected the catalog file, it is missing");
        return catalog;
    }
    CatalogFile list;
    // Read is false just for text that is no JSON object. A wrong field inside the catalog is
    // reported but still gives true, so the other lists go on to load.
    if (!reader.Read(catalogFile, *text, MakeRecordRef(list))) return catalog;
    catalog.coffExp = list.coffExp;

    // Shared by the six load calls, so an id must be unique across kinds, not just in its own
    // list. With "gold" in both currencies and modules, the currency loads and the module entry is
    // reported.
    std::map<std::string, std::string> used;  // id -> the list that holds it
    // Common path for all kinds: check the id, claim it, fetch the text, test that it parses, then
    // let make build the component. Each failed step reports and skips that one id, so a single
    // run shows the problems of the others too.
    auto load = [&](Kind kind, const char* listName, const std::vector<std::string>& ids, auto make) {
        for (size_t i = 0; i < ids.size(); ++i) {
            const std::string& id = ids[i];
            const std::string field = std::string(listName) + "[" + std::to_string(i) + "]";
            // Must come before FilePath, which puts the id into a path as it stands.
            if (!IsPlainId(id)) {
                report.Error(catalogFile, field, "expected an id of letters, digits and _, got \"" + id + "\"");
                continue;
            }
            // The id is claimed before its file is looked for, so a second mention is a duplicate
            // even when the first had no file.
            if (auto [it, fresh] = used.emplace(id, listName); !fresh) {
                report.Error(catalogFile, field, "expected a unique id, \"" + id + "\" is already in " + it->second);
                continue;
            }
            std::optional<std::string> body = resources.LoadText(FilePath(kind, id));
            if (!body) {
                report.Error(FileName(kind, id), "", "expected the definition file of \"" + id + "\", it is missing");
                continue;
            }
            // Separates text that cannot be parsed from a definition with some wrong fields. The
            // first is marked unreadable and gets no template; the second is still built and keeps
            // its defaults for the bad fields.
            if (!reader.Parses(FileName(kind, id), *body)) {
                catalog.index.MarkUnreadable(ContentVisitor::KindName(kind), id);
                // The class of an unparsable module is unknown, so it might have been a weapon.
                // Marking both names keeps references to it from being reported as missing on top
                // of the file's own error.
                if (kind == Kind::Module) catalog.index.MarkUnreadable("weapon", id);
                continue;
            }
            make(id, FileName(kind, id), *body);
            catalog.index.Add(ContentVisitor::KindName(kind), id);
        }
        // A stray file is content that silently never loads.
        std::set<std::string> listed(ids.begin(), ids.end());
        for (const std::string& path : resources.List(std::string("Items/") + Folder(kind))) {
            // "Items/Ships/Scout.json" becomes "Scout.json" and then "Scout". Without a slash
            // rfind gives npos, and adding 1 wraps to 0, which keeps the whole string.
            std::string stem = path.substr(path.rfind('/') + 1);
            const size_t dot = stem.rfind('.');
            if (dot != std::string::npos) stem.resize(dot);
            if (!listed.count(stem))
                report.Error(path, "", std::string("expected to be listed in ") + listName + " of " + catalogFile);
        }
    };

    load(Kind::Currency, "currencies", list.currencies,
         [&](const std::string& id, const std::string& file, const std::string& body) {
             Currency* c = Create<Currency>(engine, id);
             reader.Read(file, body, MakeRecordRef(*c));
             c->InitId();
             catalog.currencies.emplace_back(c);
         });
    load(Kind::Module, "modules", list.modules,
         [&](const std::string& id, const std::string& file, const std::string& body) {
             // The class has to be known before the fields can be read, because it decides which
             // component, and so which field list, exists.
             const std::string cls = ContentReader::TopLevelString(body, "class");
             Module* m = CreateModule(engine, id, cls);
             if (!m) {
                 report.Error(file, "class",
                              "expected one of Weapon, ActiveModule, PassiveModule, CargoModule, got \"" + cls + "\"");
                 return;
             }
             // "class" was consumed above and is no field of the record, so it is passed as a key
             // to skip; otherwise it would be reported as unknown.
             reader.Read(file, body, MakeRecordRef(*m), {"class"});
             // A weapon is listed under two names, "module" through load and "weapon" here, so an
             // id reference can ask for weapons alone.
             if (dynamic_cast<Weapon*>(m)) catalog.index.Add("weapon", id);
             m->InitId();
             catalog.modules.emplace_back(m);
         });
    load(Kind::Box, "boxes", list.boxes, [&](const std::string& id, const std::string& file, const std::string& body) {
        Box* b = Create<Box>(engine, id);
        // The drop table lives on the box's own object, so copies of the box carry their own.
        b->reward = b->gameObject()->AddComponent<Talvenor::Reward>();
        reader.Read(file, body, MakeRecordRef(*b));
        b->InitId();
        catalog.boxes.emplace_back(b);
    });
    load(Kind::Perk, "perks", list.perks, [&](const std::string& id, const std::string& file, const std::string& body) {
        PerkItem* p = Create<PerkItem>(engine, id);
        reader.Read(file, body, MakeRecordRef(*p));
        p->InitId();
        catalog.perkItems.emplace_back(p);
    });
    load(Kind::Ship, "ships", list.ships, [&](const std::string& id, const std::string& file, const std::string& body) {
        Ship* s = Create<Ship>(engine, id);
        reader.Read(file, body, MakeRecordRef(*s));
        s->InitId();
        catalog.ships.emplace_back(s);
    });
    load(Kind::Reward, "rewards", list.rewards,
         [&](const std::string& id, const std::string& file, const std::string& body) {
             // Unlike the other kinds, a reward gets no InitId call; Check takes its id from the
             // object's name through IdOf.
             auto* r = Create<Talvenor::Reward>(engine, id);
             reader.Read(file, body, MakeRecordRef(*r));
             catalog.rewards.emplace_back(r);
         });

    // Runs after all six loads, so definitions may refer to each other in any order, whichever
    // list they are in.
    reader.ResolveReferences([&](Kind kind, const std::string& id) { return catalog.Find(kind, id); }, &catalog.index);
    // Three outcomes beyond an empty id: a found module is stored, an unreadable one stays silent
    // because its file already has an error, and anything else is reported.
    if (list.stadartModule.empty()) {
        report.Error(catalogFile, "stadartModule", "expected the id of a module, it is missing");
    } else if (auto* m = dynamic_cast<Module*>(catalog.Find(Kind::Module, list.stadartModule))) {
        catalog.stadartModule = m;
    } else if (!catalog.index.Unreadable("module", list.stadartModule)) {
        report.Error(catalogFile, "stadartModule",
                     "expected the id of a module, no such definition \"" + list.stadartModule + "\"");
    }
    return catalog;
}

// Reads the catalog without changing it and expects references to be resolved already. The passes
// over the definitions also collect text ids, which are compared with the language tables at the
// end.
void ContentLoader::Check(const ContentCatalog& catalog, const Resources& resources, ContentReport& report) {
    using TC = Currency::TypeCurrencies;
    const std::string catalogFile = std::string(kCatalogPath) + ".json";

    // The game looks these four up by type; the first definition of each type serves.
    for (TC t : {TC::Donat, TC::Common, TC::Internal, TC::Exp}) {
        bool found = false;
        for (const auto& c : catalog.currencies) found = found || (c && c->typeCurrency == t);
        if (!found)
            report.Error(
                catalogFile, "currencies",
                std::string("expected a currency of type ") + Currency::typeCurrencyNames[static_cast<int>(t)]);
    }
    if (catalog.ships.empty()) report.Error(catalogFile, "ships", "expected at least one ship");

    // Text ids every definition and stat label needs, with the file that asks for them.
    std::vector<std::pair<std::string, std::string>> needed = {{"id_free", catalogFile}};
    auto need = [&](const std::string& id, const std::string& file) {
        // An empty id asks for no text and is left out.
        if (!id.empty()) needed.emplace_back(id, file);
    };
    auto needParam = [&](const Param& p, const std::string& file) { need(p.nameID, file); };

    for (const auto& c : catalog.currencies) {
        const std::string file = FileName(Kind::Currency, c->currencyInfo.id);
        need(c->nameCurrency, file);
        need(c->descriptionCurrency, file);
    }
    for (const auto& h : catalog.modules) {
        Module& m = *h;
        const std::string file = FileName(Kind::Module, m.moduleInfo.id);
        need(m.nameModule, file);
        need(m.descriptionModule, file);
        for (const Param* p : {&m.activateRate, &m.reloadPause, &m.caseMax}) needParam(*p, file);
        using TM = Module::TypeModules;
        // Active is the fallback: a module that casts to neither PassiveModule nor CargoModule, a
        // Weapon for instance, is expected to be Active.
        TM expected = TM::Active;
        if (dynamic_cast<PassiveModule*>(&m)) expected = TM::Passive;
        if (dynamic_cast<CargoModule*>(&m)) expected = TM::Cargo;
        if (m.typeModule != expected)
            report.Error(file, "typeModule",
                         std::string("expected ") + Module::typeModuleNames[static_cast<int>(expected)] + " for a " +
                             m.TypeName());
        if (m.currenciesUpdate.size() > 12)
            report.Error(file, "currenciesUpdate", "expected at most 12 special currencies");
        for (size_t i = 0; i < m.currenciesUpdate.size(); ++i)
            if (m.currenciesUpdate[i] && m.currenciesUpdate[i]->typeCurrency == TC::Blueprint)
                report.Error(file, "currenciesUpdate[" + std::to_string(i) + "]",
                             "expected a currency that is not a ship blueprint");
        // The stat name comes from the file while the field is fixed in code, so the two can
        // disagree. For example, "reloadPause" holding another stat name is reported as
        // "reloadPause.statName".
        auto statIs = [&](const char* field, const Param& p, Param::StatName s) {
            if (p.statName != s)
                report.Error(file, std::string(field) + ".statName", std::string("expected ") + Param::StatNameText(s));
        };
        statIs("activateRate", m.activateRate, Param::StatName::ActivateRate);
        statIs("reloadPause", m.reloadPause, Param::StatName::ReloadPause);
        statIs("caseMax", m.caseMax, Param::StatName::CaseMax);
        if (auto* w = dynamic_cast<Weapon*>(&m)) {
            statIs("damage", w->damage, Param::StatName::Damage);
            statIs("critRate", w->critRate, Param::StatName::CritRate);
            statIs("critDamage", w->critDamage, Param::StatName::CritDamage);
            statIs("fireError", w->fireError, Param::StatName::FireError);
            for (const Param* p : {&w->damage, &w->critRate, &w->critDamage, &w->fireError}) needParam(*p, file);
            // Written as a negated comparison so that NaN is reported along with zero and negative
            // values.
            if (!(w->activateRate.GetStat(1) > 0))
                report.Error(file, "activateRate.statCount", "expected seconds above 0");
        }
        if (auto* a = dynamic_cast<ActiveModule*>(&m))
            if (a->actionName.empty()) report.Error(file, "actionName", "expected the name of the device's effect");
        if (auto* p = dynamic_cast<PassiveModule*>(&m)) {
            if (p->stats.empty()) report.Error(file, "stats", "expected at least one stat");
            for (const Param& s : p->stats) needParam(s, file);
        }
    }
    // Serves drop tables inside boxes and those with a file of their own. base is the prefix of
    // the error path: "reward." gives "reward.dropBoxList[0].boxes", an empty one gives
    // "dropBoxList[0].boxes".
    auto checkReward = [&](const Talvenor::Reward& r, const std::string& file, const std::string& base) {
        for (size_t i = 0; i < r.dropCurrencyList.size(); ++i) {
            const auto& g = r.dropCurrencyList[i];
            const std::string at = base + "dropCurrencyList[" + std::to_string(i) + "]";
            if (g.currency.empty()) report.Error(file, at + ".currency", "expected at least one currency");
            // Equal bounds pass; x = 3 with y = 1 is reported.
            if (g.addRandomCount.x > g.addRandomCount.y)
                report.Error(file, at + ".addRandomCount", "expected the low bound first");
        }
        for (size_t i = 0; i < r.dropItemsList.size(); ++i)
            if (r.dropItemsList[i].modules.empty())
                report.Error(file, base + "dropItemsList[" + std::to_string(i) + "].modules",
                             "expected at least one module");
        for (size_t i = 0; i < r.dropBoxList.size(); ++i)
            if (r.dropBoxList[i].boxes.empty())
                report.Error(file, base + "dropBoxList[" + std::to_string(i) + "].boxes", "expected at least one box");
    };
    for (const auto& b : catalog.boxes) {
        const std::string file = FileName(Kind::Box, b->boxInfo.id);
        need(b->nameBox, file);
        need(b->descriptionBox, file);
        if (b->reward) checkReward(*b->reward, file, "reward.");
    }
    for (const auto& r : catalog.rewards) checkReward(*r, FileName(Kind::Reward, ContentCatalog::IdOf(r.Get())), "");
    for (const auto& p : catalog.perkItems) {
        const std::string file = FileName(Kind::Perk, p->perkInfo.id);
        need(p->namePerk, file);
        need(p->descriptionPerk, file);
        needParam(p->perkModCount, file);
    }
    // Blueprint currencies already claimed by a ship, compared by pointer. A currency of the wrong
    // type never gets in, as the type is tested first.
    std::set<const Currency*> blueprints;
    for (const auto& s : catalog.ships) {
        const std::string file = FileName(Kind::Ship, s->shipInfo.id);
        need(s->nameShip, file);
        need(s->descriptionShip, file);
        if (!s->blueprint) {
            // A null blueprint may already have its own error from reading or resolving; Has keeps
            // the field from getting a second one.
            if (!report.Has(file, "blueprint"))
                report.Error(file, "blueprint", "expected the id of the ship's blueprint currency");
        } else if (s->blueprint->typeCurrency != TC::Blueprint)
            report.Error(file, "blueprint",
                         "expected a currency of type Blueprint, \"" + s->blueprint->currencyInfo.id + "\" is not");
        else if (!blueprints.insert(s->blueprint.Get()).second)
            report.Error(
                file, "blueprint",
                "expected a blueprint of its own, \"" + s->blueprint->currencyInfo.id + "\" is another ship's");
    }

    // A missing table is reported once and skipped, instead of once per needed id, and the other
    // language is still checked.
    for (const char* lang : {"Rus", "Eng"}) {
        const std::string tableFile = std::string("Text/") + lang;
        std::optional<std::string> text = resources.LoadText(tableFile);
        if (!text) {
            report.Error(tableFile, "", "expected the text table, it is missing");
            continue;
        }
        std::vector<std::string> duplicates;
        const auto table = ParseTextTable(*text, duplicates);
        for (const std::string& d : duplicates) report.Error(tableFile, d, "expected a unique text id");
        // Starts empty for each language. An id lacking in both tables is reported for each, and
        // one asked for by two files is reported under both, but a file asking twice gets one
        // error per table.
        std::set<std::string> reported;
        for (const auto& [id, file] : needed)
            if (!table.count(id) && reported.insert(id + file).second)
                report.Error(file, id, std::string("expected a text in ") + tableFile + ", there is none");
    }
}

bool ContentLoader::LoadInto(Engine& engine, ItemDatabase& database, PlayerManager* playerManager) {
    ContentReport report;
    ContentCatalog catalog = Load(engine, engine.resources, report);
    // The rules across files as well, so that a start-up names every problem of the item files
    // that the content check would (a price, an icon, a text), not only the ones that stop a load.
    Check(catalog, engine.resources, report);
    PriceCheck::Check(catalog, report);
    // With a field the line reads "file: field: message", without one "file: message".
    for (const ContentReport::Issue& i : report.Issues())
        Log::Error(i.file + (i.field.empty() ? "" : ": " + i.field) + ": " + i.message);
    // Applied even when there are errors, so the database gets what did load and the caller learns
    // of the problems from the result.
    Apply(catalog, database, playerManager);
    return report.Ok();
}

// Replaces the database's lists instead of adding to them, so a second call does not double the
// entries.
void ContentLoader::Apply(const ContentCatalog& catalog, ItemDatabase& database, PlayerManager* playerManager) {
    database.allShips = catalog.ships;
    database.modules = catalog.modules;
    database.currencies = catalog.currencies;
    database.boxes = catalog.boxes;
    database.perkItems = catalog.perkItems;
    database.stadartModule = catalog.stadartModule;
    // A caller without a profile passes null, and the experience value is then not applied.
    if (playerManager) playerManager->coffExp = catalog.coffExp;
}
