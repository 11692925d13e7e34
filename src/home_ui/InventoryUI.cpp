/*
 * Turns saved item records into live items sitting in cells, and turns the cells back into
 * records. OpenInventary fills the areas its mode calls for and puts records that found no cell
 * into the kept lists; SaveInventary appends those lists to what the cells hold, so an item
 * without a cell still reaches the ItemDatabase. The mode of the last opening decides what a save
 * writes, so an opening has to come first. CloseInventory saves before it hides the screen,
 * empties the tray and runs the opener's action, and Changed tells listeners once the areas have
 * settled.
 */
#include "home_ui/InventoryUI.h"

#include <algorithm>

#include "core/LocalizationManager.h"
#include "home_ui/DragAndDropItem.h"
#include "items/CheckedMath.h"
#include "items/ItemDatabase.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace {
using TC = DropCell::TypeCloseCell;
using Kind = Module::TypeModules;

void Show(const Handle<GameObject>& go, bool on) {
    if (GameObject* g = go.Get()) g->SetActive(on);
}
void Show(const Handle<Button>& b, bool on) {
    if (Button* button = b.Get()) button->gameObject()->SetActive(on);
}
}  // namespace

void InventoryUI::Awake() {
    instance = this;
}

// The check matters when another screen's Awake has already taken over the pointer: destroying
// this one must not clear the other's entry.
void InventoryUI::OnDestroy() {
    if (instance == this) instance = nullptr;
}

ItemDatabase* InventoryUI::Db() const {
    return itemDatabase ? itemDatabase.Get() : ItemDatabase::Current(engine());
}

int InventoryUI::ActiveSlots(const Ship& ship) {
    return ship.cellModules.empty() ? ship.countActiveSlots : static_cast<int>(ship.cellModules.size());
}

// Tries one, two and three rows and keeps the largest scale that fits both width and height. For
// 20 cells in a row built for 8 at scale 1, one row gives 8/20 = 0.4, two rows of 10 give min(0.8,
// 0.5) = 0.5 and three rows of 7 give 0.33, so the answer is 10 columns, 2 rows, 0.5. Cells that
// fit the built columns keep the built scale.
InventoryUI::SlotGrid InventoryUI::FitSlotGrid(int cells, int columns, float scale) {
    SlotGrid best{std::max(columns, 1), 1, scale};
    if (cells <= columns || columns <= 0) return best;
    best.scale = 0;
    for (int rows = 1; rows <= 3; ++rows) {
        // Rounds up, so the last row may be short: 20 cells in three rows are 7 across.
        const int across = (cells + rows - 1) / rows;
        // As wide as the row was, and as tall as its one row was.
        const float s = std::min(scale * static_cast<float>(columns) / static_cast<float>(across),
                                 scale / static_cast<float>(rows));
        // The small margin lets a tie go to fewer rows: 16 cells in 8 columns score 0.5 both as
        // one row and as two, and the single row stays.
        if (s > best.scale + 1e-6f) best = {across, rows, s};
    }
    return best;
}

void InventoryUI::FitSlotCells(DropArea* area, int open) {
    if (!area) return;
    GridLayoutGroup* grid =
        area->containerCells ? area->containerCells->gameObject()->GetComponent<GridLayoutGroup>() : nullptr;
    // The built size is recorded on the first call only. The code below changes the cell count,
    // columns and scale, so measuring again on a later opening would shrink an already shrunken
    // row.
    auto [it, first] = slotRows_.try_emplace(area);
    SlotRow& row = it->second;
    if (first) {
        row.cells = area->cells.size();
        row.columns = grid ? grid->constraintCount : static_cast<int>(row.cells);
        row.scale = area->containerCells ? area->containerCells->transform()->GetLocalScale().x : 1;
    }
    // Never less than the row was built with: on a row of 6 that once grew to 10, a ship with 4
    // slots is fitted as 6 again and returns to the built scale.
    const size_t want = std::max(row.cells, static_cast<size_t>(std::max(open, 0)));
    if (area->cells.size() < want && !area->cells.empty() && area->cells[0]) {
        // The first cell is the pattern for the new ones, so a row without cells cannot grow. The
        // reference is to the cell object, not to its entry in the list, which AddCells extends.
        const DropCell& model = *area->cells[0];
        const size_t from = area->cells.size();
        area->AddCells(static_cast<int>(want - from), model.typeCell, false);
        for (size_t i = from; i < area->cells.size(); ++i)
            if (DropCell* c = area->cells[i].Get()) {
                c->isCellShip = model.isCellShip;
                c->isBattleLockCell = model.isBattleLockCell;
            }
    }
    // Only the ship's own slots take part in the row: the closed cells (drawn invisible) and those
    // grown for a bigger ship leave it, so the grid centres the open ones in the panel.
    const size_t open_cells = static_cast<size_t>(std::max(open, 0));
    // Runs over all cells in both directions: it also switches back on those an earlier, smaller
    // ship had hidden.
    for (size_t i = 0; i < area->cells.size(); ++i)
        if (DropCell* c = area->cells[i].Get()) c->gameObject()->SetActive(i < open_cells);
    if (!grid || !area->containerCells) return;
    const SlotGrid fit = FitSlotGrid(static_cast<int>(want), row.columns, row.scale);
    grid->constraintCount = fit.columns;
    Transform* cells = area->containerCells->transform();
    cells->SetLocalScale(glm::vec3(fit.scale, fit.scale, 1));
    // The size is in unscaled units, since the scale set above shrinks it on screen: 10 columns of
    // 90 with a spacing of 10 make 1000, shown 500 wide at scale 0.5.
    area->containerCells->sizeDelta = {static_cast<float>(fit.columns) * (grid->cellSize.x + grid->spacing.x),
                                       static_cast<float>(fit.rows) * (grid->cellSize.y + grid->spacing.y)};
}

bool InventoryUI::IsOpen() const {
    return ui && ui->activeSelf();
}

std::vector<ItemInfo> InventoryUI::Records(const DropArea* area) {
    std::vector<ItemInfo> out;
    if (!area) return out;
    for (DragAndDropItem* v : area->GetAllItems())
        if (IItem* it = v->item()) out.push_back(it->GetItemInfo());
    return out;
}

// Skips cells whose visual has no item, just as Records does; otherwise the indices would slip
// against the records they are saved with.
std::vector<int> InventoryUI::CellsOf(const DropArea* area) {
    std::vector<int> out;
    if (!area) return out;
    for (size_t i = 0; i < area->cells.size(); ++i)
        if (const DropCell* c = area->cells[i].Get())
            if (const DragAndDropItem* v = c->currentItem.Get(); v && v->item()) out.push_back(static_cast<int>(i));
    return out;
}

std::vector<ItemInfo> InventoryUI::Records(const std::vector<ItemRef>& items) {
    std::vector<ItemInfo> out;
    for (const ItemRef& it : items)
        if (it) out.push_back(it->GetItemInfo());
    return out;
}

void InventoryUI::OpenInventary(TypeInventary type, Ship* ship, const std::vector<ItemRef>* items,
                                std::function<void()> newAction) {
    typeInventary = type;
    action = std::move(newAction);
    currentShip = ship;
    ItemDatabase* db = Db();
    if (Image* icon = shipIcon.Get()) {
        const bool has = ship && !ship->shipIcon.empty();
        if (has) icon->SetSprite(Sprite(ship->shipIcon));
        icon->SetEnabled(has);
    }

    // Live copies die with their visuals; what a slot or the hold cannot show is kept as records.
    auto fill = [&](DropArea* area, const std::vector<ItemInfo>& records, TC close, int open,
                    std::vector<ItemInfo>& kept, const std::vector<int>& places = {}) {
        // Cleared before anything else, so that records left over from the previous ship cannot be
        // saved into this one.
        kept.clear();
        if (!area || !db) return;
        for (const ItemRef& left : area->InitArealItems(db->GetItems(records), close, open, places)) {
            kept.push_back(left->GetItemInfo());
            DiscardLive(left);
        }
    };
    // Without a ship the slot rows keep what they showed, and the hold below is filled with an
    // open count of 0.
    if (ship) {
        FitSlotCells(activeArea.Get(), ActiveSlots(*ship));
        FitSlotCells(passiveArea.Get(), ship->countPassiveSlots);
        fill(activeArea.Get(), ship->shipInfo.activeModules, TC::Invis, ActiveSlots(*ship), keptActive_);
        fill(passiveArea.Get(), ship->shipInfo.passiveModules, TC::Invis, ship->countPassiveSlots, keptPassive_);
    }
    const int holdOpen = ship ? ship->countHoldSlots : 0;
    const bool reward = type == TypeInventary::Reward;
    if (reward || type == TypeInventary::Map) {
        if (reward && items && rewardUI && db) {
            std::vector<ItemRef> copies;
            for (const ItemRef& it : *items)
                if (it) copies.push_back(db->GetNewItem(it->GetItemInfo()));
            // The tray grows, so every reward finds a cell.
            for (const ItemRef& left : rewardUI->InitArealItems(copies, TC::Empty, -1)) DiscardLive(left);
        }
        // The hold comes back as the player left it, each item in its own cell.
        if (db)
            fill(holdArea.Get(), Records(db->GetDangeHoldModels()), TC::Lock, holdOpen, keptHold_,
                 db->GetDangeHoldCells());
        if (rewardUI) rewardUI->OpenAreal();
        if (holdArea) holdArea->OpenAreal();
        if (homeArea) homeArea->CloseAreal();
    }
    if (reward) {
        if (rewardUI) Show(rewardUI->ui, true);
        Show(buttonContinuos, true);
        Show(buttonBack, false);
    } else {
        if (rewardUI) rewardUI->CloseAreal();
        Show(buttonContinuos, false);
        Show(buttonBack, true);
    }
    if (type == TypeInventary::Map && homeArea) homeArea->CloseAreal();
    if (type == TypeInventary::Home && homeArea && db) {
        std::vector<ItemRef> home = db->GetHomeModels();
        // The player's capacity, held to kMaxHomeCells, or 20 while no player is loaded.
        const int capacity = db->playerManager && db->playerManager->player
                                 ? std::min(db->playerManager->player->countCellsHome, kMaxHomeCells)
                                 : 20;
        homeArea->InitCells(capacity, Kind::Any, false);
        // Stock beyond the capacity gets cells too: 23 items with a capacity of 20 add three.
        // Whatever still finds no place goes to keptHome_.
        if (static_cast<int>(home.size()) > capacity)
            homeArea->AddCells(static_cast<int>(home.size()) - capacity, Kind::Any, true);
        keptHome_.clear();
        for (const ItemRef& left : homeArea->InitArealItems(home, TC::Empty, -1)) {
            keptHome_.push_back(left->GetItemInfo());
            DiscardLive(left);
        }
        // Stays set for later openings, so a Hangar opening after a Home one also writes the
        // storage on saving.
        homeBuilt_ = true;
        homeArea->OpenAreal();
        if (holdArea) holdArea->CloseAreal();
    }
    if (type == TypeInventary::Home || type == TypeInventary::Hangar)
        if (holdArea) holdArea->CloseAreal();
    Show(ui, true);
    Changed();
}

// Destroys the scene object behind a copy that no cell took. Objects of the template scene are
// left alone, and so are those already queued for destruction.
void InventoryUI::DiscardLive(const ItemRef& item) {
    IItem* it = item.Get();
    if (!it) return;
    GameObject* go = it->ItemObject();
    if (go && go->scene != &engine().TemplateScene() && !go->IsDestroyQueued()) engine().Destroy(go);
}

void InventoryUI::OpenMapInvantary() {
    ItemDatabase* db = Db();
    Handle<Ship> ship = db ? db->GetShipDange() : Handle<Ship>();
    OpenInventary(TypeInventary::Map, ship.Get(), nullptr, nullptr);
}

// Shop and Empty fall to the default and write nothing. Ship slots are written only while the
// ship's handle is still valid.
void InventoryUI::SaveInventary() {
    ItemDatabase* db = Db();
    if (!db) return;
    // Kept records go behind the shown ones, so the cell indices, which cover shown items only,
    // line up from the start: 3 shown and 2 kept give five records and three indices.
    auto with = [](std::vector<ItemInfo> shown, const std::vector<ItemInfo>& kept) {
        shown.insert(shown.end(), kept.begin(), kept.end());
        return shown;
    };
    switch (typeInventary) {
        case TypeInventary::Map:
        case TypeInventary::Reward:
            // The records the hold could not show have no cell of their own (-1).
            db->SetModulesHoldDange(with(Records(holdArea.Get()), keptHold_), CellsOf(holdArea.Get()));
            break;
        case TypeInventary::Home:
        case TypeInventary::Hangar:
            if (currentShip) {
                const std::string id = currentShip->shipInfo.id;
                db->ShipSetActiveModules(id, with(Records(activeArea.Get()), keptActive_));
                db->ShipSetPassiveModules(id, with(Records(passiveArea.Get()), keptPassive_));
            }
            // A storage never built in this scene shows nothing; writing it would empty the stock.
            if (homeBuilt_) db->SetModule(with(Records(homeArea.Get()), keptHome_));
            break;
        default:
            break;
    }
}

// Changes only what the screen shows; the records follow at the next save. A stackable item with
// the same id has its count changed in place, any other reward becomes a new visual, and a payment
// without a matching stack is passed over.
void InventoryUI::AddItems(const std::vector<ItemRef>& items, bool isReward) {
    if (typeInventary != TypeInventary::Home && typeInventary != TypeInventary::Hangar) return;
    DropArea* home = homeArea.Get();
    ItemDatabase* db = Db();
    if (!home || !db) return;
    for (const ItemRef& x : items) {
        if (!x) continue;
        DragAndDropItem* same = nullptr;
        for (DragAndDropItem* v : home->GetAllItems())
            if (v->item() && v->item()->GetItemInfo().id == x->GetItemInfo().id) {
                same = v;
                break;
            }
        if (same && same->item()->IsStack()) {
            // A reference into the item's own record, which Records reads on saving. A stack of 5
            // that pays 3 is left at 2, and InitInfo then refreshes its visual.
            int& n = same->item()->GetItemInfo().count;
            n = isReward ? CheckedMath::Add(n, x->GetItemInfo().count) : CheckedMath::Sub(n, x->GetItemInfo().count);
            same->InitInfo();
            continue;
        }
        if (!isReward) continue;
        // The storage shows its own copy: the caller's item may be discarded by its window.
        ItemRef copy = db->GetNewItem(x->GetItemInfo());
        if (copy && !home->AddItem(copy)) {
            // No cell took it: it is still the player's, and the next save keeps it.
            if (homeBuilt_ && copy->IsShowUI()) keptHome_.push_back(copy->GetItemInfo());
            DiscardLive(copy);
        }
    }
    Changed();
}

void InventoryUI::CheakRewardAndCloseInventory() {
    bool left = rewardUI && !rewardUI->GetAllItems().empty();
    if (!left) {
        CloseInventory();
        return;
    }
    // Items left in the tray are lost on closing: the player is always asked first.
    Handle<InventoryUI> self(this);
    // The window may be answered after this screen is gone; the handle then tests false and
    // nothing is closed.
    auto close = [self] {
        if (self) self->CloseInventory();
    };
    // Without a message window there is nobody to ask: the tray stays open.
    openMessage(LocalizationManager::GetText("id_message_empty_reard_name"),
                LocalizationManager::GetText("id_message_empty_reard_description"), close);
}

void InventoryUI::CloseInventory() {
    // The hold and what its closing settles in the run (the loot no longer waiting, the goods
    // delivered) are one write of the run: a program killed between them would hand them over again.
    ItemDatabase* db = Db();
    // Only the lifetime of this object counts. It is taken before the save and held until the
    // function returns, so the write spans the action as well.
    std::shared_ptr<void> oneWrite = db && db->runHold.holdSaves ? db->runHold.holdSaves() : nullptr;
    SaveInventary();
    Show(ui, false);
    if (rewardUI) {
        rewardUI->CloseAreal();
        // What stayed in the tray goes with the screen.
        rewardUI->ClearCells();
    }
    Show(buttonContinuos, false);
    Show(buttonBack, true);
    if (action) {
        // Runs a copy, because the action may open the inventory again, and OpenInventary assigns
        // the member while the call is still in progress.
        std::function<void()> run = action;
        run();
    }
}

// Offers each tray item to the hold through SetItem and reports one change for the whole batch.
// The hold's records are written by SaveInventary, not here.
void InventoryUI::GetAllReward() {
    if (!rewardUI || !holdArea) return;
    for (DragAndDropItem* v : rewardUI->GetAllItems()) holdArea->SetItem(*v);
    Changed();
}

void InventoryUI::SetBlockBattleCell() {
    Show(blockBattleCells, true);
}

void InventoryUI::RemoveBlockBattleCell() {
    Show(blockBattleCells, false);
}

void InventoryUI::Changed() {
    if (onChanged) onChanged();
}
