#pragma once
// The item side that boxes and currencies share: they never level, always take the smallest cell
// and keep the same stacking and display fields.
#include <string>
#include <vector>

#include "items/IItem.h"

class FixedItem : public IItem {
public:
    bool isStack = true;
    std::string iconTypeDamage;
    std::string textTypeModule;

    // ILevelSystem: nothing to upgrade.
    bool IsUpdated() const override { return false; }
    void SetIsUpdated(bool) override {}
    std::vector<ItemRef> GetCostUpdate() override { return {}; }
    std::vector<Param> GetParametrUpdate() override { return {}; }

    void SetTypeModule(TypeModules) override {}
    TypeSizeCells TypeSizeCell() const override { return TypeSizeCells::Y; }
    void SetTypeSizeCell(TypeSizeCells) override {}
    std::string IconTypeDamage() const override { return iconTypeDamage; }
    void SetIconTypeDamage(const std::string& v) override { iconTypeDamage = v; }
    std::string TextTypeModule() const override { return textTypeModule; }
    void SetTextTypeModule(const std::string& v) override { textTypeModule = v; }
    bool IsStack() const override { return isStack; }
    void SetIsStack(bool v) override { isStack = v; }
    void SetIsShowUI(bool) override {}
    int MaxLevel() const override { return 100; }
    void SetMaxLevel(int) override {}
    void InitItem(int) override {}
    bool IsMaxLevel() const override { return true; }
};
