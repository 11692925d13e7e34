#include "dungeon/DangeContent.h"

#include <set>

#include "items/ContentReader.h"
#include "platform/Resources.h"

namespace {
struct LayoutCatalog {
    std::vector<std::string> layouts;
    void Fields(FieldVisitor& v) { v.StringList("layouts", layouts); }
};
struct EventCatalog {
    std::vector<std::string> events;
    void Fields(FieldVisitor& v) { v.StringList("events", events); }
};

const char* const kChecks[] = {"Empty", "NoFullPlayerHp", "NoFullPlayerArmor", "FullPlayerHp", "FullPlayerArmor"};
const char* const kCalls[] = {"AddHealingHp", "AddHealingArmor", "SetZeroInternalCurrency", "AddItems"};

bool IsPlainId(const std::string& id) {
    if (id.empty() || id.size() > 64) return false;
    for (char c : id)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

template <class Catalog, class Item>
void LoadList(const Resources& resources, ContentReport& report, ContentReader& reader, const char* catalogPath,
              const std::vector<std::string> Catalog::*ids, const char* folder, std::vector<Item>& out,
              const std::function<void(Item&, const std::string&)>& name) {
    const std::string file = std::string(catalogPath) + ".json";
    std::optional<std::string> text = resources.LoadText(catalogPath);
    if (!text) {
        report.Error(file, "", "expected the catalog file, it is missing");
        return;
    }
    Catalog list;
    if (!reader.Read(file, *text, MakeRecordRef(list))) return;
    std::set<std::string> seen;
    for (size_t i = 0; i < (list.*ids).size(); ++i) {
        const std::string& id = (list.*ids)[i];
        const std::string field = "[" + std::to_string(i) + "]";
        if (!IsPlainId(id)) {
            report.Error(file, field, "expected an id of letters, digits and _, got \"" + id + "\"");
            continue;
        }
        if (!seen.insert(id).second) {
            report.Error(file, field, "expected a unique id, \"" + id + "\" is listed twice");
            continue;
        }
        const std::string path = std::string(folder) + "/" + id;
        std::optional<std::string> body = resources.LoadText(path);
        if (!body) {
            report.Error(path + ".json", "", "expected the file of \"" + id + "\", it is missing");
            continue;
        }
        Item item;
        if (!reader.Read(path + ".json", *body, MakeRecordRef(item))) continue;
        name(item, id);
        out.push_back(std::move(item));
    }
    // A stray file is content that silently never loads.
    for (const std::string& p : resources.List(folder)) {
        std::string stem = p.substr(p.rfind('/') + 1);
        if (stem.size() > 5 && stem.ends_with(".json")) stem.resize(stem.size() - 5);
        if (stem != "Catalog" && !seen.count(stem))
            report.Error(p, "", std::string("expected to be listed in ") + file);
    }
}
}  // namespace

const DangeLayoutData* DangeContentData::Layout(const std::string& id) const {
    for (const DangeLayoutData& l : layouts)
        if (l.idStructure == id) return &l;
    return nullptr;
}

const EventData* DangeContentData::Event(const std::string& name) const {
    for (const EventData& e : events)
        if (e.name == name) return &e;
    return nullptr;
}

namespace DangeContent {

std::string HeadId(const std::string& name) {
    return "id_" + name + "_name";
}
std::string DescriptionId(const std::string& name) {
    return "id_" + name + "_description";
}
std::string AnswarId(const std::string& name, size_t i) {
    return "id_" + name + "_answar_" + std::to_string(i);
}
std::string RezultId(const std::string& name, size_t i, size_t j) {
    return AnswarId(name, i) + "_variantRezult_" + std::to_string(j);
}

int CheckIndex(const std::string& check) {
    for (int i = 0; i < 5; ++i)
        if (check == kChecks[i]) return i;
    return -1;
}

int CallIndex(const std::string& call) {
    for (int i = 0; i < 4; ++i)
        if (call == kCalls[i]) return i;
    return -1;
}

DangeContentData Load(const Resources& resources, ContentReport& report) {
    DangeContentData data;
    ContentReader reader(report);
    LoadList<LayoutCatalog, DangeLayoutData>(
        resources, report, reader, kLayoutCatalog, &LayoutCatalog::layouts, "Dange", data.layouts,
        [&](DangeLayoutData& l, const std::string& id) {
            if (l.idStructure != id)
                report.Error("Dange/" + id + ".json", "idStructure",
                             "expected \"" + id + "\", the file's name, got \"" + l.idStructure + "\"");
            l.idStructure = id;
        });
    LoadList<EventCatalog, EventData>(resources, report, reader, kEventCatalog, &EventCatalog::events, "Events",
                                      data.events, [](EventData& e, const std::string& id) { e.name = id; });
    return data;
}

namespace {
void CheckBattle(const DangeStarData& s, const std::string& file, const std::string& field, const Known& known,
                 ContentReport& report) {
    if (s.scenes.empty()) report.Error(file, field + ".scenes", "expected at least one battle scene");
    for (size_t i = 0; i < s.scenes.size(); ++i)
        if (known.scene && !known.scene(s.scenes[i]))
            report.Error(file, field + ".scenes[" + std::to_string(i) + "]",
                         "expected a battle scene, there is none named \"" + s.scenes[i] + "\"");
    if (s.groups.empty()) report.Error(file, field + ".groups", "expected at least one enemy group");
    for (size_t g = 0; g < s.groups.size(); ++g) {
        const std::string gf = field + ".groups[" + std::to_string(g) + "].enemies";
        if (s.groups[g].enemies.empty()) report.Error(file, gf, "expected at least one enemy");
        for (size_t e = 0; e < s.groups[g].enemies.size(); ++e)
            if (known.enemy && !known.enemy(s.groups[g].enemies[e]))
                report.Error(file, gf + "[" + std::to_string(e) + "]",
                             "expected an enemy template, there is none named \"" + s.groups[g].enemies[e] + "\"");
    }
}

void CheckText(const std::string& file, const std::string& field, const std::string& id, const Known& known,
               ContentReport& report) {
    if (known.text && !known.text(id))
        report.Error(file, field, "expected the text \"" + id + "\" in both text tables");
}
}  // namespace

void Check(const DangeContentData& data, const Known& known, ContentReport& report) {
    for (const DangeLayoutData& l : data.layouts) {
        const std::string file = "Dange/" + l.idStructure + ".json";
        if (l.countBattles + l.countEvents < l.countToBoss)
            report.Error(file, "countToBoss",
                         "expected at most countBattles + countEvents (" +
                             std::to_string(l.countBattles + l.countEvents) + "), or the boss never opens");
        bool battle = false, event = false;
        for (size_t i = 0; i < l.stars.size(); ++i) {
            const DangeStarData& s = l.stars[i];
            const std::string field = "stars[" + std::to_string(i) + "]";
            if (s.kind == "Battle") {
                battle = true;
                CheckBattle(s, file, field, known, report);
            } else if (s.kind == "Event") {
                event = true;
                if (!data.Event(s.event))
                    report.Error(file, field + ".event",
                                 "expected an event of Events/, there is none named \"" + s.event + "\"");
            } else if (s.kind == "Shop") {
                report.Error(file, field + ".kind", "expected a battle or event star: shop stars are never placed");
            } else {
                report.Error(file, field + ".kind", "expected Battle or Event, got \"" + s.kind + "\"");
            }
        }
        if (l.countBattles > 0 && !battle)
            report.Error(file, "stars", "expected a battle star: countBattles asks for battles");
        if (l.countEvents > 0 && !event)
            report.Error(file, "stars", "expected an event star: countEvents asks for events");
        if (l.cells.empty()) report.Error(file, "cells", "expected at least one cell");
        if (!l.boss) report.Error(file, "boss", "expected the boss star");
        else if (l.boss->kind != "Battle")
            report.Error(file, "boss.kind", "expected Battle, got \"" + l.boss->kind + "\"");
        else CheckBattle(*l.boss, file, "boss", known, report);
    }
    for (const EventData& e : data.events) {
        const std::string file = "Events/" + e.name + ".json";
        CheckText(file, "", HeadId(e.name), known, report);
        CheckText(file, "", DescriptionId(e.name), known, report);
        if (e.answars.empty()) report.Error(file, "answars", "expected at least one answer");
        for (size_t i = 0; i < e.answars.size(); ++i) {
            const EventAnswarData& a = e.answars[i];
            const std::string field = "answars[" + std::to_string(i) + "]";
            if (CheckIndex(a.check) < 0)
                report.Error(file, field + ".check", "expected a check name, got \"" + a.check + "\"");
            CheckText(file, field, AnswarId(e.name, i), known, report);
            for (size_t j = 0; j < a.variants.size(); ++j) {
                const EventVariantData& v = a.variants[j];
                const std::string vf = field + ".variants[" + std::to_string(j) + "]";
                if (v.result) CheckText(file, vf, RezultId(e.name, i, j), known, report);
                for (size_t k = 0; k < v.events.size(); ++k) {
                    const EventCallData& c = v.events[k];
                    const std::string cf = vf + ".events[" + std::to_string(k) + "]";
                    if (CallIndex(c.call) < 0)
                        report.Error(file, cf + ".call", "expected an outcome call, got \"" + c.call + "\"");
                    if (c.call == "AddItems" && known.reward && !known.reward(c.reward))
                        report.Error(file, cf + ".reward",
                                     "expected a drop table, there is none named \"" + c.reward + "\"");
                }
            }
        }
    }
}

}  // namespace DangeContent
