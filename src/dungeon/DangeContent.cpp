/*
 * Reads map layouts and map events into plain records, then checks them against rules that one
 * field table cannot express. Loading and checking are separate passes: Load reports and leaves
 * out a record it cannot read, while the Check functions only report and change nothing.
 * References to other kinds of content go through the callbacks in Known, and an unset callback
 * turns its check off. Layouts load in the order of the catalog, events from the files found in
 * their folder, so CheckCatalog is needed to notice a layout file that the catalog forgot.
 */
#include "dungeon/DangeContent.h"

#include <algorithm>
#include <set>

#include "items/ContentKind.h"
#include "items/ContentReader.h"
#include "platform/Resources.h"

namespace {
// The shape of the catalog file, a single list, so it goes through the same strict reader as the
// records it names.
struct LayoutCatalog {
    std::vector<std::string> layouts;
    void Fields(FieldVisitor& v) { v.StringList("layouts", layouts); }
};

// The position of a name in these three arrays is the number that CheckIndex, CallIndex and
// ShopOfferIndex return, so reordering changes their results. The loop bounds in those functions
// are written out as 5, 4 and 3 and must be changed together with the arrays.
const char* const kChecks[] = {"Empty", "NoFullPlayerHp", "NoFullPlayerArmor", "FullPlayerHp", "FullPlayerArmor"};
const char* const kCalls[] = {"AddHealingHp", "AddHealingArmor", "SetZeroInternalCurrency", "AddItems"};
// CheckShop relies on this order: 0 and 1 are the repairs, 2 is the goods drawn from a drop table.
const char* const kShopOffers[] = {"RepairHull", "RepairArmor", "Items"};

// Gives the file name shown in reports, so folder "Events" and id "a" become "Events/a.json".
// Resources are asked for the same path without the extension.
std::string FileOf(const char* folder, const std::string& id) {
    return std::string(folder) + "/" + id + ".json";
}

// The layout ids the catalog lists, in order; each problem reported.
std::vector<std::string> CatalogIds(const Resources& resources, ContentReport& report) {
    const std::string file = std::string(DangeContent::kLayoutCatalog) + ".json";
    std::optional<std::string> text = resources.LoadText(DangeContent::kLayoutCatalog);
    if (!text) {
        report.Error(file, "", "expected the catalog file, it is missing");
        // A missing catalog and an empty one both give an empty list; only the report tells them
        // apart.
        return {};
    }
    LayoutCatalog list;
    ContentReader reader(report);
    if (!reader.Read(file, *text, MakeRecordRef(list))) return {};
    return list.layouts;
}

// Reads one file into a fresh Item through that type's own field table. A missing or rejected file
// gives no value, and whatever was filled in before the failure is dropped, so callers never
// receive half a record.
template <class Item>
std::optional<Item> ReadOne(const Resources& resources, ContentReport& report, const char* folder,
                            const std::string& id) {
    std::optional<std::string> body = resources.LoadText(std::string(folder) + "/" + id);
    if (!body) {
        report.Error(FileOf(folder, id), "", "expected the file of \"" + id + "\", it is missing");
        return std::nullopt;
    }
    Item item;
    ContentReader reader(report);
    if (!reader.Read(FileOf(folder, id), *body, MakeRecordRef(item))) return std::nullopt;
    return item;
}
}  // namespace

// Returns the first match, or null when there is none. The pointer leads into `layouts`, so it
// must not be kept once that vector is changed or destroyed.
const DangeLayoutData* DangeContentData::Layout(const std::string& id) const {
    for (const DangeLayoutData& l : layouts)
        if (l.idStructure == id) return &l;
    return nullptr;
}

// The same search by file name, with the same limit on how long the pointer may be kept.
const EventData* DangeContentData::Event(const std::string& name) const {
    for (const EventData& e : events)
        if (e.name == name) return &e;
    return nullptr;
}

namespace DangeContent {

// These ids are built, not stored: an event named "a" needs "id_a_name". Renaming an event file
// therefore means renaming its texts too.
std::string HeadId(const std::string& name) {
    return "id_" + name + "_name";
}
std::string DescriptionId(const std::string& name) {
    return "id_" + name + "_description";
}
// The index is the zero-based place in `answars`, so the second answer of "a" is "id_a_answar_1".
// Inserting or moving an answer shifts the ids of those after it.
std::string AnswarId(const std::string& name, size_t i) {
    return "id_" + name + "_answar_" + std::to_string(i);
}
// Extends the answer's id with the zero-based outcome: answer 1, outcome 0 of "a" gives
// "id_a_answar_1_variantRezult_0".
std::string RezultId(const std::string& name, size_t i, size_t j) {
    return AnswarId(name, i) + "_variantRezult_" + std::to_string(j);
}

// The match is exact, including upper and lower case.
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

int ShopOfferIndex(const std::string& kind) {
    for (int i = 0; i < 3; ++i)
        if (kind == kShopOffers[i]) return i;
    return -1;
}

// The list is built on the first call and kept until the program ends, so the returned reference
// stays valid.
const std::vector<std::string>& ShopTextIds() {
    static const std::vector<std::string> ids = {
        "id_map_shop_head",     "id_map_shop_description", "id_map_shop_leave",      "id_map_shop_hull",
        "id_map_shop_armor",    "id_map_shop_price",       "id_map_shop_sold",       "id_map_shop_sold_out",
        "id_map_shop_no_money", "id_map_shop_full_hull",   "id_map_shop_full_armor", "id_map_shop_thanks",
        "id_map_shop_nothing"};
    return ids;
}

// A record that fails to load does not stop the others, so one pass reports the problems of all
// the files and returns the readable rest.
DangeContentData Load(const Resources& resources, ContentReport& report) {
    DangeContentData data;
    for (const std::string& id : CatalogIds(resources, report))
        if (auto l = ReadOne<DangeLayoutData>(resources, report, kLayouts, id)) {
            // The catalog id replaces whatever idStructure the file itself held, so lookups and
            // reports agree with the file's name.
            l->idStructure = id;
            data.layouts.push_back(std::move(*l));
        }
    for (const std::string& id : ContentKinds::FileIds(resources, kEvents))
        if (auto e = ReadOne<EventData>(resources, report, kEvents, id)) {
            // The event's field table has no name field, so the name is set here. The text ids
            // depend on it, and CheckEvent would look for the wrong texts without it.
            e->name = id;
            data.events.push_back(std::move(*e));
        }
    return data;
}

// Compares both ways: listed ids against the files, then the files against the listed ids.
void CheckCatalog(const Resources& resources, ContentReport& report) {
    const std::string file = std::string(kLayoutCatalog) + ".json";
    const std::vector<std::string> files = ContentKinds::FileIds(resources, kLayouts);
    // Content without any map (a test folder of items) needs no catalog either.
    if (files.empty() && !resources.LoadText(kLayoutCatalog)) return;
    // If layout files exist but the catalog is missing or unreadable, this reports the catalog and
    // returns no ids, so the last loop then reports each layout file as unlisted as well.
    const std::vector<std::string> ids = CatalogIds(resources, report);
    std::set<std::string> seen;
    for (size_t i = 0; i < ids.size(); ++i) {
        const std::string field = "layouts[" + std::to_string(i) + "]";
        // The second half of insert's result is false for an id already seen. For "a", "b", "a"
        // the error names layouts[2], and a repeated id is not tested for its file again.
        if (!seen.insert(ids[i]).second)
            report.Error(file, field, "expected a unique id, \"" + ids[i] + "\" is listed twice");
        else if (std::find(files.begin(), files.end(), ids[i]) == files.end())
            report.Error(file, field,
                         "expected the id of a map layout, no such file \"" + FileOf(kLayouts, ids[i]) + "\"");
    }
    // A layout file the catalog does not list never loads.
    for (const std::string& f : files)
        if (!seen.count(f)) report.Error(FileOf(kLayouts, f), "", "expected to be listed in " + file);
}

namespace {
// Shared by battle stars and the boss; `field` is the prefix that tells them apart in reports,
// such as "stars[2]" or "boss".
void CheckBattle(const DangeStarData& s, const std::string& file, const std::string& field, const Known& known,
                 ContentReport& report) {
    if (s.scenes.empty()) report.Error(file, field + ".scenes", "expected at least one battle scene");
    for (size_t i = 0; i < s.scenes.size(); ++i)
        if (known.scene && !known.scene(s.scenes[i]))
            report.Error(file, field + ".scenes[" + std::to_string(i) + "]",
                         "expected a battle scene, there is none named \"" + s.scenes[i] + "\"");
    if (s.groups.empty()) report.Error(file, field + ".groups", "expected at least one enemy group");
    for (size_t g = 0; g < s.groups.size(); ++g) {
        // The path is built up level by level, so a wrong second enemy in the first group of star
        // 2 is reported as "stars[2].groups[0].enemies[1]".
        const std::string gf = field + ".groups[" + std::to_string(g) + "].enemies";
        if (s.groups[g].enemies.empty()) report.Error(file, gf, "expected at least one enemy");
        for (size_t e = 0; e < s.groups[g].enemies.size(); ++e)
            if (known.enemy && !known.enemy(s.groups[g].enemies[e]))
                report.Error(file, gf + "[" + std::to_string(e) + "]",
                             "expected an enemy template, there is none named \"" + s.groups[g].enemies[e] + "\"");
    }
}

// `field` may be empty when the text belongs to the event as a whole and no single field is to
// blame.
void CheckText(const std::string& file, const std::string& field, const std::string& id, const Known& known,
               ContentReport& report) {
    if (known.text && !known.text(id))
        report.Error(file, field, "expected the text \"" + id + "\" in both text tables");
}
// Needs the layout as well as the shop, because the limit for afterStars comes from the star
// counts: 5 battles and 2 events allow 1 to 7. With both counts at 0 no value passes.
void CheckShop(const DangeShopData& shop, const DangeLayoutData& l, const std::string& file, const Known& known,
               ContentReport& report) {
    // The shop needs completed stars to appear, and stars the run can still complete.
    if (shop.afterStars < 1 || shop.afterStars > l.countBattles + l.countEvents)
        report.Error(file, "shop.afterStars",
                     "expected 1 to countBattles + countEvents (" + std::to_string(l.countBattles + l.countEvents) +
                         "), got " + std::to_string(shop.afterStars));
    if (shop.offers.empty()) report.Error(file, "shop.offers", "expected at least one offer");
    for (size_t i = 0; i < shop.offers.size(); ++i) {
        const DangeShopOfferData& o = shop.offers[i];
        const std::string field = "shop.offers[" + std::to_string(i) + "]";
        // An unknown kind gives -1, so it is reported once below and skips the tests meant for
        // repairs and goods.
        const int kind = DangeContent::ShopOfferIndex(o.kind);
        if (kind < 0)
            report.Error(file, field + ".kind", "expected RepairHull, RepairArmor or Items, got \"" + o.kind + "\"");
        // The field table accepts a price of 0, which is also the default, so a price left at its
        // default is caught here.
        if (o.price <= 0) report.Error(file, field + ".price", "expected a price above 0");
        // Only the lower end is tested, since the field table already limits the value to 0 to
        // 100. Goods do not use `value`, so it is not checked for them.
        if ((kind == 0 || kind == 1) && o.value <= 0)
            report.Error(file, field + ".value", "expected the percentage a repair restores, 1 to 100");
        if (kind == 2 && known.reward && !known.reward(o.reward))
            report.Error(file, field + ".reward",
                         "expected the id of a drop table, no such definition \"" + o.reward + "\"");
    }
    // Runs for each layout that has a shop, so one missing shop text is reported once per such
    // layout.
    for (const std::string& id : DangeContent::ShopTextIds()) CheckText(file, "shop", id, known, report);
}
}  // namespace

// Covers the rules between the fields of one layout; ranges of single numbers are already held by
// the field table.
void CheckLayout(const DangeLayoutData& l, const std::string& file, const Known& known, ContentReport& report) {
    // With 3 battles and 1 event a run has 4 stars to complete, so a countToBoss of 4 passes and 5
    // is an error.
    if (l.countBattles + l.countEvents < l.countToBoss)
        report.Error(file, "countToBoss",
                     "expected at most countBattles + countEvents (" + std::to_string(l.countBattles + l.countEvents) +
                         "), or the boss never opens");
    // These note whether the list holds at least one star of each kind. They are set even when the
    // star has errors of its own, so a faulty battle star does not also lead to the complaint that
    // there is none.
    bool battle = false, event = false;
    for (size_t i = 0; i < l.stars.size(); ++i) {
        const DangeStarData& s = l.stars[i];
        const std::string field = "stars[" + std::to_string(i) + "]";
        if (s.kind == "Battle") {
            battle = true;
            CheckBattle(s, file, field, known, report);
        } else if (s.kind == "Event") {
            event = true;
            if (known.event && !known.event(s.event))
                report.Error(file, field + ".event",
                             "expected the id of a map event, no such definition \"" + s.event + "\"");
        } else if (s.kind == "Shop") {
            // Shop is a kind the star record knows, so it gets its own message instead of being
            // called an unknown name.
            report.Error(file, field + ".kind", "expected a battle or event star: shop stars are never placed");
        } else {
            report.Error(file, field + ".kind", "expected Battle or Event, got \"" + s.kind + "\"");
        }
    }
    // A count of 0 asks for no star of that kind, so the list may then lack it.
    if (l.countBattles > 0 && !battle)
        report.Error(file, "stars", "expected a battle star: countBattles asks for battles");
    if (l.countEvents > 0 && !event) report.Error(file, "stars", "expected an event star: countEvents asks for events");
    if (l.cells.empty()) report.Error(file, "cells", "expected at least one cell");
    if (l.shop) CheckShop(*l.shop, l, file, known, report);
    // The order of this chain matters: the boss is optional and may be read only after the first
    // test has found it present. A boss of the wrong kind is not checked for scenes and groups.
    if (!l.boss) report.Error(file, "boss", "expected the boss star");
    else if (l.boss->kind != "Battle") report.Error(file, "boss.kind", "expected Battle, got \"" + l.boss->kind + "\"");
    else CheckBattle(*l.boss, file, "boss", known, report);
}

namespace {
// One outcome that takes the scrap is enough, even if the answer's other outcomes do not.
bool PaysWithScrap(const EventAnswarData& a) {
    for (const EventVariantData& v : a.variants)
        for (const EventCallData& c : v.events)
            if (c.call == "SetZeroInternalCurrency") return true;
    return false;
}
}  // namespace

namespace {
// Whether the check lets an answer be offered to a ship in this state; unknown checks are reported
// on their own and count as always offered, as the window offers them.
bool OfferedIn(const EventAnswarData& a, bool hullFull, bool armorFull, bool scrap) {
    // Comes before the check name because the scrap condition applies on top of it: a paid answer
    // needs both to hold.
    if (a.paidWithScrap && !scrap) return false;
    if (a.check == "NoFullPlayerHp") return !hullFull;
    if (a.check == "NoFullPlayerArmor") return !armorFull;
    if (a.check == "FullPlayerHp") return hullFull;
    if (a.check == "FullPlayerArmor") return armorFull;
    // Reached by "Empty" and by unknown names.
    return true;
}

// The window has no way out but an answer: a ship for which every answer is hidden would be stuck
// on the star for the rest of the run.
void CheckEveryStateHasAnAnswer(const EventData& e, const std::string& file, ContentReport& report) {
    // CheckEvent already reports an event without answers; going on would add eight more errors
    // for the same mistake.
    if (e.answars.empty()) return;
    // Tries all 2 x 2 x 2 = 8 ship states. Take two answers, NoFullPlayerHp paid with scrap and
    // FullPlayerHp: a damaged hull with no scrap is offered neither, which gives two errors, one
    // with the armour full and one with it damaged.
    for (const bool hullFull : {true, false})
        for (const bool armorFull : {true, false})
            for (const bool scrap : {true, false}) {
                bool any = false;
                for (const EventAnswarData& a : e.answars) any = any || OfferedIn(a, hullFull, armorFull, scrap);
                if (!any)
                    report.Error(file, "answars",
                                 std::string("expected an answer for every ship: none is offered with the hull ") +
                                     (hullFull ? "full" : "damaged") + ", the armour " +
                                     (armorFull ? "full" : "damaged") + " and " + (scrap ? "some" : "no") + " scrap");
            }
}
}  // namespace

// Expects e.name to be set already, since the text ids to look for are built from it.
void CheckEvent(const EventData& e, const std::string& file, const Known& known, ContentReport& report) {
    CheckText(file, "", HeadId(e.name), known, report);
    CheckText(file, "", DescriptionId(e.name), known, report);
    if (known.sprite && !known.sprite(e.image))
        report.Error(file, "image", "expected the name of a sprite, no sprite \"" + e.image + "\"");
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
            // The text is required only of outcomes that show one, so the others may leave it out
            // of the tables.
            if (v.result) CheckText(file, vf, RezultId(e.name, i, j), known, report);
            for (size_t k = 0; k < v.events.size(); ++k) {
                const EventCallData& c = v.events[k];
                const std::string cf = vf + ".events[" + std::to_string(k) + "]";
                if (CallIndex(c.call) < 0)
                    report.Error(file, cf + ".call", "expected an outcome call, got \"" + c.call + "\"");
                // Other calls do not use `reward`, so it is looked up for AddItems alone.
                if (c.call == "AddItems" && known.reward && !known.reward(c.reward))
                    report.Error(file, cf + ".reward",
                                 "expected the id of a drop table, no such definition \"" + c.reward + "\"");
            }
            // Taking all the scrap is the price of what the same outcome gives; offered with no
            // scrap, it would give that for nothing.
            bool takesScrap = false, gives = false;
            // Both flags are gathered over the whole outcome before they are compared, so the
            // order of the calls does not matter. Healing of 0 or less is no gift: taking the
            // scrap along with AddHealingHp -10 passes without paidWithScrap.
            for (const EventCallData& c : v.events) {
                takesScrap = takesScrap || c.call == "SetZeroInternalCurrency";
                gives = gives || c.call == "AddItems" ||
                        ((c.call == "AddHealingHp" || c.call == "AddHealingArmor") && c.value > 0);
            }
            if (takesScrap && gives && !a.paidWithScrap)
                report.Error(file, field + ".paidWithScrap",
                             "expected true: " + vf +
                                 " takes all the scrap for what it gives, and with no "
                                 "scrap held the answer would give it for nothing");
        }
        // The opposite rule, judged over the answer as a whole and not per outcome, because
        // paidWithScrap hides the entire answer.
        if (a.paidWithScrap && !PaysWithScrap(a))
            report.Error(file, field + ".paidWithScrap",
                         "expected false: no outcome of this answer takes the scrap, so holding none should "
                         "not hide it");
    }
    CheckEveryStateHasAnAnswer(e, file, report);
}

// Works on loaded records alone and rebuilds the file names from the ids that Load set. The
// catalog is not part of it, as that check needs the resources.
void Check(const DangeContentData& data, const Known& known, ContentReport& report) {
    for (const DangeLayoutData& l : data.layouts) CheckLayout(l, FileOf(kLayouts, l.idStructure), known, report);
    for (const EventData& e : data.events) CheckEvent(e, FileOf(kEvents, e.name), known, report);
}

}  // namespace DangeContent
