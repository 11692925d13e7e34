#pragma once
// A ship definition or live ship: its record, ratings, slot counts and blueprint currency; it
// prices its upgrades and unlocking and, when fitted for battle, turns its level and modules
// into battle stats.
#include <string>
#include <vector>

#include "core/ShipInfo.h"
#include "items/Currency.h"
#include "items/HpStats.h"
#include "items/IControllerID.h"
#include "items/ILevelSystem.h"
#include "items/Module.h"
#include "items/RarityItem.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

class IHpSystem;

class Ship : public Component, public ILevelSystem, public IControllerID {
    NW_COMPONENT(Ship)
public:
    ShipInfo shipInfo;
    Handle<Currency> blueprint;
    // The damage model on the ship's object; found there when not set.
    Handle<Component> hpSystem;
    RarityItem rarity = RarityItem::Common;
    std::string nameShip, descriptionShip;
    float speed = 10, rotate = 60;
    int number = 0;
    // Active slots: the mount points the battle body makes, and the slots the inventory opens.
    int countActiveSlots = 2;
    int countPassiveSlots = 2, countHoldSlots = 6;
    int countBlueprintToOpenShip = 50;
    std::vector<Handle<Module>> activeModels, passiveModels;
    std::vector<Handle<Transform>> cellModules;
    Handle<GameObject> ship;
    Handle<Component> cameraPosition;
    std::string shipIcon;
    std::string explosionEffect;
    std::vector<Param> allModulesParam;
    float survive = 0.5f, maneuver = 0.5f, firepower = 0.5f;
    // Configured durability, handed to the damage model when the ship is built for battle.
    HpStats hpStats;
    // A dungeon battle carries the run's hull and armour fractions over; set by the battle
    // controller before fitting.
    bool carryRunDamage = false;
    float procHpShip = 1, procArmorShip = 1;

    bool WantsUpdate() const override { return false; }

    void SetShipId(int n);
    bool IsUpdated() const override { return true; }
    void SetIsUpdated(bool) override {}
    std::vector<ItemRef> GetCostUpdate() override;
    std::vector<Param> GetParametrUpdate() override { return {}; }
    void InitId() override;
    void GetId() override;

    // The configured fields of the template, in file order.
    void Fields(FieldVisitor& v);

    void InitModules(const std::vector<Handle<Module>>& usedModules, const std::vector<Handle<Module>>& noUsedModules);
    void AddParam(const Param& newParam);
    void InitLvl();
    void InitAddParams();

private:
    IHpSystem* Hp();
};
