#pragma once
// An ordered list of inventory cells with one panel and a background that takes drops missing
// every cell: the rules for filling it from a list, placing, stacking, searching and growing.
// It changes only what is on screen; the inventory screen reads it back and saves.
#include <functional>
#include <string>
#include <vector>

#include "home_ui/DropCell.h"
#include "items/ItemRef.h"
#include "platform/Component.h"
#include "platform/Hook.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

class DragAndDropItem;

class DropArea : public Component, public IDropHandler {
    NW_COMPONENT(DropArea)
public:
    DropArea() = default;
    // Out of line: the grid's classes point at each other and are complete only there.
    DropArea(const DropArea& o);
    std::vector<Handle<DropCell>> cells;
    Handle<GameObject> ui;
    Handle<Image> area;
    Handle<DragAndDropItem> prefabItem;
    Handle<DropCell> cellPrefab;
    Handle<RectTransform> containerCells;
    // The area grows: whenever no cell is free it adds one overflow cell.
    bool isScale = false;

    // A tap on one of this area's visuals; wired where the screen is built (the item windows).
    Hook<void(DragAndDropItem&)> openItemInfo{"DropArea::openItemInfo"};
    // A drag of an item that may not leave its cell starts (true) and ends (false); wired to the
    // inventory screen's battle-block overlay.
    Hook<void(bool)> blockBattleCells{"DropArea::blockBattleCells"};
    // A visual of this area is being dragged over a cell (or over nothing: null); the inventory
    // screen previews what the drop would change.
    std::function<void(DragAndDropItem&, DropCell*)> onDragOver;

    bool WantsUpdate() const override { return false; }

    void InitCells(int countCells, Module::TypeModules type, bool isBadCell);
    void AddCells(int countCells, Module::TypeModules type, bool isBadCell);
    void ClearCells();
    // The visuals own the items they show; the items left out are handed back (the caller keeps
    // their records, so that the next save does not lose them). `places` may give each item its
    // cell (by index, -1 for none): an item goes there when that cell is open, free and takes it,
    // otherwise, after the placed ones, into the first free cell.
    std::vector<ItemRef> InitArealItems(const std::vector<ItemRef>& items, DropCell::TypeCloseCell typeCloseCell,
                                        int countOpenCells, const std::vector<int>& places = {});
    // A new visual on `item` in the first open empty cell, when that cell takes it; returns it
    // (null when nothing was placed, and then the item is not taken).
    DragAndDropItem* AddItem(const ItemRef& item);
    // Puts an existing visual into this area; false when no cell fits.
    bool SetItem(DragAndDropItem& item);
    bool CheakStaks(DragAndDropItem& item);
    std::vector<DragAndDropItem*> GetAllItems() const;
    bool ExistEmptyCell(Module::TypeModules type) const;
    void CheakScaleArea();
    void OpenAreal();
    void CloseAreal();
    void OnDrop(PointerEventData& e) override;

    // Merges `from` into the stack `into` (same id): counts add up (saturating), `from` leaves its
    // cell at once and is destroyed, so a save in the same frame no longer sees it.
    static void MergeInto(DragAndDropItem& into, DragAndDropItem& from);
    // The first cell holding nothing that is neither closed nor battle-locked and takes `item`.
    DropCell* FirstFittingFreeCell(const IItem& item) const;
    // Makes a visual from prefabItem for `item` in `cell`.
    DragAndDropItem* MakeVisual(DropCell& cell, const ItemRef& item);
    // A tap or drag notice from a visual; each hook that is not wired says so once.
    void TapItem(DragAndDropItem& item);
    void BlockBattleCells(bool on);
    void DragOver(DragAndDropItem& item, DropCell* cell);
};
