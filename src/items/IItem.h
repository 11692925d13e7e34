#pragma once
// The interface of every item (modules, currencies, boxes): its kind, size class, currency type,
// saved record, icons, rarity, text ids, stacking and display flags, and level ceiling.
#include <string>

#include "core/ItemInfo.h"
#include "items/ILevelSystem.h"
#include "items/ItemTypes.h"
#include "items/RarityItem.h"

class GameObject;

class IItem : public ILevelSystem {
public:
    using TypeModules = ModuleTypes::TypeModules;
    using TypeSizeCells = ModuleTypes::TypeSizeCells;
    using TypeCurrencies = CurrencyTypes::TypeCurrencies;

    virtual TypeModules TypeModule() const = 0;
    virtual void SetTypeModule(TypeModules value) = 0;
    virtual TypeSizeCells TypeSizeCell() const = 0;
    virtual void SetTypeSizeCell(TypeSizeCells value) = 0;
    virtual TypeCurrencies TypeCurrency() const = 0;
    virtual void SetTypeCurrency(TypeCurrencies value) = 0;
    virtual ItemInfo& GetItemInfo() = 0;
    virtual const ItemInfo& GetItemInfo() const = 0;
    virtual void SetItemInfo(const ItemInfo& value) = 0;
    // The component that carries the item; its game object is the item's scene object.
    virtual Component* ItemComponent() = 0;
    GameObject* ItemObject() { return ItemComponent()->gameObject(); }
    // Icons are sprite resource paths.
    virtual std::string IconItem() const = 0;
    virtual void SetIconItem(const std::string& value) = 0;
    virtual std::string IconItemOutline() const = 0;
    virtual void SetIconItemOutline(const std::string& value) = 0;
    virtual std::string IconTypeDamage() const = 0;
    virtual void SetIconTypeDamage(const std::string& value) = 0;
    virtual RarityItem Rarity() const = 0;
    virtual void SetRarity(RarityItem value) = 0;
    virtual std::string TextTypeModule() const = 0;
    virtual void SetTextTypeModule(const std::string& value) = 0;
    virtual std::string NameItem() const = 0;
    virtual void SetNameItem(const std::string& value) = 0;
    virtual std::string DescriptionItem() const = 0;
    virtual void SetDescriptionItem(const std::string& value) = 0;
    virtual bool IsStack() const = 0;
    virtual void SetIsStack(bool value) = 0;
    virtual bool IsShowUI() const = 0;
    virtual void SetIsShowUI(bool value) = 0;
    virtual int MaxLevel() const = 0;
    virtual void SetMaxLevel(int value) = 0;
    virtual void InitItem(int numberItem) = 0;
    virtual std::string GetStringValue(bool isZero) = 0;
    virtual bool IsMaxLevel() const = 0;
};
