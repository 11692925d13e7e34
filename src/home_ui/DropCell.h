#pragma once
// One cell of an inventory grid: which kinds of item it takes, how it is closed, the item visual it
// holds, and the frame and connection lines that light up as it fills and dim as it empties.
#include <vector>

#include "items/Module.h"
#include "platform/Component.h"
#include "platform/Tween.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

class DropArea;
class DragAndDropItem;
class IItem;

class DropCell : public Component, public IDropHandler {
    NW_COMPONENT(DropCell)
public:
    DropCell() = default;
    // Out of line: the grid's classes point at each other and are complete only there.
    DropCell(const DropCell& o);
    enum class TypeCloseCell { Invis = 0, Lock = 1, Unlock = 2, Empty = 3 };

    Module::TypeModules typeCell = Module::TypeModules::Any;
    bool isLockCell = false;
    // The cell may not change in this scene: nothing goes in, its item does not come out.
    bool isBattleLockCell = false;
    // One of the ship's own slots: its item shows no badges.
    bool isCellShip = false;
    // An overflow cell, made beyond the area's capacity.
    bool isBadCell = false;
    Handle<DragAndDropItem> currentItem;
    Handle<DropArea> area;
    Handle<RectTransform> cell;
    Handle<RectTransform> rectTransform;
    Handle<Image> icon, back, badBack;
    Color colorAcitve{0.45f, 0.85f, 1.0f, 1.0f};
    Color colorDeactive{0.35f, 0.38f, 0.55f, 1.0f};
    Color colorBadCell{1.0f, 0.55f, 0.3f, 1.0f};
    Sprite lockSprite, normalSprite;
    // A padlock over a closed cell that the ship could open (the hold past its size).
    Handle<GameObject> lockMark;
    // The connection-line group, shown again by Unlock.
    Handle<GameObject> containerLinesConnect;
    std::vector<Handle<Image>> lineConnectUI;
    TweenHandle diactivateTween;

    bool WantsUpdate() const override { return false; }

    // Whether this cell takes an item of that kind (Any takes everything).
    bool Accepts(Module::TypeModules kind) const;
    bool Accepts(const IItem& item) const;
    // Not closed and holding nothing (a battle lock is not looked at).
    bool IsFree() const { return !isLockCell && !currentItem; }

    void InitCell(Module::TypeModules typeCell, DropArea* area, bool isBadCell);
    void SetLock(TypeCloseCell typeCloseCell);
    void SetNewItem(DragAndDropItem* item, bool isSwap);
    // Empties the cell: the visual and the live item it owns go.
    void Clear();
    void ConnectedLines();
    void DisconnectedLines(float time);

    void OnDrop(PointerEventData& e) override;
    // The drop rule for a visual let go over this cell.
    void DropItem(DragAndDropItem& item);

private:
    TweenHandle connectTween_;
};
