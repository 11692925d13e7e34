#pragma once
// The visual of one item in an inventory grid: icon, rarity outline and badges (size class, damage
// type, stack count). It owns its live item, follows the finger while dragged and opens the
// item window when tapped.
#include "items/ItemRef.h"
#include "platform/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class DropCell;

class DragAndDropItem : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
    NW_COMPONENT(DragAndDropItem)
public:
    DragAndDropItem() = default;
    // Out of line: the grid's classes point at each other and are complete only there.
    DragAndDropItem(const DragAndDropItem& o);
    Handle<DropCell> dropCell;
    // A cell took the visual during the current drag.
    bool isDrop = false;
    Handle<RectTransform> m_DraggingIcon;
    Handle<Image> icon, iconOutline, typeDamage;
    Handle<Text> typeModule, count;
    Handle<RectTransform> rectTransform;
    Handle<GameObject> info;
    Handle<GameObject> backTypeDamage, backTypeModule, backCount;

    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;

    IItem* item() const { return item_.Get(); }
    const ItemRef& itemRef() const { return item_; }
    // Takes `item` as its own: the live item dies with the visual.
    void InitItem(DropCell* cell, const ItemRef& item);
    void InitInfo();
    // Leaves the cell it sits in.
    void ClearCell();
    // Being dragged now.
    bool dragging() const { return dragging_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    // What a tap does: the cell's area opens the item's window. Also the keyboard's and the
    // controller's press on a focused cell.
    void Tap();
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

private:
    ItemRef item_;
    bool dragging_ = false;
    bool dragged_ = false;
};
