#pragma once
// A box definition or a live box: an inventory item that opens into a roll of its drop table.
#include <string>

#include "items/FixedItem.h"
#include "items/IControllerID.h"
#include "platform/Component.h"

namespace Talvenor {
class Reward;
}

class Box : public Component, public FixedItem, public IControllerID {
    NW_COMPONENT(Box)
public:
    RarityItem rarityBox = RarityItem::Common;
    ItemInfo boxInfo;
    std::string iconBox, iconBoxOutline;
    // The drop table, a Reward component on the box's own object.
    Handle<Talvenor::Reward> reward;
    std::string nameBox, descriptionBox;

    Box() = default;
    // Defaulted out of line: the drop table's type is only complete in the source file.
    Box(const Box& o);

    bool WantsUpdate() const override { return false; }

    TypeModules TypeModule() const override { return TypeModules::Box; }
    TypeCurrencies TypeCurrency() const override { return TypeCurrencies::Other; }
    void SetTypeCurrency(TypeCurrencies) override {}
    ItemInfo& GetItemInfo() override { return boxInfo; }
    const ItemInfo& GetItemInfo() const override { return boxInfo; }
    void SetItemInfo(const ItemInfo& value) override { boxInfo = value; }
    Component* ItemComponent() override { return this; }
    std::string IconItem() const override { return iconBox; }
    void SetIconItem(const std::string& v) override { iconBox = v; }
    std::string IconItemOutline() const override { return iconBoxOutline; }
    void SetIconItemOutline(const std::string& v) override { iconBoxOutline = v; }
    RarityItem Rarity() const override { return rarityBox; }
    void SetRarity(RarityItem v) override { rarityBox = v; }
    std::string NameItem() const override { return nameBox; }
    void SetNameItem(const std::string& v) override { nameBox = v; }
    std::string DescriptionItem() const override { return descriptionBox; }
    void SetDescriptionItem(const std::string& v) override { descriptionBox = v; }
    bool IsShowUI() const override { return true; }
    std::string GetStringValue(bool isZero) override;

    void InitId() override;
    void GetId() override;

    // The configured fields of the template; the drop table is read into the `reward` component.
    void Fields(FieldVisitor& v);
};
