// The star map's counting rules on a small layout built in code, with a seeded random: how many
// stars are placed, how the counters and the boss progress move, and how a saved map is rebuilt.
#include <gtest/gtest.h>

#include "dungeon/MapLayoutWorld.h"
#include "dungeon/MapManager.h"
#include "dungeon/WindowEvent.h"
#include "items/Reward.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
using Status = StarInfo::TypeStatusStar;
using Kind = StarInfo::TypeStar;

class StarMapTest : public MapLayoutWorld {
protected:
    struct Counters {
        int battles = 5, events = 5, toBoss = 5, cap = 10, cells = 12;
    };

    // The event window with its answer template, the close button closing it.
    WindowEvent* EventWindow() {
        GameObject* windowGo = engine->CreateObject("EventWindow");
        auto* window = windowGo->AddComponent<WindowEvent>();
        window->ui = engine->CreateObject("Ui", windowGo->transform());
        window->containerAnswars =
            engine->CreateObject("Answers", windowGo->transform())->AddComponent<RectTransform>();
        window->description = engine->CreateObject("Description", windowGo->transform())->AddComponent<Text>();
        window->buttonClose = engine->CreateObject("Close", windowGo->transform())->AddComponent<Button>();
        window->buttonClose->onClick.Bind<WindowEvent>(window, &WindowEvent::Close);
        GameObject* prefab = engine->CreateTemplate("Answer");
        auto* ab = prefab->AddComponent<AnswarButton>();
        ab->button = prefab->AddComponent<Button>();
        ab->text = prefab->AddComponent<Text>();
        window->prefabAnswar = ab;
        return window;
    }

    // A new run on a map of event stars only, generated and saved, with the map's controller:
    // the event window's tests start from here.
    StructureDange* EventMap(const Counters& k) {
        NewRun();
        StructureDange* layout = Layout(k);
        layout->GenerateDange();
        run->SaveMap(layout->GetInfoStars());
        layout->ShareStarsWithRun();
        return layout;
    }
    MapManager* Map() {
        auto* map = engine->CreateObject("Map")->AddComponent<MapManager>();
        map->run = run;
        map->showInternalCurrency = [](int) {};
        return map;
    }

    // A layout of `cells` cells, one battle and one event template, and a boss star; its stars
    // are the run's infoStars.
    StructureDange* Layout(const Counters& c) {
        StructureDange* layout = BeginLayout("layout_test", c.cells, 7);
        layout->countBattles = c.battles;
        layout->countEvents = c.events;
        layout->countToBoss = c.toBoss;
        layout->countMaxStarsInMap = c.cap;
        layout->starsInMapPrefabs.emplace_back(AddTemplate<StarInMapBattle>("Battle"));
        layout->starsInMapPrefabs.emplace_back(AddTemplate<StarInMapEvent>("Event"));
        return FinishLayout(layout);
    }

    void NewRun() {
        run->CreateNewDange("layout_test", 0, {});
        ASSERT_TRUE(run->dangeInfo.isCreating);
    }

    int Open() { return run->dangeInfo.GetOpenStars(); }
};

TEST_F(StarMapTest, ANewMapHasOneStarInAFreeCellAndNoProgress) {
    NewRun();
    StructureDange* layout = Layout({});
    layout->GenerateDange();
    ASSERT_EQ(run->dangeInfo.infoStars.size(), 1u);
    const StarInfo& s = run->dangeInfo.infoStars[0];
    EXPECT_EQ(s.typeStatus, Status::Open);
    EXPECT_GE(s.position[0], 0);
    EXPECT_LE(s.position[0], 100);
    EXPECT_LE(s.position[1], 0) << "y is negated: the star hangs below its cell's top edge";
    EXPECT_GE(s.position[1], -60);
    EXPECT_GE(s.size[0], 85);
    EXPECT_LE(s.size[0], 109);
    EXPECT_EQ(s.size[1], 110);
    int occupied = 0;
    for (const auto& c : layout->containers) occupied += c->isOccupied ? 1 : 0;
    EXPECT_EQ(occupied, 1);
    EXPECT_FALSE(layout->boss) << "no button in this layout; the state is read from the counters";
    EXPECT_EQ(StructureDange::ProgressText(StructureDange::Progress(5, 5)), "0%");
}

// Open stars before a completion, the cap, and the open stars after it (the open stars are
// counted once before the loop, and the loop runs while open + i <= cap).
TEST_F(StarMapTest, CompletingAStarPlacesUpToTwoUnderTheCap) {
    struct Case {
        int openBefore, cap, openAfter;
    } cases[] = {{3, 10, 4}, {10, 10, 11}, {11, 10, 11}, {12, 10, 11}, {1, 0, 1}, {1, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE("open " + std::to_string(c.openBefore) + " cap " + std::to_string(c.cap));
        run->DeleteGameInfo();
        NewRun();
        Counters k;
        k.battles = k.events = k.toBoss = 50;
        k.cap = 100;
        StructureDange* layout = Layout(k);
        layout->OpenStars(c.openBefore);
        ASSERT_EQ(Open(), c.openBefore);
        layout->countMaxStarsInMap = c.cap;
        std::vector<StarInMap*> stars = OpenStars(*layout);
        ASSERT_FALSE(stars.empty());
        layout->NextStars(*stars[0]);
        EXPECT_EQ(Open(), c.openAfter);
        engine->Destroy(layout->gameObject());
        engine->Step(0.016f);
    }
}

TEST_F(StarMapTest, CountersDecideTheKindAndCanGoBelowZero) {
    NewRun();
    Counters k;
    k.battles = 0;
    k.events = 0;
    k.toBoss = 1;
    StructureDange* layout = Layout(k);
    layout->GenerateDange();
    EXPECT_EQ(run->dangeInfo.infoStars.size(), 0u) << "nothing to place";

    k.battles = 1;
    k.events = 0;
    StructureDange* battles = Layout(k);
    battles->OpenStars(2);
    for (const StarInfo& s : run->dangeInfo.infoStars) EXPECT_EQ(s.type, Kind::Battle);
    std::vector<StarInMap*> stars = OpenStars(*battles);
    ASSERT_EQ(stars.size(), 2u);
    battles->NextStars(*stars[0]);
    battles->NextStars(*stars[1]);
    EXPECT_EQ(battles->countBattles, -1);
    EXPECT_EQ(battles->countToBoss, -1);
    EXPECT_EQ(Open(), 0) << "no battle left to place and events were never asked for";
}

TEST_F(StarMapTest, ACompletedStarIsNotCompletedTwice) {
    NewRun();
    StructureDange* layout = Layout({});
    layout->GenerateDange();
    StarInMap* star = OpenStars(*layout).at(0);
    layout->NextStars(*star);
    const int toBoss = layout->countToBoss;
    const size_t placed = run->dangeInfo.infoStars.size();
    layout->NextStars(*star);
    EXPECT_EQ(layout->countToBoss, toBoss);
    EXPECT_EQ(run->dangeInfo.infoStars.size(), placed);
}

TEST_F(StarMapTest, ProgressAndPercentTexts) {
    struct Case {
        int max, toBoss;
        const char* text;
    } cases[] = {{5, 5, "0%"}, {5, 2, "60%"}, {5, -1, "120%"}, {3, 1, "67%"}, {0, 0, "100%"}};
    for (const Case& c : cases)
        EXPECT_EQ(StructureDange::ProgressText(StructureDange::Progress(c.max, c.toBoss)), c.text)
            << c.max << " " << c.toBoss;
    EXPECT_EQ(MapManager::PercentTruncated(0.999f), "99%");
    EXPECT_EQ(MapManager::PercentTruncated(0.53f), "53%");
    EXPECT_EQ(MapManager::PercentTruncated(0.29f), "29%");
    EXPECT_EQ(MapManager::PercentTruncated(1.0f), "100%");
    EXPECT_EQ(MapManager::PercentTruncated(0.01f), "1%");
}

TEST_F(StarMapTest, ARestoredMapCompletesTheWonStarOnceAndSkipsStarsOutsideTheLayout) {
    NewRun();
    DangeInfo& d = run->dangeInfo;
    const std::array<float, 2> pos{10, -20}, size{90, 110};
    d.infoStars = {
        StarInfo(Status::Complite, Kind::Battle, 0, 3, pos, size),
        StarInfo(Status::Open, Kind::Battle, 0, 1, pos, size),
        StarInfo(Status::Open, Kind::Event, 1, 2, pos, size),
        StarInfo(Status::Open, Kind::Battle, 7, 4, pos, size),   // no such template
        StarInfo(Status::Open, Kind::Battle, 0, 40, pos, size),  // no such cell
    };
    BattleInfo won;
    won.isWin = true;
    won.id = 0;
    won.idCell = 1;
    Counters k;
    k.toBoss = 5;
    StructureDange* layout = Layout(k);
    layout->SetSaveDange(d, &won);
    EXPECT_FALSE(won.isWin) << "applied once";
    EXPECT_EQ(d.infoStars[1].typeStatus, Status::Complite);
    EXPECT_EQ(d.infoStars[2].typeStatus, Status::Open);
    ASSERT_GE(d.infoStars.size(), 5u);
    EXPECT_EQ(d.infoStars[3].id, 7) << "a star outside the layout stays in the record";
    EXPECT_EQ(d.infoStars[4].idCell, 40);
    EXPECT_EQ(layout->countToBoss, 5 - 1 - 1);
    EXPECT_EQ(layout->countBattles, 5 - 1 - 1);
    EXPECT_LE(d.infoStars.size(), 7u) << "at most two new stars";
    EXPECT_GT(d.infoStars.size(), 5u);
    auto saved = SavedRun();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->infoStars, d.infoStars) << "the completion is saved";

    // A second visit with the same battle record completes nothing more.
    const std::vector<StarInfo> before = d.infoStars;
    StructureDange* again = Layout(k);
    again->SetSaveDange(d, &won);
    EXPECT_EQ(d.infoStars, before);
}

TEST_F(StarMapTest, ARestoredMapAfterARestartShowsTheBattleStarStillOpen) {
    NewRun();
    DangeInfo& d = run->dangeInfo;
    d.infoStars = {StarInfo(Status::Open, Kind::Battle, 0, 2, {5, -5}, {100, 110})};
    StructureDange* layout = Layout({});
    layout->SetSaveDange(d, nullptr);
    EXPECT_EQ(d.infoStars.size(), 1u);
    EXPECT_EQ(d.infoStars[0].typeStatus, Status::Open);
    EXPECT_TRUE(layout->containers[2]->isOccupied);
    std::vector<StarInMap*> stars = OpenStars(*layout);
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_EQ(stars[0]->rectTransform ? stars[0]->rectTransform->anchoredPosition.x : 5.0f, 5.0f);
}

// A win the run saved before the program closed over the reward window: the next map completes
// its star once and offers the loot again until it is taken.
TEST_F(StarMapTest, AWinSavedInTheRunCompletesItsStarAfterARestartAndItsLootComesAgain) {
    NewRun();
    ItemInfo laserInfo = laser->GetItemInfo();
    laserInfo.count = 1;
    run->dangeInfo.infoStars = {StarInfo(Status::Open, Kind::Battle, 0, 2, {5, -5}, {100, 110})};
    run->dangeInfo.battleWon = BattleWonInfo{0, 2, true, {laserInfo}};
    run->SaveStageDange();
    Restart();
    ASSERT_FALSE(run->battleInfo) << "the battle record is gone with the program";
    ASSERT_TRUE(run->dangeInfo.battleWon);

    std::vector<ItemRef> offered;
    std::function<void()> taken;
    GameObject* mapGo = engine->CreateObject("Map");
    auto* map = mapGo->AddComponent<MapManager>();
    map->run = run;
    map->offerLoot = [&](std::vector<ItemRef> items, const std::string&, std::function<void()> done) {
        offered = std::move(items);
        taken = std::move(done);
    };
    auto visit = [&] {
        Layout({})->SetSaveDange(run->dangeInfo, nullptr);
        map->OfferWaitingLoot();
    };
    visit();
    DangeInfo& d = run->dangeInfo;
    EXPECT_EQ(d.infoStars[0].typeStatus, Status::Complite);
    EXPECT_GT(d.infoStars.size(), 1u) << "the next stars are placed";
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0]->GetItemInfo().id, "wpn_laser");
    auto saved = SavedRun();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->infoStars, d.infoStars);
    ASSERT_TRUE(saved->battleWon);
    EXPECT_FALSE(saved->battleWon->isWin) << "applied once";
    EXPECT_EQ(saved->battleWon->loot.size(), 1u) << "the loot waits until it is taken";

    // Closed again before the tray was done: the star stays as it is, the loot comes again.
    const std::vector<StarInfo> stars = d.infoStars;
    offered.clear();
    taken = nullptr;
    Restart();
    map = engine->CreateObject("Map")->AddComponent<MapManager>();
    map->run = run;
    map->offerLoot = [&](std::vector<ItemRef> items, const std::string&, std::function<void()> done) {
        offered = std::move(items);
        taken = std::move(done);
    };
    visit();
    EXPECT_EQ(run->dangeInfo.infoStars, stars) << "no star is completed twice";
    ASSERT_EQ(offered.size(), 1u);
    ASSERT_TRUE(taken);
    taken();
    saved = SavedRun();
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->battleWon) << "nothing waits once the loot is taken";
    offered.clear();
    visit();
    EXPECT_TRUE(offered.empty()) << "taken loot is not offered twice";
}

// Screens outside the map count the completed stars before the map has applied a saved win:
// they read the figure the map then shows.
TEST_F(StarMapTest, TheCountOutsideTheMapIsTheOneTheMapReachesWithASavedWin) {
    struct Case {
        const char* what;
        std::optional<BattleWonInfo> won;
        int expected;
    } cases[] = {
        {"no win waiting", std::nullopt, 1},
        {"a win for the open star", BattleWonInfo{0, 2, true, {}}, 2},
        {"a win whose star is gone", BattleWonInfo{0, 4, true, {}}, 1},
        {"a win applied already", BattleWonInfo{0, 2, false, {}}, 1},
        {"the boss's win", BattleWonInfo{0, 2, true, {}, true}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewRun();
        run->dangeInfo.infoStars = {StarInfo(Status::Complite, Kind::Event, 1, 0, {0, 0}, {100, 110}),
                                    StarInfo(Status::Open, Kind::Battle, 0, 2, {5, -5}, {100, 110})};
        run->dangeInfo.battleWon = c.won;
        EXPECT_EQ(run->dangeInfo.GetCompliteStarsWithWaitingWin(), c.expected);
        Layout({})->SetSaveDange(run->dangeInfo, nullptr);
        EXPECT_EQ(run->dangeInfo.GetCompliteStars(), c.expected) << "the map's own count";
    }
}

TEST_F(StarMapTest, AResultTextDelaysTheOutcomeUntilCloseAndOneAnswerCountsOnce) {
    NewRun();
    run->dangeInfo.procHpShip = 0.75f;
    Counters k;
    k.battles = 0;
    StructureDange* layout = Layout(k);
    layout->GenerateDange();
    auto* star = dynamic_cast<StarInMapEvent*>(OpenStars(*layout).at(0));
    ASSERT_TRUE(star);
    star->answars = {
        {"id_a0", AnswarEvent::TypeCheakAnswar::Empty, {{{{EventCall::Type::AddHealingHp, -25, {}}}, 1, "id_r0"}}},
        {"id_a1", AnswarEvent::TypeCheakAnswar::Empty, {{{{EventCall::Type::AddHealingHp, 10, {}}}, 1, ""}}},
        {"id_a2", AnswarEvent::TypeCheakAnswar::FullPlayerHp, {}},
    };
    GameObject* mapGo = engine->CreateObject("Map");
    auto* map = mapGo->AddComponent<MapManager>();
    map->run = run;
    map->showInternalCurrency = [](int) {};

    WindowEvent* window = EventWindow();

    star->ChoiceStar(false);
    ASSERT_EQ(window->buttons().size(), 2u) << "the full-hull answer is not offered at 75 %";
    Button* first = window->buttons()[0]->button.Get();
    Button* second = window->buttons()[1]->button.Get();
    first->Press();
    second->Press();  // the same frame: the window has already taken an answer
    EXPECT_EQ(window->description->text, "id_r0");
    EXPECT_TRUE(window->buttonClose->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(run->dangeInfo.procHpShip, 0.75f) << "nothing happens before the close button";
    EXPECT_EQ(run->dangeInfo.infoStars[0].typeStatus, Status::Open);
    window->buttonClose->Press();
    EXPECT_FLOAT_EQ(run->dangeInfo.procHpShip, 0.5f);
    EXPECT_EQ(run->dangeInfo.infoStars[0].typeStatus, Status::Complite);
    EXPECT_FALSE(window->ui->activeSelf());
    window->buttonClose->Press();
    EXPECT_FLOAT_EQ(run->dangeInfo.procHpShip, 0.5f) << "the outcome runs once";
    EXPECT_EQ(window->buttonClose->onClick.RuntimeCount(), 1u) << "replaced, not added";
}

// The outcomes an event drew are the run's: opening its window again, after a restart too, draws
// nothing new, and a result on screen comes back as it was until the close button runs it.
TEST_F(StarMapTest, AnEventKeepsItsDrawnOutcomesAndItsShownResultAcrossARestart) {
    Counters k;
    k.battles = 0;
    StructureDange* layout = EventMap(k);
    auto answars = [] {
        std::vector<VariantAnswarEvent> four;
        for (int j = 0; j < 4; ++j)
            four.push_back({{{EventCall::Type::AddHealingHp, -10 * (j + 1), {}}}, 1, "id_r" + std::to_string(j)});
        return std::vector<AnswarEvent>{{"id_a0", AnswarEvent::TypeCheakAnswar::Empty, four},
                                        {"id_a1", AnswarEvent::TypeCheakAnswar::FullPlayerArmor, {}},
                                        {"id_a2", AnswarEvent::TypeCheakAnswar::NoFullPlayerHp, four}};
    };
    auto open = [&](StructureDange& l, uint64_t seed) {
        auto* star = dynamic_cast<StarInMapEvent*>(OpenStars(l).at(0));
        star->answars = answars();
        engine->random.Seed(seed);
        star->ChoiceStar(false);
        return star;
    };
    Map();
    WindowEvent* window = EventWindow();

    open(*layout, 1);
    auto saved = SavedRun();
    ASSERT_TRUE(saved && saved->eventDrawn);
    const std::vector<int> drawn = saved->eventDrawn->outcomes;
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_GE(drawn[0], 0);
    EXPECT_EQ(drawn[1], -1) << "an answer without outcomes draws none";
    EXPECT_EQ(drawn[2], -1) << "an answer not offered draws none";
    for (uint64_t seed = 2; seed < 12; ++seed) {
        open(*layout, seed);
        EXPECT_EQ(SavedRun()->eventDrawn->outcomes, drawn) << "seed " << seed;
    }
    window->buttons()[0]->button->Press();
    const std::string result = window->description->text;
    EXPECT_EQ(result, "id_r" + std::to_string(drawn[0]));
    EXPECT_EQ(SavedRun()->eventDrawn->answar, 0);

    // The program closes before the close button: the map comes back with the result on screen.
    Restart();
    Map();
    window = EventWindow();
    StructureDange* again = Layout(k);
    again->SetSaveDange(run->dangeInfo, nullptr);
    open(*again, 99);
    EXPECT_TRUE(window->buttons().empty()) << "no answer to take again";
    EXPECT_EQ(window->description->text, result);
    ASSERT_TRUE(window->buttonClose->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(run->dangeInfo.procHpShip, 1.0f);
    window->buttonClose->Press();
    EXPECT_FLOAT_EQ(run->dangeInfo.procHpShip, 1.0f - 0.1f * static_cast<float>(drawn[0] + 1));
    saved = SavedRun();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->infoStars[0].typeStatus, Status::Complite);
    EXPECT_FALSE(saved->eventDrawn) << "the draw ends with its star";
}

// A program killed while an answer's outcome runs leaves the run with all of it or none of it:
// the repair, the damage and the star's completion are one write of the run, so the result shown
// again after a restart cannot take the hull twice.
TEST_F(StarMapTest, AnAnswersChangesAndItsStarsCompletionAreWrittenAsOne) {
    Counters k;
    k.battles = 0;
    StructureDange* layout = EventMap(k);
    run->AddHp(-0.25f);
    Map();
    WindowEvent* window = EventWindow();
    auto* star = dynamic_cast<StarInMapEvent*>(OpenStars(*layout).at(0));
    ASSERT_TRUE(star);
    const VariantAnswarEvent hurt{
        {{EventCall::Type::AddHealingHp, -25, {}}, {EventCall::Type::AddHealingArmor, -50, {}}}, 1, "id_r0"};
    star->answars = {{"id_a0", AnswarEvent::TypeCheakAnswar::Empty, {hurt}}};
    star->ChoiceStar(false);
    window->buttons()[0]->button->Press();
    std::vector<DangeInfo> writes;
    saves->onChanged = [&](const std::string& name) {
        if (name == SaveManager::FileName(SaveManager::TypeSave::GameInfo))
            if (auto kept = SavedRun()) writes.push_back(*kept);
    };
    window->buttonClose->Press();
    saves->onChanged = nullptr;
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_FLOAT_EQ(writes[0].procHpShip, 0.5f);
    EXPECT_FLOAT_EQ(writes[0].procArmorShip, 0.5f);
    EXPECT_EQ(writes[0].infoStars[0].typeStatus, Status::Complite);
    EXPECT_FALSE(writes[0].eventDrawn);
    EXPECT_EQ(*SavedRun(), run->dangeInfo) << "nothing is left unwritten";
}

// An event's loot goes to the map's reward hook: of kind MapDange (its items then reach the hold
// through the reward inventory's tray) when an item the grid shows is among it, of kind Home when
// it is only currencies the grid does not show.
TEST_F(StarMapTest, AnEventsLootAsksForTheHoldOnlyWhenTheGridShowsAnItemOfIt) {
    NewRun();
    GameObject* mapGo = engine->CreateObject("Map");
    auto* map = mapGo->AddComponent<MapManager>();
    map->run = run;
    // Which window the loot went to: the plain reward window (kind 0) or the tray's (offered).
    int kind = -1;
    std::vector<std::string> ids;
    std::string head;
    std::function<void()> taken;
    auto note = [&](int k, const std::vector<ItemRef>& items, const std::string& headId) {
        kind = k;
        head = headId;
        ids.clear();
        for (const ItemRef& it : items) ids.push_back(it ? it->GetItemInfo().id : "");
    };
    map->openReward = [&](std::vector<ItemRef> items, int typeReward, const std::string& headId) {
        note(typeReward, items, headId);
    };
    map->offerLoot = [&](std::vector<ItemRef> items, const std::string& headId, std::function<void()> done) {
        note(2, items, headId);
        taken = std::move(done);
    };
    GameObject* starGo = engine->CreateObject("Event");
    auto* star = starGo->AddComponent<StarInMapEvent>();
    star->headEvent = "id_event_test_name";
    star->Info() = StarInfo(Status::Open, Kind::Event, 4, 3, {5, -5}, {100, 110});
    struct Case {
        bool withModule;
        int kind;
        std::vector<std::string> ids;
        // With a module the star's completion leaves the window open over a completed star: the
        // scrap is credited at once and the module waits in the run.
        int creditedAtOnce;
    } cases[] = {{false, 0, {"cur_internal"}, 0}, {true, 2, {"wpn_laser"}, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.withModule ? "scrap and a module" : "scrap only");
        db->SetZeroCurrency(Currency::TypeCurrencies::Internal);
        auto* reward = engine->CreateObject("Reward")->AddComponent<Talvenor::Reward>();
        reward->itemDatabase = db;
        reward->dropCurrencyList = {{{internal}, 10, {0, 0}, 100, true}};
        if (c.withModule) reward->dropItemsList = {{{laser}, 100, true}};
        kind = -1;
        taken = nullptr;
        star->AddItems(*reward);
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(head, "id_event_test_name") << "the window says which event paid";
        EXPECT_TRUE(reward->dropedList.empty()) << "the roll is handed on, not kept";
        EXPECT_EQ(Balance(Currency::TypeCurrencies::Internal), c.creditedAtOnce);
        DangeInfo& d = run->dangeInfo;
        if (!c.withModule) {
            EXPECT_FALSE(d.battleWon) << "nothing waits for the hold";
            continue;
        }
        ASSERT_TRUE(d.battleWon);
        EXPECT_FALSE(d.battleWon->isWin) << "no star to complete with it";
        EXPECT_EQ(d.battleWon->id, 4);
        EXPECT_EQ(d.battleWon->idCell, 3);
        ASSERT_EQ(d.battleWon->loot.size(), 1u);
        EXPECT_EQ(d.battleWon->loot[0].id, "wpn_laser");
        ASSERT_TRUE(taken);
        taken();
        EXPECT_FALSE(d.battleWon) << "past the tray nothing waits";
        auto saved = SavedRun();
        ASSERT_TRUE(saved);
        EXPECT_FALSE(saved->battleWon);
    }
}

TEST(EventDrawTest, WeightsChooseTheOutcome) {
    Random random(11);
    auto variants = [](std::initializer_list<float> w) {
        std::vector<VariantAnswarEvent> v;
        for (float c : w) v.push_back({{}, c, {}});
        return v;
    };
    int second = 0;
    const auto oneThree = variants({1, 3});
    for (int i = 0; i < 4000; ++i) second += WindowEvent::DrawIndex(oneThree, random) == 1 ? 1 : 0;
    EXPECT_NEAR(second / 4000.0, 0.75, 0.03);
    // Negative weights count as 0; all-zero weights draw the first; no outcomes draw none.
    const auto negative = variants({-5, 2});
    for (int i = 0; i < 200; ++i) EXPECT_EQ(WindowEvent::DrawIndex(negative, random), 1);
    const auto zero = variants({0, 0});
    EXPECT_EQ(WindowEvent::DrawIndex(zero, random), 0);
    EXPECT_EQ(WindowEvent::DrawIndex({}, random), -1);
    // Weights whose float sum leaves a remainder still land on an outcome that can be drawn.
    const auto tiny = variants({0.1f, 0.2f, 0.0f});
    for (int i = 0; i < 2000; ++i) EXPECT_NE(WindowEvent::DrawIndex(tiny, random), 2);
}

// A trade for all the scrap needs some scrap to be a trade, on top of its own check.
TEST(EventDrawTest, AnAnswerPaidWithTheScrapIsOfferedOnlyWithScrapHeld) {
    using T = AnswarEvent::TypeCheakAnswar;
    struct Case {
        T type;
        bool paidWithScrap;
        float hp;
        int scrap;
        bool offered;
    } cases[] = {
        {T::Empty, true, 1, 0, false},
        {T::Empty, true, 1, 1, true},
        {T::Empty, false, 1, 0, true},
        {T::NoFullPlayerHp, true, 0.5f, 0, false},
        {T::NoFullPlayerHp, true, 0.5f, 40, true},
        {T::NoFullPlayerHp, true, 1, 40, false},
        {T::Empty, true, 1, -3, false},
    };
    for (const Case& c : cases) {
        AnswarEvent answar;
        answar.typeCheakAnswar = c.type;
        answar.paidWithScrap = c.paidWithScrap;
        EXPECT_EQ(WindowEvent::Offered(answar, c.hp, 1, c.scrap), c.offered)
            << static_cast<int>(c.type) << " " << c.paidWithScrap << " " << c.hp << " " << c.scrap;
    }
}

TEST(EventDrawTest, AnswerChecksReadHullAndArmour) {
    using T = AnswarEvent::TypeCheakAnswar;
    struct Case {
        T type;
        float hp, armor;
        bool offered;
    } cases[] = {
        {T::Empty, 0.2f, 0.2f, true},           {T::NoFullPlayerHp, 1, 1, false},
        {T::NoFullPlayerHp, 0.99f, 1, true},    {T::FullPlayerHp, 1, 0.5f, true},
        {T::FullPlayerHp, 0.99f, 1, false},     {T::NoFullPlayerArmor, 1, 0.99f, true},
        {T::NoFullPlayerArmor, 0.5f, 1, false}, {T::FullPlayerArmor, 0.5f, 1, true},
        {T::FullPlayerArmor, 1, 0.999f, false}, {static_cast<T>(9), 0.1f, 0.1f, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowEvent::CheakAnswar(c.type, c.hp, c.armor), c.offered)
            << static_cast<int>(c.type) << " " << c.hp << " " << c.armor;
}
}  // namespace
