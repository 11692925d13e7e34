/*
 * Checks the whole inventory screen: which areas each mode shows, what its save writes back, and
 * how the slot rows adapt to the ship. Data starts as records in the player, hangar ship or run,
 * is turned into visuals when OpenInventary fills the areas, and returns to the records through
 * SaveInventary or on closing. The tests set up the records first, open the screen in one mode,
 * act on the visuals and then compare the records again. The ship handle has to be fetched anew
 * after its records change, and slot counts are then set on that live ship. A last test checks the
 * arithmetic that sizes the slot rows, without a screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "dungeon/RunWorld.h"
#include "home_ui/DragAndDropItem.h"
#include "home_ui/InventoryUI.h"
#include "home_ui/WindowMessage.h"
#include "items/PassiveModule.h"
#include "platform/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scenes/InventoryBuilder.h"
#include "scenes/ModalWindowsBuilder.h"

namespace {
using Mode = InventoryUI::TypeInventary;

// Makes a plain record as the save holds it. Live, by contrast, gives an item that exists in the
// world.
ItemInfo Rec(const std::string& id, int count = 1, int level = 1) {
    ItemInfo i;
    i.id = id;
    i.count = count;
    i.level = level;
    return i;
}

std::vector<std::string> Ids(const std::vector<ItemInfo>& list) {
    std::vector<std::string> out;
    // The count is written even for single modules, as Shown does too, so a lone laser reads
    // "wpn_laserx1". The level is left out; tests that care about it read the record.
    for (const ItemInfo& i : list) out.push_back(i.id + "x" + std::to_string(i.count));
    return out;
}

class InventoryScreenTest : public RunWorld {
protected:
    void SetUp() override {
        // The message windows are built along with the inventory, since closing it with loot left
        // over opens one. The step comes before the check of the instance.
        RunWorld::SetUp();
        engine->input->SetScreenSize({1280, 720});
        ModalWindowsBuilder::BuildAll(*engine);
        inv = InventoryBuilder::Build(*engine, {});
        engine->Step();
        ASSERT_EQ(InventoryUI::instance, inv);
        ship = db->GetShipHangar();
        ASSERT_TRUE(ship);
    }
    std::vector<std::string> Shown(DropArea* a) {
        std::vector<std::string> out;
        for (DragAndDropItem* v : a->GetAllItems())
            out.push_back(v->item()->GetItemInfo().id + "x" + std::to_string(v->item()->GetItemInfo().count));
        return out;
    }
    // The player's storage records that the home area is meant to show. The tests compare their
    // number with the visuals on screen.
    std::vector<ItemInfo> ShownStock() { return db->GetPlayerIsShowItems(true); }

    InventoryUI* inv = nullptr;
    // Passed to OpenInventary as the ship to show. Tests that edit the hangar's module lists fetch
    // it again, so that it is built from the new records.
    Handle<Ship> ship;
};
}  // namespace

// What each mode fills, and what its save writes: the ship's slots, the home storage, the hold.
TEST_F(InventoryScreenTest, FillAndSavePerMode) {
    struct Case {
        Mode mode;
        // The first four flags say what is visible after opening, the last three which records the
        // save replaces. The ship is visible in each mode here, but only Home and Hangar write it
        // back.
        bool shipShown, homeShown, holdShown, trayShown;
        bool writesShip, writesHome, writesHold;
    } cases[] = {
        {Mode::Home, true, true, false, false, true, true, false},
        {Mode::Hangar, true, false, false, false, true, false, false},
        {Mode::Reward, true, false, true, true, false, false, true},
        {Mode::Map, true, false, true, false, false, false, true},
        {Mode::Shop, true, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Each mode gets a fresh world, so the screen size, the windows and the inventory have to
        // be set up again, and the old inventory pointer must not be used past this point.
        Restart();
        engine->input->SetScreenSize({1280, 720});
        ModalWindowsBuilder::BuildAll(*engine);
        inv = InventoryBuilder::Build(*engine, {});
        engine->Step();
        run->CreateNewDange("test", 0, {});
        // The hold, the storage and the ship each get a record to start with. An empty list after
        // the save therefore proves that the save wrote it.
        run->dangeInfo.holdSlots = {Rec("wpn_laser")};
        players->player->items.push_back(Rec("wpn_laser"));
        HangarShip().activeModules = {Rec("std_gun")};
        // Fetched after the line above, so that the live ship carries the gun just recorded.
        ship = db->GetShipHangar();
        std::vector<ItemRef> tray{Live(gun, 1)};
        inv->OpenInventary(c.mode, ship.Get(), &tray, nullptr);
        EXPECT_EQ(Shown(inv->activeArea.Get()), std::vector<std::string>{"std_gunx1"});
        EXPECT_EQ(inv->homeArea->ui->activeSelf(), c.homeShown);
        EXPECT_EQ(inv->holdArea->ui->activeSelf(), c.holdShown);
        EXPECT_EQ(inv->rewardUI->ui->activeSelf(), c.trayShown);
        // Exactly one of the two buttons is visible: Reward has its own, the other modes have the
        // back button.
        EXPECT_EQ(inv->buttonContinuos->gameObject()->activeSelf(), c.mode == Mode::Reward);
        EXPECT_EQ(inv->buttonBack->gameObject()->activeSelf(), c.mode != Mode::Reward);
        if (c.holdShown) {
            EXPECT_EQ(Shown(inv->holdArea.Get()), std::vector<std::string>{"wpn_laserx1"});
            // Hold cells past the ship's hold size carry a padlock; the open ones do not.
            for (const Handle<DropCell>& cell : inv->holdArea->cells)
                EXPECT_EQ(cell->lockMark->activeSelf(), cell->isLockCell);
            // Without at least one closed cell, the loop above would never see a padlock that has
            // to be shown.
            EXPECT_TRUE(std::any_of(inv->holdArea->cells.begin(), inv->holdArea->cells.end(),
                                    [](const Handle<DropCell>& cell) { return cell->isLockCell; }));
        }
        if (c.homeShown) {
            EXPECT_EQ(Shown(inv->homeArea.Get()).size(), ShownStock().size());
        }
        // Every area loses its items on screen; the save then writes empty lists where it writes.
        const size_t stock = ShownStock().size();
        // Only the visuals go; the records stay until the save. An area that this mode does not
        // write must leave its records alone, although it is now empty on screen.
        for (DropArea* a : {inv->activeArea.Get(), inv->homeArea.Get(), inv->holdArea.Get()}) a->ClearCells();
        inv->SaveInventary();
        EXPECT_EQ(HangarShip().activeModules.empty(), c.writesShip);
        EXPECT_EQ(ShownStock().empty(), c.writesHome) << "a storage never built is never written";
        if (!c.writesHome) {
            // In the other modes the storage keeps its full length, not just some of its records.
            EXPECT_EQ(ShownStock().size(), stock);
        }
        EXPECT_EQ(run->dangeInfo.holdSlots.empty(), c.writesHold);
    }
}

TEST_F(InventoryScreenTest, HomeStorageShowsOverflowCellsAndGrowsAndRecordsItCannotPlaceAreKept) {
    players->player->countCellsHome = 3;
    players->player->items = {Rec("std_gun"),   Rec("std_gun"), Rec("wpn_laser"),
                              Rec("wpn_laser"), Rec("std_gun"), Rec("cur_common", 40)};
    // Three modules on a ship of two active slots: the third stays out of sight and is kept.
    HangarShip().activeModules = {Rec("std_gun", 1, 2), Rec("std_gun", 1, 3), Rec("wpn_laser", 1, 4)};
    ship = db->GetShipHangar();
    // Set on the live ship after it was fetched and before the screen opens, because the opening
    // decides which slots are usable. The three records stay as they are.
    ship->countActiveSlots = 2;
    inv->OpenInventary(Mode::Home, ship.Get(), nullptr, nullptr);
    const size_t shown = ShownStock().size();
    ASSERT_GT(shown, 3u);
    int normal = 0, overflow = 0;
    // If six records were shown, there would be 3 normal cells and 6 - 3 + 1 = 4 overflow cells:
    // three for the surplus and one left empty.
    for (const auto& c : inv->homeArea->cells) (c->isBadCell ? overflow : normal)++;
    EXPECT_EQ(normal, 3);
    EXPECT_EQ(overflow, static_cast<int>(shown) - 3 + 1) << "the surplus, then one more empty cell to grow into";
    EXPECT_EQ(inv->homeArea->GetAllItems().size(), shown);
    EXPECT_FALSE(inv->activeArea->cells[2]->icon->enabled()) << "a slot the ship does not have is invisible";
    inv->SaveInventary();
    ASSERT_EQ(HangarShip().activeModules.size(), 3u);
    // The levels 2, 3 and 4 mark the records. Finding level 4 in third place shows that the module
    // without a slot was added back behind the two visible ones.
    EXPECT_EQ(HangarShip().activeModules[2].level, 4);
}

// The flag of AddItems tells a gain (true) from a payment (false). In Home the storage on screen
// follows both; in Map and Reward it must not change, because these modes do not show it.
TEST_F(InventoryScreenTest, MirroringRewardsAndPaymentsOnlyInHomeModes) {
    players->player->items.push_back(Rec("cur_common", 100));
    for (Mode mode : {Mode::Map, Mode::Reward, Mode::Home}) {
        SCOPED_TRACE(static_cast<int>(mode));
        inv->OpenInventary(mode, ship.Get(), nullptr, nullptr);
        const auto before = Shown(inv->homeArea.Get());
        inv->AddItems({Live(common, 30), Live(laser, 1)}, true);
        inv->AddItems({Live(common, 50), Live(donat, 5)}, false);
        if (mode != Mode::Home) {
            EXPECT_EQ(Shown(inv->homeArea.Get()), before);
            continue;
        }
        std::vector<std::string> after = Shown(inv->homeArea.Get());
        // The stack of 100 gains 30 and pays 50, which leaves 80 in a single visual.
        EXPECT_NE(std::find(after.begin(), after.end(), "cur_commonx80"), after.end());
        EXPECT_NE(std::find(after.begin(), after.end(), "wpn_laserx1"), after.end()) << "a new visual for a module";
        EXPECT_EQ(std::find(after.begin(), after.end(), "cur_donatx5"), after.end()) << "a payment without a stack";
    }
}

TEST_F(InventoryScreenTest, ClosingTheRewardInventoryWithLootInTheTrayAlwaysAsksFirst) {
    run->CreateNewDange("test", 0, {});
    // Every hold cell closed: the tray's loot would be lost without a word; the player is asked.
    ship->countHoldSlots = 0;
    // Counts the calls of the close callback, so that the test notices a missing call as well as a
    // doubled one.
    int closed = 0;
    std::vector<ItemRef> tray{Live(laser, 1)};
    inv->OpenInventary(Mode::Reward, ship.Get(), &tray, [&] { ++closed; });
    inv->buttonContinuos->Press();
    WindowMessage* m = WindowMessage::instance;
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->ui->activeSelf());
    // The button has only opened the question. The inventory stays open and the caller hears
    // nothing until the player agrees.
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(inv->IsOpen());
    m->OkMessage();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(inv->IsOpen());
    // With the tray emptied into the hold it closes at once.
    ship->countHoldSlots = 6;
    // The same tray is shown a second time. This works because the screen uses copies and leaves
    // the caller's item alone.
    inv->OpenInventary(Mode::Reward, ship.Get(), &tray, [&] { ++closed; });
    // Moves the loot into the hold, which now has six open cells. With the tray empty there is
    // nothing left to ask about.
    inv->GetAllReward();
    inv->buttonContinuos->Press();
    EXPECT_EQ(closed, 2);
    // There is no call to SaveInventary in this test, so closing must have written the hold. One
    // laser also means that the first round left none behind.
    EXPECT_EQ(Ids(run->dangeInfo.holdSlots), std::vector<std::string>{"wpn_laserx1"});
    EXPECT_TRUE(tray[0]) << "the tray showed a copy; the caller's item is untouched";
}

// A ship with more slots than the screen's rows were built with (4 active, 6 passive) gets cells
// for the extras: every fitted module is shown and saved, the cells shrink to stay inside their
// panel, and a smaller ship shows the screen's own rows again.
TEST_F(InventoryScreenTest, ShipsWithMoreSlotsThanTheRowsGetCellsForTheExtras) {
    // The module is registered under the id that the records below use, and the database is
    // initialised again so that it can be found when the ship is built.
    auto* plate = engine->CreateTemplate("pas_plate")->AddComponent<PassiveModule>();
    plate->GetItemInfo().id = "pas_plate";
    db->modules.push_back(plate);
    db->Init();
    // The scales as built, read before a larger ship is shown. The later rounds compare with them.
    const float activeScale = inv->activeArea->containerCells->transform()->GetLocalScale().x;
    const float passiveScale = inv->passiveArea->containerCells->transform()->GetLocalScale().x;
    ASSERT_EQ(inv->activeArea->cells.size(), 4u);
    ASSERT_EQ(inv->passiveArea->cells.size(), 6u);

    struct Case {
        // Two ships exceed the rows and the last one stays below them. It comes after the large
        // ones on purpose, as it shows that added cells and a reduced scale do not stay behind.
        int active, passive;
    } cases[] = {{6, 8}, {9, 13}, {2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.active) + " active, " + std::to_string(c.passive) + " passive");
        HangarShip().activeModules.assign(static_cast<size_t>(c.active), Rec("std_gun"));
        HangarShip().passiveModules.assign(static_cast<size_t>(c.passive), Rec("pas_plate"));
        ship = db->GetShipHangar();
        ship->countActiveSlots = c.active;
        ship->countPassiveSlots = c.passive;
        inv->OpenInventary(Mode::Home, ship.Get(), nullptr, nullptr);
        EXPECT_EQ(Shown(inv->activeArea.Get()).size(), static_cast<size_t>(c.active));
        EXPECT_EQ(Shown(inv->passiveArea.Get()).size(), static_cast<size_t>(c.passive));
        // Screen rectangles are only right once the layout has been worked out for the new cells
        // and scale.
        Canvas::UpdateLayouts(*engine);
        for (DropArea* a : {inv->activeArea.Get(), inv->passiveArea.Get()}) {
            const UiRect panel = a->area->rectTransform()->ScreenRect();
            int shown = 0;
            for (const auto& cell : a->cells) {
                // Cells without a slot on this ship are inactive, and their rectangles would say
                // nothing about what the player sees.
                if (!cell->gameObject()->activeSelf()) continue;
                ++shown;
                const UiRect r = cell->gameObject()->GetComponent<RectTransform>()->ScreenRect();
                // All four edges are compared, with half a pixel allowed for rounding.
                EXPECT_TRUE(r.x >= panel.x - 0.5f && r.y >= panel.y - 0.5f &&
                            r.x + r.width <= panel.x + panel.width + 0.5f &&
                            r.y + r.height <= panel.y + panel.height + 0.5f)
                    << cell->gameObject()->name << " leaves its panel";
            }
            // The row holds the ship's own slots only: a smaller ship's closed cells leave it too.
            EXPECT_EQ(shown, a == inv->activeArea.Get() ? c.active : c.passive);
        }
        // The active row has four cells as built, so 6 and 9 slots must shrink it, while 2 slots
        // must bring back the original scale. The passive row does the same above six.
        const bool grown = c.active > 4;
        EXPECT_EQ(inv->activeArea->containerCells->transform()->GetLocalScale().x < activeScale, grown);
        EXPECT_EQ(inv->passiveArea->containerCells->transform()->GetLocalScale().x<passiveScale, c.passive> 6);
        inv->SaveInventary();
        // The saved lists have to be as long as before: modules in added cells are written like
        // the others.
        EXPECT_EQ(HangarShip().activeModules.size(), static_cast<size_t>(c.active));
        EXPECT_EQ(HangarShip().passiveModules.size(), static_cast<size_t>(c.passive));
    }
}

TEST_F(InventoryScreenTest, AShipWithFewerSlotsThanTheRowShowsItsOpenCellsInTheMiddleOfThePanel) {
    struct Case {
        // The last pair fills both rows completely, so a full row is held to the same centre as a
        // partly used one.
        int active, passive;
    } cases[] = {{2, 3}, {1, 5}, {4, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.active) + " active, " + std::to_string(c.passive) + " passive");
        ship = db->GetShipHangar();
        ship->countActiveSlots = c.active;
        ship->countPassiveSlots = c.passive;
        inv->OpenInventary(Mode::Home, ship.Get(), nullptr, nullptr);
        // The cells' positions are read from the layout, so it has to be brought up to date after
        // each opening.
        Canvas::UpdateLayouts(*engine);
        for (auto [a, open] :
             {std::pair{inv->activeArea.Get(), c.active}, std::pair{inv->passiveArea.Get(), c.passive}}) {
            const UiRect panel = a->area->rectTransform()->ScreenRect();
            const UiRect first = a->cells.front()->gameObject()->GetComponent<RectTransform>()->ScreenRect();
            // The open cells come first in the list, so the last one has index open - 1. With two
            // slots these are cells 0 and 1, and the closed cells behind them are left out of the
            // measurement.
            const UiRect last =
                a->cells[static_cast<size_t>(open - 1)]->gameObject()->GetComponent<RectTransform>()->ScreenRect();
            // Halfway between the left edge of the first open cell and the right edge of the last.
            // This is the centre of the group, as the open cells stand in one row here.
            const float middle = (first.x + last.x + last.width) / 2;
            EXPECT_NEAR(middle, panel.x + panel.width / 2, 1.0f) << a->gameObject()->name;
        }
    }
}

TEST(InventorySlotGrid, MoreCellsShrinkInUpToThreeRowsWhicheverKeepsThemLargest) {
    // The inputs are the number of cells wanted, the columns of the row as built, and its scale.
    // The expected grid is given as columns, rows, scale.
    struct Case {
        int cells, columns;
        float scale;
        InventoryUI::SlotGrid want;
    } cases[] = {
        {4, 4, 0.72f, {4, 1, 0.72f}},   // the row as built
        {2, 4, 0.72f, {4, 1, 0.72f}},   // fewer slots: the closed cells keep their places
        {6, 4, 0.72f, {6, 1, 0.48f}},   // one longer row
        {8, 4, 0.72f, {8, 1, 0.36f}},   // one row or two: the same size, the first kept
        {12, 4, 0.72f, {6, 2, 0.36f}},  // two rows beat one of twelve
        {8, 6, 0.5f, {8, 1, 0.375f}},   // the passive row
        {30, 6, 0.5f, {15, 2, 0.2f}},   // three rows would be as short as one row is tall
    };
    for (const Case& c : cases) {
        // The width of the built row is shared among the columns and its height among the rows,
        // and the smaller result counts. For 12 cells at 4 columns and 0.72 the width is 2.88: one
        // row gives 2.88 / 12 = 0.24, two rows give the smaller of 2.88 / 6 = 0.48 and 0.72 / 2 =
        // 0.36, three rows give 0.24. Two rows win with 0.36.
        const InventoryUI::SlotGrid g = InventoryUI::FitSlotGrid(c.cells, c.columns, c.scale);
        EXPECT_EQ(g.columns, c.want.columns) << c.cells;
        EXPECT_EQ(g.rows, c.want.rows) << c.cells;
        // The scale comes from divisions, so it is compared with a small tolerance, while columns
        // and rows must match exactly.
        EXPECT_NEAR(g.scale, c.want.scale, 1e-4f) << c.cells;
    }
}
