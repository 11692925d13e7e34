// The rules --validate-content applies to map layouts and events, one broken case each, and the
// shipped layouts and events passing them.
#include <gtest/gtest.h>

#include <functional>

#include "dungeon/DangeContent.h"
#include "platform/Resources.h"

namespace {
// Builds the smallest battle star the checks accept: one scene and one enemy group. The defaults
// use names that Known() recognises, so the star adds no error of its own; Good() passes another
// scene to make the boss star. Both lists are taken by value and moved into the star.
DangeStarData Battle(std::vector<std::string> scenes = {"battle_rim"}, std::vector<std::string> enemies = {"drone"}) {
    DangeStarData s;
    s.kind = "Battle";
    s.scenes = std::move(scenes);
    s.groups = {{2, std::move(enemies)}};
    return s;
}

// Baseline content with one layout and one event that pass every check. The cases below edit it by
// position, so the order of its stars, offers, answers, variants and calls matters: moving an
// entry makes a case break something else.
DangeContentData Good() {
    DangeContentData d;
    DangeLayoutData l;
    l.idStructure = "test_layout";
    // The counters sit exactly on the limit: 2 battles + 1 event = 3 stars, which is just enough
    // for countToBoss = 3. Raising countToBoss to 4 is therefore enough to make the boss
    // unreachable.
    l.countBattles = 2;
    l.countEvents = 1;
    l.countToBoss = 3;
    l.cells = {{}, {}};
    l.stars = {Battle()};
    DangeStarData ev;
    ev.kind = "Event";
    ev.event = "event_test";
    l.stars.push_back(ev);
    l.boss = Battle({"battle_lair"});
    // After 2 stars lies inside the accepted range of 1 to 3. Each offer lists kind, value, price
    // and reward: the repair has a value of 30 and costs 10, while the goods leave the value at 0,
    // cost 20 and name a drop table instead.
    l.shop = DangeShopData{2, {{"RepairHull", 30, 10, ""}, {"Items", 0, 20, "drop_test"}}};
    d.layouts.push_back(l);
    EventData e;
    e.name = "event_test";
    e.image = "Sprites/Test";
    EventAnswarData a;
    // This answer has no check and is not marked as paid with scrap, so it is the one that stays
    // on offer whatever the ship's state. The cases that give it a check rely on the trade below
    // being unavailable without scrap.
    a.variants = {{1, true, {{"AddItems", 0, "drop_test"}}}, {1, false, {{"AddHealingHp", -10, ""}}}};
    // A trade for all the scrap, marked as paid with it.
    EventAnswarData trade;
    trade.paidWithScrap = true;
    trade.variants = {{1, true, {{"SetZeroInternalCurrency", 0, ""}, {"AddItems", 0, "drop_test"}}}};
    e.answars = {a, trade};
    d.events.push_back(e);
    return d;
}

// Replaces the lookups into real content with fixed answers, so the rules run without any asset
// being loaded. Each name used by Good() must be accepted here, or the unbroken baseline fails.
DangeContent::Known Known() {
    DangeContent::Known k;
    k.scene = [](const std::string& s) { return s == "battle_rim" || s == "battle_lair"; };
    k.enemy = [](const std::string& e) { return e == "drone"; };
    k.reward = [](const std::string& r) { return r == "drop_test"; };
    k.event = [](const std::string& e) { return e == "event_test"; };
    k.sprite = [](const std::string& s) { return s == "Sprites/Test"; };
    // Any text id exists unless it contains "missing". Renaming the event to event_missing makes
    // the check ask for id_event_missing_name, which is then reported as absent.
    k.text = [](const std::string& id) { return id.find("missing") == std::string::npos; };
    return k;
}

TEST(DangeContentTest, EachBrokenRuleIsReportedWithItsField) {
    // One row is one edit to a fresh baseline, the field the report must name and a piece of text
    // it must contain. An empty field means that only the text is compared.
    struct Case {
        const char* name;
        std::function<void(DangeContentData&)> breakIt;
        const char* field;
        const char* fragment;
    } cases[] = {
        {"boss never opens", [](DangeContentData& d) { d.layouts[0].countToBoss = 4; }, "countToBoss", "never opens"},
        {"no battle template", [](DangeContentData& d) { d.layouts[0].stars.erase(d.layouts[0].stars.begin()); },
         "stars", "expected a battle star"},
        {"no event template", [](DangeContentData& d) { d.layouts[0].stars.pop_back(); }, "stars",
         "expected an event star"},
        {"unknown scene", [](DangeContentData& d) { d.layouts[0].stars[0].scenes = {"battle_nowhere"}; },
         "stars[0].scenes[0]", "battle_nowhere"},
        {"no scene", [](DangeContentData& d) { d.layouts[0].stars[0].scenes.clear(); }, "stars[0].scenes",
         "at least one battle scene"},
        {"unknown enemy", [](DangeContentData& d) { d.layouts[0].stars[0].groups[0].enemies = {"ghost"}; },
         "stars[0].groups[0].enemies[0]", "ghost"},
        {"no boss", [](DangeContentData& d) { d.layouts[0].boss.reset(); }, "boss", "boss star"},
        {"shop star listed", [](DangeContentData& d) { d.layouts[0].stars[0].kind = "Shop"; }, "stars[0].kind",
         "never placed"},
        {"shop never due", [](DangeContentData& d) { d.layouts[0].shop->afterStars = 4; }, "shop.afterStars",
         "expected 1 to countBattles + countEvents (3)"},
        {"shop without offers", [](DangeContentData& d) { d.layouts[0].shop->offers.clear(); }, "shop.offers",
         "at least one offer"},
        {"unknown offer", [](DangeContentData& d) { d.layouts[0].shop->offers[0].kind = "Refuel"; },
         "shop.offers[0].kind", "Refuel"},
        {"free offer", [](DangeContentData& d) { d.layouts[0].shop->offers[1].price = 0; }, "shop.offers[1].price",
         "price above 0"},
        {"repair of nothing", [](DangeContentData& d) { d.layouts[0].shop->offers[0].value = 0; },
         "shop.offers[0].value", "percentage"},
        {"goods from no table", [](DangeContentData& d) { d.layouts[0].shop->offers[1].reward = "drop_gone"; },
         "shop.offers[1].reward", "drop_gone"},
        {"unknown event", [](DangeContentData& d) { d.layouts[0].stars[1].event = "event_gone"; }, "stars[1].event",
         "event_gone"},
        {"unknown check", [](DangeContentData& d) { d.events[0].answars[0].check = "HalfHp"; }, "answars[0].check",
         "HalfHp"},
        {"unknown call", [](DangeContentData& d) { d.events[0].answars[0].variants[1].events[0].call = "Heal"; },
         "answars[0].variants[1].events[0].call", "Heal"},
        {"unknown drop table",
         [](DangeContentData& d) { d.events[0].answars[0].variants[0].events[0].reward = "drop_gone"; },
         "answars[0].variants[0].events[0].reward", "drop_gone"},
        {"items for all the scrap, unmarked",
         [](DangeContentData& d) {
             // The first variant already gives items, so adding the call that empties the scrap
             // turns it into a trade while paidWithScrap stays false. A player with no scrap would
             // get the items for nothing.
             d.events[0].answars[0].variants[0].events.push_back({"SetZeroInternalCurrency", 0, ""});
         },
         "answars[0].paidWithScrap", "give it for nothing"},
        {"repair for all the scrap, unmarked",
         [](DangeContentData& d) {
             // Replaces the variant's whole call list, showing that the rule covers repairs as
             // well as items and looks beyond the first variant.
             d.events[0].answars[0].variants[1].events = {{"SetZeroInternalCurrency", 0, ""},
                                                          {"AddHealingArmor", 20, ""}};
         },
         "answars[0].paidWithScrap", "give it for nothing"},
        {"marked but takes no scrap",
         [](DangeContentData& d) {
             // Removes the call that empties the scrap, the first in the list, and leaves only the
             // items. The answer is still marked as paid with scrap, so the mark is now wrong.
             d.events[0].answars[1].variants[0].events.erase(d.events[0].answars[1].variants[0].events.begin());
         },
         "answars[1].paidWithScrap", "expected false"},
        {"nothing offered to a ship at full hull without scrap",
         [](DangeContentData& d) { d.events[0].answars[0].check = "NoFullPlayerHp"; }, "answars",
         "none is offered with the hull full, the armour full and no scrap"},
        {"nothing offered to a damaged armour without scrap",
         [](DangeContentData& d) { d.events[0].answars[0].check = "FullPlayerArmor"; }, "answars",
         "none is offered with the hull full, the armour damaged and no scrap"},
        {"unknown picture", [](DangeContentData& d) { d.events[0].image = "Sprites/None"; }, "image", "Sprites/None"},
        {"missing text", [](DangeContentData& d) { d.events[0].name = "event_missing"; }, "", "id_event_missing_name"},
    };
    {
        // The untouched baseline must pass first; otherwise an error already in it could make the
        // broken cases below seem to work.
        ContentReport ok;
        DangeContent::Check(Good(), Known(), ok);
        EXPECT_TRUE(ok.Ok()) << ok.Text();
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new copy, so one edit never carries over into the next.
        DangeContentData d = Good();
        c.breakIt(d);
        ContentReport report;
        DangeContent::Check(d, Known(), report);
        EXPECT_FALSE(report.Ok());
        // Only the presence of the expected text is required, so a broken rule may cause further
        // messages without failing the case.
        EXPECT_TRUE(report.Contains(c.fragment)) << report.Text();
        if (*c.field) {
            bool found = false;
            // The table does not say which file an error belongs to, so the field may be reported
            // under either the layout's or the event's path. Both paths are built from the
            // baseline's names; renaming the layout there means changing this list.
            for (const std::string file : {"Dange/Layouts/test_layout.json", "Events/event_test.json"})
                found = found || report.Has(file, c.field);
            EXPECT_TRUE(found) << report.Text();
        }
    }
}

// Runs the loader on the real assets from the source tree, so a content edit that breaks a rule
// fails here too.
TEST(DangeContentTest, TheShippedLayoutsAndEventsLoadWithTheirCounters) {
    Resources res(NW_SOURCE_ASSETS);
    ContentReport report;
    DangeContentData d = DangeContent::Load(res, report);
    EXPECT_TRUE(report.Ok()) << report.Text();
    for (const char* id : {"frontier_route", "frontier_easy", "frontier_medium", "frontier_hard"}) {
        const DangeLayoutData* l = d.Layout(id);
        // Stops the test when a layout is absent, since the lines below dereference the pointer.
        // This also covers the later lookups of the same ids.
        ASSERT_TRUE(l) << id;
        // The same limit as in the "boss never opens" case: the layout must place at least as many
        // stars as the boss asks for.
        EXPECT_GE(l->countBattles + l->countEvents, l->countToBoss) << id;
        EXPECT_TRUE(l->boss) << id;
    }
    // Every difficulty of the dungeon has its shop; the old route's runs stay as they were.
    for (const char* id : {"frontier_easy", "frontier_medium", "frontier_hard"}) EXPECT_TRUE(d.Layout(id)->shop) << id;
    EXPECT_FALSE(d.Layout("frontier_route")->shop);
    // The old fixed route's runs name battle stars 0..2 in cells 1..3.
    const DangeLayoutData* route = d.Layout("frontier_route");
    // The sizes are asserted before indexing: stars 0 to 2 need three entries, and cells 1 to 3
    // need four because cell 0 counts too.
    ASSERT_GE(route->stars.size(), 3u);
    ASSERT_GE(route->cells.size(), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(route->stars[static_cast<size_t>(i)].kind, "Battle");
    // A lower bound, so new events can be added without touching this test, while losing some
    // below twelve is noticed.
    EXPECT_GE(d.events.size(), 12u);
}
}  // namespace
