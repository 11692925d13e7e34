/*
 * Builds the cells of an inventory panel and seats item visuals in them. InitCells makes the cells
 * and InitArealItems fills them from a list through MakeVisual. A drop that no cell handled itself
 * comes in through OnDrop or DropCell::DropItem and goes to SetItem, which tries a stack first and
 * a free cell second. The methods share the `cells` list, whose order decides which cell is tried
 * first.
 */
#include "home_ui/DropArea.h"

#include "home_ui/DragAndDropItem.h"
#include "items/CheckedMath.h"
#include "items/IItem.h"
#include "platform/Engine.h"

DropArea::DropArea(const DropArea& o) = default;

void DropArea::InitCells(int countCells, Module::TypeModules type, bool isBadCell) {
    // The cells are emptied before they are destroyed, so their visuals leave `currentItem` at
    // once instead of lingering until the end of the frame.
    ClearCells();
    for (const Handle<DropCell>& c : cells)
        if (c) engine().Destroy(c->gameObject());
    cells.clear();
    AddCells(countCells, type, isBadCell);
}

void DropArea::AddCells(int countCells, Module::TypeModules type, bool isBadCell) {
    if (!cellPrefab) return;
    Transform* parent = containerCells ? containerCells->transform() : transform();
    for (int i = 0; i < countCells; ++i) {
        DropCell* c = engine().Instantiate(*cellPrefab, parent);
        c->gameObject()->name = "Cell" + std::to_string(cells.size());
        c->gameObject()->SetActive(true);
        c->InitCell(type, this, isBadCell);
        cells.emplace_back(c);
    }
}

void DropArea::ClearCells() {
    for (const Handle<DropCell>& c : cells)
        if (c) c->Clear();
}

DragAndDropItem* DropArea::MakeVisual(DropCell& cell, const ItemRef& item) {
    if (!prefabItem) return nullptr;
    DragAndDropItem* v = engine().Instantiate(*prefabItem, cell.transform());
    v->gameObject()->SetActive(true);
    v->InitItem(&cell, item);
    return v;
}

std::vector<ItemRef> DropArea::InitArealItems(const std::vector<ItemRef>& items, DropCell::TypeCloseCell typeCloseCell,
                                              int countOpenCells, const std::vector<int>& places) {
    ClearCells();
    std::vector<ItemRef> left;
    // Items with a cell of their own first, so that one without cannot take it from them.
    std::vector<bool> placed(items.size(), false);
    for (size_t i = 0; i < items.size() && i < places.size(); ++i) {
        const int at = places[i];
        if (!items[i] || at < 0 || at >= static_cast<int>(cells.size())) continue;
        // With 3 open cells and places {2, 5}, the first item may take cell 2, while the second
        // fails 5 >= 3 and waits for the next pass. A negative countOpenCells switches this limit
        // off.
        if (countOpenCells >= 0 && at >= countOpenCells) continue;
        DropCell* c = cells[at].Get();
        if (c && c->IsFree() && c->Accepts(*items[i])) {
            MakeVisual(*c, items[i]);
            placed[i] = true;
        }
    }
    for (size_t i = 0; i < items.size(); ++i) {
        const ItemRef& item = items[i];
        // Null entries are dropped here and do not come back in `left`.
        if (!item || placed[i]) continue;
        DropCell* target = nullptr;
        for (const Handle<DropCell>& c : cells)
            if (c && c->IsFree()) {
                target = c.Get();
                break;
            }
        // Only the first free cell is tried: an item it refuses stays out of the area.
        if (target && target->Accepts(*item)) MakeVisual(*target, item);
        else left.push_back(item);
    }
    // Locks come after the filling because IsFree refuses closed cells, and before CheakScaleArea
    // so that only open cells count as room. With countOpenCells 3, cells 0 to 2 unlock and the
    // rest get typeCloseCell; a negative count gives typeCloseCell to all of them.
    for (size_t i = 0; i < cells.size(); ++i)
        if (DropCell* c = cells[i].Get())
            c->SetLock(static_cast<int>(i) < countOpenCells ? DropCell::TypeCloseCell::Unlock : typeCloseCell);
    CheakScaleArea();
    return left;
}

DragAndDropItem* DropArea::AddItem(const ItemRef& item) {
    if (!item) return nullptr;
    for (const Handle<DropCell>& c : cells)
        if (c && c->IsFree()) {
            if (item->IsShowUI() && c->Accepts(*item)) return MakeVisual(*c, item);
            return nullptr;
        }
    return nullptr;
}

DropCell* DropArea::FirstFittingFreeCell(const IItem& item) const {
    for (const Handle<DropCell>& c : cells)
        if (c && c->IsFree() && !c->isBattleLockCell && c->Accepts(item)) return c.Get();
    return nullptr;
}

bool DropArea::SetItem(DragAndDropItem& v) {
    if (!v.item()) return false;
    if (CheakStaks(v)) return true;
    // The search is finished before anything is placed, since SetNewItem can append a cell to the
    // list being searched.
    DropCell* cell = FirstFittingFreeCell(*v.item());
    if (!cell) return false;
    cell->SetNewItem(&v, false);
    CheakScaleArea();
    return true;
}

void DropArea::MergeInto(DragAndDropItem& into, DragAndDropItem& from) {
    if (into.item() && from.item()) {
        int& n = into.item()->GetItemInfo().count;
        n = CheckedMath::Add(n, from.item()->GetItemInfo().count);
    }
    into.InitInfo();
    from.ClearCell();
    from.isDrop = true;
    from.engine().Destroy(from.gameObject());
}

bool DropArea::CheakStaks(DragAndDropItem& v) {
    IItem* vi = v.item();
    if (!vi) return false;
    for (const Handle<DropCell>& c : cells) {
        DragAndDropItem* h = c ? c->currentItem.Get() : nullptr;
        // The visual itself is skipped, or a stack already in this area would merge into itself
        // and be destroyed.
        if (!h || h == &v || !h->item() || !h->item()->IsStack()) continue;
        if (h->item()->GetItemInfo().id != vi->GetItemInfo().id) continue;
        MergeInto(*h, v);
        return true;
    }
    return false;
}

std::vector<DragAndDropItem*> DropArea::GetAllItems() const {
    std::vector<DragAndDropItem*> out;
    for (const Handle<DropCell>& c : cells)
        if (c && c->currentItem) out.push_back(c->currentItem.Get());
    return out;
}

bool DropArea::ExistEmptyCell(Module::TypeModules type) const {
    for (const Handle<DropCell>& c : cells)
        if (c && c->IsFree() && !c->isBattleLockCell) return c->Accepts(type);
    return false;
}

void DropArea::CheakScaleArea() {
    if (!isScale) return;
    // One free cell is enough, whatever kind it takes. When ten cells are all taken or closed, one
    // overflow cell of kind Any is added as Cell10; further growth waits for the next call.
    for (const Handle<DropCell>& c : cells)
        if (c && c->IsFree()) return;
    AddCells(1, Module::TypeModules::Any, true);
}

void DropArea::OpenAreal() {
    if (ui) ui->SetActive(true);
    for (const Handle<DropCell>& c : cells)
        if (c && c->currentItem) c->ConnectedLines();
    // The background takes raycasts only while the panel is open, so that a drop beside the cells
    // reaches OnDrop.
    if (area) area->raycastTarget = true;
}

void DropArea::CloseAreal() {
    if (ui) ui->SetActive(false);
    if (area) area->raycastTarget = false;
}

void DropArea::OnDrop(PointerEventData& e) {
    GameObject* dragged = e.pointerDrag.Get();
    if (!dragged) return;
    DragAndDropItem* v = dragged->GetComponent<DragAndDropItem>();
    if (v && !(v->dropCell && v->dropCell->isBattleLockCell)) SetItem(*v);
}

void DropArea::TapItem(DragAndDropItem& item) {
    openItemInfo(item);
}

void DropArea::BlockBattleCells(bool on) {
    blockBattleCells(on);
}

void DropArea::DragOver(DragAndDropItem& item, DropCell* cell) {
    // onDragOver is optional and calling an empty std::function throws, hence the test.
    if (onDragOver) onDragOver(item, cell);
}
