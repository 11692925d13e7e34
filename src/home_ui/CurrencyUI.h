#pragma once
// The currency card: an amount of any item with its icon and rarity outline, and optionally what
// the player owns of it ("500 / 120", red when short). Every window of the game shows items so.
#include <functional>
#include <string>

#include "items/ItemIcon.h"
#include "items/ItemRef.h"
#include "platform/GameObject.h"
#include "platform/Hook.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class IItem;

class CurrencyUI : public Component {
    NW_COMPONENT(CurrencyUI)
public:
    Handle<GameObject> imageObj;
    Handle<Image> icon;
    Handle<Image> outlineIcon;
    // A card may have no text.
    Handle<Text> value;
    // The item's name, so a card says what it is beside how much; hidden when the value already
    // reads as the name (modules and boxes).
    Handle<Text> nameText;
    // The stack count ("×2") over the icon's corner, as the inventory grid shows a stack: for an
    // item whose value reads as its name, which would otherwise say nothing of how many there are.
    Handle<GameObject> backCount;
    Handle<Text> countText;

    // Opens the read-only item window; wired where the scene with the item windows is built.
    Hook<void(const ItemRef&)> openItemInfo{"CurrencyUI::openItemInfo"};

    bool WantsUpdate() const override { return false; }

    const ItemRef& item() const { return item_; }
    // isZero: show amounts of 0 (otherwise a free price reads "free"); withMax: append what the
    // player owns.
    void Init(const ItemRef& item, bool isZero, bool withMax);
    // The text of the count badge for this many of an item whose value reads as its name; empty
    // when one (or none) says it all.
    static std::string CountBadge(int count);
    // Bound to a tap on the card.
    void OpenInfo();
    void ClearInfo() { item_ = nullptr; }
    // Counts up in `value`, one number per frame, from 0 to `target`.
    Routine SetValueCurrencyProcess(int target);

private:
    ItemRef item_;
};
