/*
 * Seats, swaps and releases the visual of a single cell and animates its frame to match. A drop
 * enters at OnDrop, and DropItem then merges stacks, swaps two visuals, seats one in an empty cell
 * or passes it to the area. SetNewItem makes `currentItem` and the visual's `dropCell` point at
 * each other, and Clear breaks both links. The connect and disconnect sequences drive the same
 * images, so starting either one kills both.
 */
#include "home_ui/DropCell.h"

#include "home_ui/DragAndDropItem.h"
#include "home_ui/DropArea.h"
#include "items/IItem.h"
#include "platform/Engine.h"
#include "platform/ui/UiTween.h"

DropCell::DropCell(const DropCell& o) = default;

bool DropCell::Accepts(Module::TypeModules kind) const {
    return typeCell == Module::TypeModules::Any || typeCell == kind;
}

bool DropCell::Accepts(const IItem& item) const {
    return Accepts(item.TypeModule());
}

void DropCell::InitCell(Module::TypeModules type, DropArea* owner, bool bad) {
    typeCell = type;
    area = owner;
    isBadCell = bad;
    if (isBadCell) {
        if (Image* b = badBack.Get()) {
            b->gameObject()->SetActive(true);
            b->color = colorDeactive;
        }
        if (Image* i = icon.Get()) i->color = colorDeactive;
    }
}

void DropCell::SetLock(TypeCloseCell type) {
    if (lockMark) lockMark->SetActive(type == TypeCloseCell::Lock);
    switch (type) {
        case TypeCloseCell::Invis:
            if (icon) icon->SetEnabled(false);
            if (back) back->SetEnabled(false);
            if (containerLinesConnect) containerLinesConnect->SetActive(false);
            isLockCell = true;
            break;
        case TypeCloseCell::Lock:
            if (icon) icon->sprite = lockSprite;
            isLockCell = true;
            break;
        case TypeCloseCell::Unlock:
            if (containerLinesConnect) containerLinesConnect->SetActive(true);
            if (icon) icon->SetEnabled(true);
            if (back) back->SetEnabled(true);
            // Unlock does everything Empty does and also shows the graphics again. Empty alone
            // does not undo Invis: the cell would accept items while its images stay disabled.
            [[fallthrough]];
        case TypeCloseCell::Empty:
            if (icon) icon->sprite = normalSprite;
            isLockCell = false;
            break;
    }
}

void DropCell::SetNewItem(DragAndDropItem* item, bool isSwap) {
    if (!item) return;
    // A swap must not clear the old cell: by the time the second visual moves, that cell already
    // holds the first one.
    if (item->dropCell && !isSwap) item->ClearCell();
    RectTransform* anchor = cell ? cell.Get() : rectTransform.Get();
    if (!anchor) anchor = gameObject()->GetComponent<RectTransform>();
    if (anchor) item->transform()->SetParent(anchor->transform(), false);
    item->dropCell = this;
    item->isDrop = true;
    currentItem = item;
    ConnectedLines();
    if (RectTransform* r =
            item->rectTransform ? item->rectTransform.Get() : item->gameObject()->GetComponent<RectTransform>()) {
        r->AnchorAt({0.5f, 0.5f}, {0.5f, 0.5f});
        r->sizeDelta = {130, 130};
        r->anchoredPosition = {0, 0};
    }
    item->transform()->SetLocalPosition(glm::vec3(0.0f));
    item->transform()->SetLocalScale(glm::vec3(1.0f));
    if (item->info) item->info->SetActive(!isCellShip);
    // Runs after `currentItem` is set, so this cell counts as taken when the area looks for a free
    // one.
    if (DropArea* a = area.Get()) a->CheakScaleArea();
}

void DropCell::Clear() {
    if (DragAndDropItem* item = currentItem.Get()) {
        // Out of the cell first: the destruction itself waits for the end of the frame, and a
        // save before then must not see the item any more.
        item->dropCell = nullptr;
        currentItem = nullptr;
        engine().Destroy(item->gameObject());
    }
    currentItem = nullptr;
    DisconnectedLines(0);
    if (icon) icon->sprite = normalSprite;
    isLockCell = false;
}

void DropCell::ConnectedLines() {
    diactivateTween.Kill();
    connectTween_.Kill();
    SequenceHandle seq = engine().tweens.Sequence();
    // The lines fill one after another from last to first, and the colours follow: four lines and
    // an ordinary icon take 4 * 0.1 + 0.2 = 0.6 seconds.
    for (auto it = lineConnectUI.rbegin(); it != lineConnectUI.rend(); ++it)
        if (Image* line = it->Get()) seq.Append(UiTween::Fill(*line, 1, 0.1f));
    if (isBadCell)
        if (Image* b = badBack.Get()) seq.Append(UiTween::Color(*b, colorBadCell, 0.2f));
    if (Image* i = icon.Get()) seq.Append(UiTween::Color(*i, isBadCell ? colorBadCell : colorAcitve, 0.2f));
    seq.SetTarget(this);
    connectTween_ = seq;
}

void DropCell::DisconnectedLines(float time) {
    connectTween_.Kill();
    diactivateTween.Kill();
    SequenceHandle seq = engine().tweens.Sequence();
    if (Image* i = icon.Get()) seq.Append(UiTween::Color(*i, colorDeactive, time + 0.1f));
    if (isBadCell)
        if (Image* b = badBack.Get()) seq.Append(UiTween::Color(*b, colorDeactive, time + 0.1f));
    for (const Handle<Image>& h : lineConnectUI)
        if (Image* line = h.Get()) seq.Append(UiTween::Fill(*line, 0, time));
    seq.SetTarget(this);
    diactivateTween = seq;
}

void DropCell::OnDrop(PointerEventData& e) {
    GameObject* dragged = e.pointerDrag.Get();
    if (!dragged) return;
    DragAndDropItem* v = dragged->GetComponent<DragAndDropItem>();
    // An item in a battle-locked cell never leaves it.
    if (v && !(v->dropCell && v->dropCell->isBattleLockCell)) DropItem(*v);
}

void DropCell::DropItem(DragAndDropItem& v) {
    IItem* vi = v.item();
    if (!vi) return;
    if (!isLockCell && !isBattleLockCell && Accepts(*vi)) {
        DragAndDropItem* h = currentItem.Get();
        // Stacks are tried before the swap, so 3 dropped on 5 of the same id become 8 rather than
        // trading places.
        if (h && h != &v && h->item() && h->item()->IsStack() && h->item()->GetItemInfo().id == vi->GetItemInfo().id) {
            DropArea::MergeInto(*h, v);
            return;
        }
        if (h) {
            DropCell* s = v.dropCell.Get();
            // Both cells must agree to a swap; otherwise the drop ends here with nothing moved,
            // and the area is not asked for another cell. A visual let go over its own cell also
            // comes this way, with `s` being this cell, and is seated again.
            if (!s || s->isLockCell || s->isBattleLockCell || !h->item() || !s->Accepts(*h->item())) return;
            s->SetNewItem(h, true);
            SetNewItem(&v, true);
            return;
        }
        SetNewItem(&v, false);
        return;
    }
    // Reached when this cell is closed, battle-locked or of the wrong kind: the area then looks
    // for a matching stack or another free cell.
    if (DropArea* a = area.Get()) a->SetItem(v);
}
