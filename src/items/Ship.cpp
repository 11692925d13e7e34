/*
 * Covers a ship's prices, content fields, ids and battle fitting. Fitting starts in InitModules,
 * which gathers passive module stats into allModulesParam, stores both module lists, then runs
 * InitLvl and InitAddParams in that order. InitLvl sets the current durability and raises weapon
 * damage by level; InitAddParams puts the gathered bonuses on top. Both reach durability through
 * Hp() and skip it when the ship has no damage model.
 */
#include "items/Ship.h"

#include "items/CheckedMath.h"
#include "items/ContentFields.h"
#include "items/Currency.h"
#include "items/IHpSystem.h"
#include "items/ItemDatabase.h"
#include "items/ItemText.h"
#include "items/PassiveModule.h"
#include "items/Weapon.h"
#include "platform/Engine.h"
#include "platform/Transform.h"

void Ship::SetShipId(int n) {
    number = n;
    shipInfo.ResetInfo();
}

// An open ship gets the upgrade price, a locked one the unlocking price. The list is empty at
// level 100 but also when there is no current item database, so an empty cost alone does not prove
// that the ship is at its top level.
std::vector<ItemRef> Ship::GetCostUpdate() {
    std::vector<ItemRef> cost;
    const int level = shipInfo.level;
    if (level == 100) return cost;
    ItemDatabase* db = ItemDatabase::Current(engine());
    if (!db) return cost;
    const int r = static_cast<int>(rarity);
    // Without a blueprint currency, or when its item cannot be made, the price is common currency
    // alone.
    auto blueprints = [&](int count) {
        if (!blueprint) return;
        ItemRef b = db->GetNewItem(blueprint->currencyInfo);
        if (!b) return;
        b->GetItemInfo().count = count;
        cost.push_back(b);
    };
    if (shipInfo.isOpen) {
        // At level 10 with rarity value 1 this is (10 * 20 + 50) * 2 = 500.
        cost.push_back(db->GetNewCurrency(Currency::TypeCurrencies::Common,
                                          CheckedMath::Mul(CheckedMath::Add(CheckedMath::Mul(level, 20), 50), r + 1)));
        // Blueprints are due only at multiples of five: 30 at level 5, 60 at level 10, none at
        // level 11.
        if (level % 5 == 0) blueprints(CheckedMath::Mul(level / 5, 30));
    } else {
        blueprints(CheckedMath::Mul(countBlueprintToOpenShip, shipInfo.grade));
        cost.push_back(db->GetNewCurrency(Currency::TypeCurrencies::Common, CheckedMath::Mul(level, r * 500 + 500)));
    }
    return cost;
}

void Ship::Fields(FieldVisitor& v) {
    ContentFields::Required(v, {"blueprint", "rarity", "hpSystem"});
    ContentFields::Ref(v, "blueprint", blueprint, ContentVisitor::Kind::Currency);
    ContentFields::Enum(v, "rarity", rarity, kRarityItemNames);
    v.Float("speed", speed, 0.0f, 10000.0f);
    v.Float("rotate", rotate, 0.0f, 10000.0f);
    v.Int("countActiveSlots", countActiveSlots, 0, 100);
    v.Int("countPassiveSlots", countPassiveSlots, 0, 100);
    v.Int("countHoldSlots", countHoldSlots, 0, 1000);
    v.Int("countBlueprintToOpenShip", countBlueprintToOpenShip, 0, 1'000'000);
    v.Int("gradeMax", shipInfo.gradeMax, 1, 1000);
    v.Float("survive", survive, 0.0f, 1.0f);
    v.Float("maneuver", maneuver, 0.0f, 1.0f);
    v.Float("firepower", firepower, 0.0f, 1.0f);
    v.String("shipIcon", shipIcon);
    v.Record("hpSystem", hpStats);
}

// The object's name becomes the id, so the ship must already sit on its named object.
void Ship::InitId() {
    shipInfo.id = gameObject()->name;
    nameShip = ItemText::NameId(shipInfo.id);
    descriptionShip = ItemText::DescriptionId(shipInfo.id);
}

void Ship::GetId() {
    ItemText::CopyIds(engine(), shipInfo.id);
}

// The configured handle wins; otherwise the first component on the ship's object that implements
// IHpSystem is taken. The result is not stored, so the search repeats on each call.
IHpSystem* Ship::Hp() {
    if (auto* hp = dynamic_cast<IHpSystem*>(hpSystem.Get())) return hp;
    if (!gameObject()) return nullptr;
    for (const auto& c : gameObject()->Components())
        if (auto* hp = dynamic_cast<IHpSystem*>(c.get())) return hp;
    return nullptr;
}

// Fit a live ship once: a second call would add the passive stats to allModulesParam again and
// raise weapon damage again.
void Ship::InitModules(const std::vector<Handle<Module>>& usedModules,
                       const std::vector<Handle<Module>>& noUsedModules) {
    Transform* mount = !cellModules.empty() ? cellModules[0].Get() : nullptr;
    for (const auto& m : usedModules) {
        if (!m) continue;
        // The active modules all share the first cell. Without one they keep their place but still
        // get their ammo below.
        if (mount) {
            m->transform()->SetParent(mount, false);
            m->transform()->SetLocalPosition(glm::vec3(0.0f));
            m->transform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
        m->caseAmmo = m->GetMaxCase();
    }
    for (const auto& m : noUsedModules) {
        auto* passive = dynamic_cast<PassiveModule*>(m.Get());
        if (!passive) continue;
        for (const Param& p : passive->stats) AddParam(p);
    }
    // Both steps below walk activeModels, so it must be stored first. InitLvl assigns the current
    // durability, so running it after InitAddParams would overwrite the healing done there.
    activeModels = usedModules;
    passiveModels = noUsedModules;
    InitLvl();
    InitAddParams();
}

// Sums equal stats into one entry, so percentages add instead of compounding: two 10% damage
// modules give 20%, not 21%. Only statCount is summed; the other fields stay those of the first
// entry.
void Ship::AddParam(const Param& newParam) {
    bool found = false;
    for (Param& p : allModulesParam)
        if (p.statName == newParam.statName) {
            p.statCount += newParam.statCount;
            found = true;
        }
    if (!found) allModulesParam.push_back(newParam);
}

void Ship::InitLvl() {
    const int L = shipInfo.level;
    if (IHpSystem* hp = Hp()) {
        hp->LevelStats() = L;
        hp->ShieldValue() = hp->ShieldMax().GetStat(L);
        hp->ArmorValue() = hp->ArmorMax().GetStat(L);
        hp->HullValue() = hp->HullMax().GetStat(L);
        // Only armour and hull carry over, while the shield starts at its full level value. With
        // procHpShip at 0.4, a hull of 500 starts at 200.
        if (carryRunDamage) {
            hp->ArmorValue() *= procArmorShip;
            hp->HullValue() *= procHpShip;
        }
    }
    // Each level adds 2% of the starting damage: 10 at level 50 becomes 10 + 10 * 50 * 2 / 100 =
    // 20.
    for (const auto& m : activeModels)
        if (auto* w = dynamic_cast<Weapon*>(m.Get())) w->damage.statCount += w->damage.statCount * L * 2 / 100;
}

void Ship::InitAddParams() {
    IHpSystem* hp = Hp();
    auto weapons = [&](auto fn) {
        for (const auto& m : activeModels)
            if (auto* w = dynamic_cast<Weapon*>(m.Get())) fn(*w);
    };
    // The heal is taken from the maximum after its raise: 100 with a 10% bonus becomes 110 and
    // heals 11. hp is used unchecked here, so the cases below test it first.
    auto layer = [&](Param& max, float v, int which) {
        max.statCount += max.statCount * v / 100;
        const float heal = max.statCount * v / 100;
        hp->Heal(which == 0 ? heal : 0, which == 1 ? heal : 0, which == 2 ? heal : 0);
    };
    for (const Param& p : allModulesParam) {
        const float v = p.statCount;
        switch (p.statName) {
            case Param::StatName::Damage:
                weapons([&](Weapon& w) { w.damage.statCount += w.damage.statCount * v / 100; });
                break;
            case Param::StatName::Shield:
                if (hp) layer(hp->ShieldMax(), v, 0);
                break;
            case Param::StatName::Armor:
                if (hp) layer(hp->ArmorMax(), v, 1);
                break;
            case Param::StatName::Hull:
                if (hp) layer(hp->HullMax(), v, 2);
                break;
            case Param::StatName::CritRate:
                // Crit stats gain points, not a percentage: a rate of 5 with a bonus of 3 becomes
                // 8.
                weapons([&](Weapon& w) { w.critRate.statCount += v; });
                break;
            case Param::StatName::CritDamage:
                weapons([&](Weapon& w) { w.critDamage.statCount += v; });
                break;
            case Param::StatName::ShieldRegen:
                if (hp) hp->ShieldRegen() += v;
                break;
            case Param::StatName::ArmorRegen:
                if (hp) hp->ArmorRegen() += v;
                break;
            case Param::StatName::ShieldDef:
                if (hp) hp->ShieldRes() += v;
                break;
            case Param::StatName::ArmorDef:
                if (hp) hp->ArmorRes() += v;
                break;
            case Param::StatName::HullDef:
                if (hp) hp->HullRes() += v;
                break;
            case Param::StatName::AllDef:
                if (hp) hp->AllRes() += v;
                break;
            default:
                break;  // magazine and timing stats are not ship-wide
        }
    }
}
