/*
 * The visual of one inventory item, which can be tapped or dragged between cells. InitItem ties it
 * to an item and a cell, and InitInfo redraws its labels. A drag lifts it to the outermost canvas,
 * reports the cell under the pointer to the area, and at its end returns it to its cell unless a
 * drop was taken. Cell and visual point at each other, through currentItem and dropCell, and
 * ClearCell undoes both sides.
 */
#include "home_ui/DragAndDropItem.h"

#include "home_ui/CurrencyUI.h"
#include "home_ui/DropArea.h"
#include "home_ui/DropCell.h"
#include "home_ui/RarityMark.h"
#include "items/ColorsManager.h"
#include "items/IItem.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Canvas.h"

DragAndDropItem::DragAndDropItem(const DragAndDropItem& o) = default;

namespace {
// The pointer usually hits something inside a cell, so the search climbs the parents to the
// nearest DropCell; null means the pointer is over none.
DropCell* CellUnder(const PointerEventData& e) {
    for (Transform* t = e.pointerCurrentRaycast ? e.pointerCurrentRaycast->transform() : nullptr; t; t = t->GetParent())
        if (DropCell* c = t->gameObject()->GetComponent<DropCell>()) return c;
    return nullptr;
}
}  // namespace

void DragAndDropItem::OnDestroy() {
    // The visual owns its live item; nobody else shows it.
    if (IItem* it = item_.Get())
        if (GameObject* go = it->ItemObject();
            go && go != gameObject() && go->scene != &engine().TemplateScene() && !go->IsDestroyQueued())
            engine().Destroy(go);
    item_ = nullptr;
}

void DragAndDropItem::InitItem(DropCell* cell, const ItemRef& newItem) {
    item_ = newItem;
    IItem* it = item_.Get();
    if (icon && it) icon->SetSprite(Sprite(ItemIconPath(*it)));
    if (cell) cell->SetNewItem(this, false);
    if (info) info->SetActive(!(cell && cell->isCellShip));
    isDrop = false;
    if (iconOutline) {
        iconOutline->gameObject()->SetActive(it != nullptr);
        if (it) {
            iconOutline->SetSprite(Sprite(ItemOutlinePath(*it)));
            iconOutline->type = Image::Type::Sliced;
            iconOutline->fillCenter = false;
            const glm::vec4 c = ColorsManager::GetColorRarityItem(it->Rarity());
            iconOutline->color = Color{c.r, c.g, c.b, c.a};
            iconOutline->SetEnabled(true);
        }
        // The mark is updated without an item too: an empty rarity is passed then.
        RarityMark::Show(iconOutline.Get(), it ? std::optional(it->Rarity()) : std::nullopt);
    }
    InitInfo();
}

void DragAndDropItem::InitInfo() {
    IItem* it = item_.Get();
    if (!it) return;
    const std::string size = it->TextTypeModule();
    if (typeModule) typeModule->SetText(size);
    if (backTypeModule) backTypeModule->SetActive(!size.empty());
    const std::string damage = it->IconTypeDamage();
    if (!damage.empty()) {
        if (typeDamage) typeDamage->SetSprite(Sprite(damage));
        if (backTypeDamage) backTypeDamage->SetActive(true);
    }
    if (count) count->SetText(std::to_string(it->GetItemInfo().count));
    if (backCount) backCount->SetActive(it->IsStack());
}

void DragAndDropItem::ClearCell() {
    if (DropCell* c = dropCell.Get()) {
        // The cell may already hold another item, and that one must not be wiped.
        if (c->currentItem.Get() == this) c->currentItem = nullptr;
        c->DisconnectedLines(0.1f);
    }
    dropCell = nullptr;
}

void DragAndDropItem::OnPointerDown(PointerEventData&) {}

void DragAndDropItem::OnPointerUp(PointerEventData& e) {
    // The release that ends a drag must not count as a tap. dragged_ also covers a drag that found
    // no canvas and so moved nothing.
    if (e.dragging || dragged_) return;
    Tap();
}

void DragAndDropItem::Tap() {
    if (DropCell* c = dropCell.Get())
        if (DropArea* a = c->area.Get()) a->TapItem(*this);
}

void DragAndDropItem::OnBeginDrag(PointerEventData&) {
    dragged_ = true;
    Canvas* canvas = Canvas::NearestCanvas(gameObject());
    if (!canvas) return;
    dragging_ = true;
    DropCell* c = dropCell.Get();
    const bool locked = c && c->isBattleLockCell;
    // An item that may not leave its cell stays where it is; the overlay takes the release.
    if (locked) {
        if (DropArea* a = c->area.Get()) a->BlockBattleCells(true);
    } else if (RectTransform* root = m_DraggingIcon ? m_DraggingIcon.Get() : rectTransform.Get()) {
        // Above everything: under the top canvas, last of its children.
        Transform* top = canvas->transform();
        // Canvases can be nested, so the climb goes on to the root and keeps the last canvas
        // found, which is the outermost.
        for (Transform* t = top; t; t = t->GetParent())
            if (t->gameObject()->GetComponent<Canvas>()) top = t;
        root->transform()->SetParent(top, false);
        root->transform()->SetAsLastSibling();
    }
    // While it follows the pointer the icon would catch the raycast itself and hide the cell
    // beneath from CellUnder.
    if (icon) icon->raycastTarget = false;
    if (info) info->SetActive(false);
    isDrop = false;
}

void DragAndDropItem::OnDrag(PointerEventData& e) {
    RectTransform* root = m_DraggingIcon ? m_DraggingIcon.Get() : rectTransform.Get();
    if (!root || !dragging_) return;
    DropCell* c = dropCell.Get();
    if (c && c->isBattleLockCell) return;
    root->SetScreenPosition(e.position);
    if (c)
        if (DropArea* a = c->area.Get()) a->DragOver(*this, CellUnder(e));
}

void DragAndDropItem::OnEndDrag(PointerEventData&) {
    DropCell* c = dropCell.Get();
    // Read before anything below can move the item, so that the overlay raised in OnBeginDrag is
    // lowered for the same cell state.
    const bool locked = c && c->isBattleLockCell;
    // With isDrop still false no drop was taken, so the item goes back into the cell it belongs
    // to.
    if (!isDrop && c) c->SetNewItem(this, false);
    if (icon) icon->raycastTarget = true;
    isDrop = false;
    dragging_ = false;
    dragged_ = false;
    // dropCell is read again because the cell may have changed since the top of the method. The
    // null cell tells the area that nothing is hovered any more.
    if (DropCell* now = dropCell.Get())
        if (DropArea* a = now->area.Get()) {
            a->DragOver(*this, nullptr);
            if (locked) a->BlockBattleCells(false);
        }
    if (info && dropCell) info->SetActive(!dropCell->isCellShip);
}
