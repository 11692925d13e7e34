/*
 * Checks how an inventory area takes, moves, swaps, merges and refuses items. The fixture builds
 * two areas from the same cell and item templates, and the tests then fill them, either cell by
 * cell with MakeVisual or as a list with InitArealItems. A visual links a cell to a live item, and
 * most results are read back through Cells, which turns an area into one string per cell. Removed
 * visuals are destroyed as the frame runs, so some tests step the engine before they go on and one
 * looks at the state in between on purpose.
 */
#include <gtest/gtest.h>

#include "dungeon/RunWorld.h"
#include "home_ui/DragAndDropItem.h"
#include "home_ui/DropArea.h"
#include "home_ui/DropCell.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scenes/InventoryBuilder.h"

namespace {
using Kind = Module::TypeModules;
using TC = DropCell::TypeCloseCell;

// One area of five cells: two active slots, two of any kind, one passive slot; a second area
// beside it. Items: guns (active), scrap credit stacks (cargo), a box.
class InventoryGridTest : public RunWorld {
protected:
    // The two templates come first because MakeArea hands them to the builder.
    void SetUp() override {
        RunWorld::SetUp();
        engine->input->SetScreenSize({1280, 720});
        RectTransform* canvas = RectTransform::Create(*engine, "Canvas", static_cast<Transform*>(nullptr));
        canvas->gameObject()->AddComponent<Canvas>();
        cellTpl = InventoryBuilder::CellTemplate(*engine);
        itemTpl = InventoryBuilder::ItemTemplate(*engine);
        area = MakeArea(canvas, "A", {Kind::Active, Kind::Active, Kind::Any, Kind::Any, Kind::Passive});
        other = MakeArea(canvas, "B", {Kind::Any, Kind::Any});
    }

    // The list of kinds sets both the number of cells and what each accepts, so its positions are
    // the cell indices used in the tests. The kinds are written after the build, over whatever the
    // builder chose.
    DropArea* MakeArea(RectTransform* parent, const std::string& name, const std::vector<Kind>& kinds) {
        InventoryBuilder::AreaLook look;
        look.name = name;
        look.cells = static_cast<int>(kinds.size());
        DropArea* a = InventoryBuilder::BuildArea(*engine, parent, look, "", cellTpl, itemTpl);
        for (size_t i = 0; i < kinds.size(); ++i) a->cells[i]->typeCell = kinds[i];
        return a;
    }

    ItemRef Gun(int level = 1) {
        ItemRef r = Live(gun, 1);
        // The level tells two guns apart on screen: a second gun of level 2 reads "std_gun@2".
        r->GetItemInfo().level = level;
        return r;
    }
    ItemRef Passive() {
        ItemRef r = Live(laser, 1);
        // Only the kind changes. The item keeps the laser's id, so the expected lists show a
        // passive module as "wpn_laser".
        r->SetTypeModule(Kind::Passive);
        return r;
    }
    ItemRef Credits(int n) { return Live(common, n); }

    // What each cell of `a` holds: "-" for nothing, else the id (and count of a stack).
    static std::vector<std::string> Cells(const DropArea& a) {
        std::vector<std::string> out;
        for (const auto& c : a.cells) {
            DragAndDropItem* v = c->currentItem.Get();
            if (!v || !v->item()) {
                out.push_back("-");
                continue;
            }
            const ItemInfo& i = v->item()->GetItemInfo();
            // Only stacks show a count and only levels above 1 are written: twelve credits read
            // "cur_commonx12", a first-level gun plain "std_gun".
            out.push_back(i.id + (v->item()->IsStack() ? "x" + std::to_string(i.count) : "") +
                          (i.level > 1 ? "@" + std::to_string(i.level) : ""));
        }
        return out;
    }

    DropCell* cellTpl = nullptr;
    DragAndDropItem* itemTpl = nullptr;
    DropArea* area = nullptr;
    DropArea* other = nullptr;
};
}  // namespace

// The drop rules, one case per row: the area is filled, one cell may be closed or battle-locked,
// the visual in cell `from` is dropped on cell `onto`, and the cells read as `after`.
TEST_F(InventoryGridTest, DropRules) {
    struct Case {
        const char* what;
        std::vector<int> fill;  // per cell: 0 empty, 1 gun, 2 gun@2, 3 credits x5, 4 credits x7, 5 passive
        int from, onto;
        // -1 means that no cell is closed or battle-locked.
        int closed = -1, battleLocked = -1;
        std::vector<std::string> after;
    };
    // A swap needs both cells to accept their new item. In the refused row the passive module
    // could go into cell 2, which takes any kind, but the gun there cannot go into passive cell 4,
    // so both stay. When the target does not take the item, a stack of the same id is looked for
    // before a free cell: five credits dropped on active cell 0 join the seven in cell 3 and make
    // 12.
    const Case cases[] = {
        {"empty cell of the item's kind: moves", {1, 0, 0, 0, 0}, 0, 1, -1, -1, {"-", "std_gun", "-", "-", "-"}},
        {"empty cell of any kind: moves", {1, 0, 0, 0, 0}, 0, 3, -1, -1, {"-", "-", "-", "std_gun", "-"}},
        {"own cell: stays", {1, 0, 0, 0, 0}, 0, 0, -1, -1, {"std_gun", "-", "-", "-", "-"}},
        {"same stack: counts add up, the dragged one goes",
         {0, 0, 3, 4, 0},
         2,
         3,
         -1,
         -1,
         {"-", "-", "-", "cur_commonx12", "-"}},
        {"full cell of a matching kind: swap", {1, 2, 0, 0, 0}, 0, 1, -1, -1, {"std_gun@2", "std_gun", "-", "-", "-"}},
        {"swap refused when the dragged item's cell cannot take the other",
         {0, 0, 1, 0, 5},
         4,
         2,
         -1,
         -1,
         {"-", "-", "std_gun", "-", "wpn_laser"}},
        {"swap from an any cell into a passive slot", {0, 0, 5, 0, 0}, 2, 4, -1, -1, {"-", "-", "-", "-", "wpn_laser"}},
        {"cell of another kind: first fitting free cell of the area",
         {0, 0, 1, 0, 0},
         2,
         4,
         -1,
         -1,
         {"std_gun", "-", "-", "-", "-"}},
        {"a stack dropped on a cell of another kind joins its stack",
         {0, 0, 3, 4, 0},
         2,
         0,
         -1,
         -1,
         {"-", "-", "-", "cur_commonx12", "-"}},
        {"closed cell: first fitting free cell", {0, 0, 0, 1, 0}, 3, 2, 2, -1, {"std_gun", "-", "-", "-", "-"}},
        {"battle-locked cell: first fitting free cell", {0, 0, 0, 1, 0}, 3, 2, -1, 2, {"std_gun", "-", "-", "-", "-"}},
        {"no fitting free cell: nothing moves",
         {1, 1, 3, 4, 5},
         0,
         4,
         -1,
         -1,
         {"std_gun", "std_gun", "cur_commonx5", "cur_commonx7", "wpn_laser"}},
        {"out of a battle-locked cell: never moves", {1, 0, 0, 0, 0}, 0, 1, -1, 0, {"std_gun", "-", "-", "-", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empty cells get a null entry, so that an item's position in this list is also its cell
        // index.
        std::vector<ItemRef> items;
        for (int k : c.fill) {
            switch (k) {
                case 1:
                    items.push_back(Gun());
                    break;
                case 2:
                    items.push_back(Gun(2));
                    break;
                case 3:
                    items.push_back(Credits(5));
                    break;
                case 4:
                    items.push_back(Credits(7));
                    break;
                case 5:
                    items.push_back(Passive());
                    break;
                default:
                    items.push_back(nullptr);
                    break;
            }
        }
        // Placed one by one so that empty entries leave their cells empty.
        area->ClearCells();
        for (size_t i = 0; i < items.size(); ++i) {
            // The flag is written for each filled position, and with -1 no index matches.
            area->cells[i]->isBattleLockCell = static_cast<int>(i) == c.battleLocked;
            if (items[i]) area->MakeVisual(*area->cells[i], items[i]);
        }
        if (c.closed >= 0) area->cells[c.closed]->SetLock(TC::Lock);
        // The visual is taken before the drop, because afterwards its cell may hold another one or
        // nothing.
        DragAndDropItem* v = area->cells[c.from]->currentItem.Get();
        ASSERT_TRUE(v);
        // As the event system delivers it: the drop, then the end of the drag.
        PointerEventData e;
        e.pointerDrag = v->gameObject();
        // The row begins at the drop, with no start of a drag before it, so this flag is reset by
        // hand.
        v->isDrop = false;
        area->cells[c.onto]->OnDrop(e);
        // A stack that merged into another is already queued for destruction and gets no end of
        // drag. It can still be asked here because it lives until the frame is over.
        if (!v->gameObject()->IsDestroyQueued()) v->OnEndDrag(e);
        EXPECT_EQ(Cells(*area), c.after);
        for (auto& cell : area->cells) cell->isBattleLockCell = false;
        // Lets queued visuals go before the next row fills the same area.
        engine->Step();
    }
}

TEST_F(InventoryGridTest, FillingTakesTheFirstFreeCellOnlyAndClosesCellsBeyondTheOpenCount) {
    // The passive module meets an active slot first and stays out, though a later cell takes it.
    std::vector<ItemRef> left = area->InitArealItems({Gun(), Passive(), Gun(2), Credits(3)}, TC::Lock, 3);
    // The first gun takes cell 0. The passive module is offered cell 1, an active slot, and is
    // refused without a look further on. The level 2 gun then takes cell 1 and the credits take
    // cell 2.
    EXPECT_EQ(Cells(*area), (std::vector<std::string>{"std_gun", "std_gun@2", "cur_commonx3", "-", "-"}));
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->TypeModule(), Kind::Passive) << "handed back, so that its record is kept";
    // With an open count of 3, cells 0 to 2 are open and cells 3 and 4 are closed.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(area->cells[i]->isLockCell, i >= 3) << i;
    // More items than open cells: the extra ones sit in cells that are then closed.
    other->InitArealItems({Gun(), Gun(2)}, TC::Lock, 1);
    EXPECT_EQ(Cells(*other), (std::vector<std::string>{"std_gun", "std_gun@2"}));
    // Items are placed before cells are closed, so the second gun keeps its cell although only one
    // is open. The cell shows the lock picture in place of the gun's icon.
    EXPECT_TRUE(other->cells[1]->isLockCell);
    EXPECT_EQ(other->cells[1]->icon->sprite, other->cells[1]->lockSprite);
}

TEST_F(InventoryGridTest, FillingPutsItemsBackInTheirOwnCellsAndTheRestInTheFirstFreeOnes) {
    struct Case {
        const char* what;
        // The wanted cell for each item, by position in the item list. An empty list means that no
        // places are known.
        std::vector<int> places;
        std::vector<std::string> cells;
        size_t left;
    };
    // In the third row the first gun gets cell 3, the second finds it taken and goes to cell 0.
    // The credits ask for cell 9, which does not exist, and are offered cell 1; that active slot
    // refuses them, so one item is handed back. In the last row a gun cannot enter cell 4, so the
    // two guns take cells 0 and 1, and the credits with -1 take cell 2.
    const Case cases[] = {
        {"each in its own cell, whatever the order", {3, 0, 2}, {"std_gun@2", "-", "cur_commonx3", "std_gun", "-"}, 0},
        {"no cells kept (an older save): in order", {}, {"std_gun", "std_gun@2", "cur_commonx3", "-", "-"}, 0},
        {"a cell taken or out of range: the first free one, which may refuse it",
         {3, 3, 9},
         {"std_gun@2", "-", "-", "std_gun", "-"},
         1},
        {"a cell that does not take the kind: the first free one",
         {4, 4, -1},
         {"std_gun", "std_gun@2", "cur_commonx3", "-", "-"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same area is filled again for each row, so the expected cells also show that a new
        // fill replaces the old contents.
        std::vector<ItemRef> left = area->InitArealItems({Gun(), Gun(2), Credits(3)}, TC::Lock, 4, c.places);
        EXPECT_EQ(Cells(*area), c.cells);
        EXPECT_EQ(left.size(), c.left);
    }
}

TEST_F(InventoryGridTest, ExistEmptyCellLooksAtTheFirstFreeCellOnly) {
    area->InitArealItems({}, TC::Empty, -1);
    EXPECT_TRUE(area->ExistEmptyCell(Kind::Active));
    EXPECT_FALSE(area->ExistEmptyCell(Kind::Passive)) << "an active slot is first, though the last cell fits";
    // A battle-locked cell does not count as free and neither does a filled one. With cells 0 and
    // 1 out of the way the first free cell is cell 2, which accepts a passive module.
    area->cells[0]->isBattleLockCell = true;
    area->MakeVisual(*area->cells[1], Gun());
    EXPECT_TRUE(area->ExistEmptyCell(Kind::Passive)) << "the first free cell now takes any kind";
}

TEST_F(InventoryGridTest, AGrowingAreaAddsOneOverflowCellWhenFull) {
    other->isScale = true;
    other->InitArealItems({Gun()}, TC::Empty, -1);
    // One item in two cells leaves a free one, so nothing is added yet.
    EXPECT_EQ(other->cells.size(), 2u);
    DragAndDropItem* v = other->AddItem(Gun(2));
    ASSERT_TRUE(v);
    ASSERT_EQ(other->cells.size(), 3u) << "full after the placement: one more cell";
    // The extra cell is marked as overflow and shows its own background, which sets it apart from
    // the regular cells.
    EXPECT_TRUE(other->cells[2]->isBadCell);
    EXPECT_TRUE(other->cells[2]->badBack->gameObject()->activeSelf());
    // A list longer than the area still finds cells in a growing area.
    other->InitArealItems({Gun(), Gun(), Gun(), Gun(), Gun()}, TC::Empty, -1);
    EXPECT_EQ(other->GetAllItems().size(), 5u);
    // Five items need five cells, and since those are then full, one more is added: six.
    EXPECT_EQ(other->cells.size(), 6u);
}

TEST_F(InventoryGridTest, AMergeIsCountedOnceByASaveInTheSameFrameAndCountsSaturate) {
    // Merging these two would give five more than the largest count allowed, so the sum has to
    // stop at the limit.
    other->InitArealItems({Credits(5), Credits(SaveLimits::kMaxCount)}, TC::Empty, -1);
    DragAndDropItem* first = other->cells[0]->currentItem.Get();
    ASSERT_TRUE(first && other->cells[1]->currentItem);
    ASSERT_TRUE(other->CheakStaks(*first));
    // The dragged stack waits for the end of the frame to be destroyed; it is out of its cell now.
    const auto now = other->GetAllItems();
    // No step has run since the merge, so both visuals still exist. Only one may be listed, or a
    // save made now would write the dragged stack as well as the sum.
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0]->item()->GetItemInfo().count, SaveLimits::kMaxCount);
    EXPECT_FALSE(first->dropCell);
}

TEST_F(InventoryGridTest, AVisualOwnsItsLiveItemAndClearingTheCellDiscardsIt) {
    // This reference does not keep the item alive; the test can therefore watch it turn null.
    ItemRef g = Gun();
    other->InitArealItems({g}, TC::Empty, -1);
    ASSERT_TRUE(g);
    other->cells[0]->Clear();
    // The cell is empty at once, while the item itself goes only with the following step.
    EXPECT_FALSE(other->cells[0]->currentItem);
    engine->Step();
    EXPECT_FALSE(g) << "the live item goes with its visual";
}
