#pragma once
// A module definition or live module fitted into a ship's cells: the common item side (record,
// rarity, texts, upgrade price) and the magazine and reload cycle used in battle. Weapons, active
// devices, passive stat modules and cargo derive from it.
#include <string>
#include <vector>

#include "items/Currency.h"
#include "items/IControllerID.h"
#include "items/IItem.h"
#include "platform/Component.h"

class Module : public Component, public IItem, public IControllerID, public ModuleTypes {
    NW_COMPONENT(Module)
public:
    using TypeModules = ModuleTypes::TypeModules;
    using TypeSizeCells = ModuleTypes::TypeSizeCells;

    TypeModules typeModule = TypeModules::Active;
    TypeSizeCells typeSizeCell = TypeSizeCells::S;
    std::string iconTypeDamage;
    std::string textTypeModule;
    // Special currencies that upgrades to every fifth level also cost, one band each.
    std::vector<Handle<Currency>> currenciesUpdate;
    ItemInfo moduleInfo;
    RarityItem rarity = RarityItem::Common;
    std::string iconModule, iconModuleOutline;
    std::string nameModule, descriptionModule;
    Param activateRate{Param::StatName::ActivateRate, 1, 0, 0, "id_stat_activateRate"};
    Param reloadPause{Param::StatName::ReloadPause, 1, 0, 0, "id_stat_reloadPause"};
    Param caseMax{Param::StatName::CaseMax, 1, 0, 0, "id_stat_caseMax"};
    float timeReloading = 0;
    bool isReloading = false;
    int caseAmmo = 0;
    float shakePower = 0;

    void Start() override;

    bool IsUpdated() const override { return true; }
    void SetIsUpdated(bool) override {}
    // The price of the next level; also what deleting the module pays back.
    std::vector<ItemRef> GetCostUpdate() override;
    std::vector<Param> GetParametrUpdate() override { return {}; }

    TypeModules TypeModule() const override { return typeModule; }
    void SetTypeModule(TypeModules v) override { typeModule = v; }
    TypeSizeCells TypeSizeCell() const override { return typeSizeCell; }
    void SetTypeSizeCell(TypeSizeCells v) override { typeSizeCell = v; }
    TypeCurrencies TypeCurrency() const override { return TypeCurrencies::Other; }
    void SetTypeCurrency(TypeCurrencies) override {}
    ItemInfo& GetItemInfo() override { return moduleInfo; }
    const ItemInfo& GetItemInfo() const override { return moduleInfo; }
    void SetItemInfo(const ItemInfo& value) override { moduleInfo = value; }
    Component* ItemComponent() override { return this; }
    std::string IconItem() const override { return iconModule; }
    void SetIconItem(const std::string& v) override { iconModule = v; }
    std::string IconItemOutline() const override { return iconModuleOutline; }
    void SetIconItemOutline(const std::string& v) override { iconModuleOutline = v; }
    std::string IconTypeDamage() const override { return iconTypeDamage; }
    void SetIconTypeDamage(const std::string& v) override { iconTypeDamage = v; }
    RarityItem Rarity() const override { return rarity; }
    void SetRarity(RarityItem v) override { rarity = v; }
    std::string TextTypeModule() const override { return textTypeModule; }
    void SetTextTypeModule(const std::string& v) override { textTypeModule = v; }
    std::string NameItem() const override { return nameModule; }
    void SetNameItem(const std::string& v) override { nameModule = v; }
    std::string DescriptionItem() const override { return descriptionModule; }
    void SetDescriptionItem(const std::string& v) override { descriptionModule = v; }
    bool IsStack() const override { return false; }
    void SetIsStack(bool) override {}
    bool IsShowUI() const override { return true; }
    void SetIsShowUI(bool) override {}
    int MaxLevel() const override { return 100; }
    void SetMaxLevel(int) override {}
    void InitItem(int numberItem) override { InitParam(); }
    std::string GetStringValue(bool isZero) override;
    bool IsMaxLevel() const override { return moduleInfo.level >= 100; }

    virtual void InitParam() {}
    virtual float Activate() { return timeReloading; }
    // Whole activations in a full magazine at the module's level.
    virtual int GetMaxCase() const;

    void InitId() override;
    void GetId() override;

    // The configured fields of the template, in file order; subclasses append their own.
    virtual void Fields(FieldVisitor& v);

    // One step of the magazine and reload cycle; the UpdateTimers routine runs it every frame.
    void TickTimers(float deltaTime);

protected:
    Routine UpdateTimers();
};
