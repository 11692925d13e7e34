#pragma once
// A currency definition or a live amount of it (premium, money, run currency, experience, a
// ship's blueprints); its record's count is the amount.
#include <string>

#include "items/FixedItem.h"
#include "items/IControllerID.h"
#include "platform/Component.h"

class Currency : public Component, public FixedItem, public IControllerID, public CurrencyTypes {
    NW_COMPONENT(Currency)
public:
    using TypeCurrencies = CurrencyTypes::TypeCurrencies;

    TypeCurrencies typeCurrency = TypeCurrencies::Common;
    ItemInfo currencyInfo;
    std::string iconCurrency, iconCurrencyOutline;
    std::string nameCurrency, descriptionCurrency;
    bool isUI = true;

    bool WantsUpdate() const override { return false; }

    TypeModules TypeModule() const override { return TypeModules::Cargo; }
    TypeCurrencies TypeCurrency() const override { return typeCurrency; }
    void SetTypeCurrency(TypeCurrencies value) override { typeCurrency = value; }
    ItemInfo& GetItemInfo() override { return currencyInfo; }
    const ItemInfo& GetItemInfo() const override { return currencyInfo; }
    void SetItemInfo(const ItemInfo& value) override { currencyInfo = value; }
    Component* ItemComponent() override { return this; }
    std::string IconItem() const override { return iconCurrency; }
    void SetIconItem(const std::string& v) override { iconCurrency = v; }
    std::string IconItemOutline() const override { return iconCurrencyOutline; }
    void SetIconItemOutline(const std::string& v) override { iconCurrencyOutline = v; }
    RarityItem Rarity() const override { return RarityItem::Common; }
    void SetRarity(RarityItem) override {}
    std::string NameItem() const override { return nameCurrency; }
    void SetNameItem(const std::string& v) override { nameCurrency = v; }
    std::string DescriptionItem() const override { return descriptionCurrency; }
    void SetDescriptionItem(const std::string& v) override { descriptionCurrency = v; }
    bool IsShowUI() const override { return isUI; }
    // The amount on the tile: a zero price reads as the green word for free.
    std::string GetStringValue(bool isZero) override;

    void InitId() override;
    void GetId() override;

    // The configured fields of the template, in file order.
    void Fields(FieldVisitor& v);
};
