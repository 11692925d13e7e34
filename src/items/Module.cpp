/*
 * Gives a module its upgrade price, magazine size, content fields and text ids, and runs its
 * reload timing. Start launches a coroutine that ticks the timers once per frame. The module's
 * level feeds the price, the magazine size and the reload time alike.
 */
#include "items/Module.h"

#include <cmath>
#include <limits>

#include "items/CheckedMath.h"
#include "items/ContentFields.h"
#include "items/Currency.h"
#include "items/ItemDatabase.h"
#include "items/ItemText.h"
#include "platform/Engine.h"
#include "platform/Log.h"

void Module::Start() {
    StartCoroutine(UpdateTimers());
}

// Empty from level 100 on. The common price is (rarity * 20 + 20) * level, so rarity value 2 at
// level 10 asks for 60 * 10 = 600, on top of the currency definition's own count.
std::vector<ItemRef> Module::GetCostUpdate() {
    std::vector<ItemRef> cost;
    const int level = moduleInfo.level;
    if (level >= 100) return cost;
    ItemDatabase* db = ItemDatabase::Current(engine());
    if (!db) return cost;
    const int r = static_cast<int>(rarity);
    cost.push_back(db->GetNewCurrency(TypeCurrencies::Common, CheckedMath::Mul(r * 20 + 20, level)));
    const int n = static_cast<int>(currenciesUpdate.size());
    // Every fifth level also costs a special currency; level 0 would pass the remainder test, so
    // it is ruled out.
    if (level % 5 == 0 && n >= 1 && level > 0) {
        // The 100 levels are split into equal bands, one per listed currency. With 4 currencies a
        // band is 25 levels, so level 30 falls in band 1; at rarity value 2 it costs (30 - 25) / 5
        // * 3 + 1 = 4.
        const int a = 100 / n;
        int b = a > 0 ? level / a : n - 1;
        // Past twelve bands the last band would index beyond the list; stay on the last one.
        if (b >= n) b = n - 1;
        Currency* special = currenciesUpdate[b].Get();
        if (special) {
            ItemRef item = db->GetNewItem(special->currencyInfo);
            if (item) {
                item->GetItemInfo().count = CheckedMath::Add(CheckedMath::Mul((level - b * a) / 5, r + 1), 1);
                cost.push_back(item);
            }
        }
    }
    return cost;
}

std::string Module::GetStringValue(bool) {
    return ItemText::Get(nameModule);
}

int Module::GetMaxCase() const {
    const float v = std::floor(caseMax.GetStat(moduleInfo.level));
    // Written as a negated comparison so that NaN also ends here instead of reaching the cast.
    if (!(v > static_cast<float>(std::numeric_limits<int>::min()))) return std::numeric_limits<int>::min();
    // The largest int rounds up to 2^31 as a float, which no longer fits an int, so equality must
    // be caught too.
    if (v >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

void Module::Fields(FieldVisitor& v) {
    // Its price and its drops depend on it: left out, it would be Common by accident.
    ContentFields::Required(v, {"rarity"});
    ContentFields::Enum(v, "typeModule", typeModule, typeModuleNames);
    ContentFields::Enum(v, "typeSizeCell", typeSizeCell, typeSizeCellNames);
    ContentFields::Refs(v, "currenciesUpdate", currenciesUpdate, ContentVisitor::Kind::Currency);
    ContentFields::Enum(v, "rarity", rarity, kRarityItemNames);
    v.String("iconModule", iconModule);
    v.String("iconModuleOutline", iconModuleOutline);
    v.Record("activateRate", activateRate);
    v.Record("reloadPause", reloadPause);
    v.Record("caseMax", caseMax);
    v.Float("shakePower", shakePower, 0.0f, 100.0f);
}

// The object's name becomes the record id, so renaming the object changes the id that saved
// records are matched by.
void Module::InitId() {
    moduleInfo.id = gameObject()->name;
    nameModule = ItemText::NameId(moduleInfo.id);
    descriptionModule = ItemText::DescriptionId(moduleInfo.id);
}

void Module::GetId() {
    ItemText::CopyIds(engine(), moduleInfo.id);
}

// The countdown comes before the refill, so a newly set reload time is not shortened in the same
// tick. isReloading clears on the tick after the time reaches 0. The magazine size must be at
// least 1, or the refill repeats and resets the time each tick.
void Module::TickTimers(float deltaTime) {
    if (isReloading) {
        if (timeReloading > 0) timeReloading -= deltaTime;
        else isReloading = false;
    }
    if (caseAmmo <= 0) {
        // The magazine refills at once; the reload time runs down once firing sets isReloading.
        timeReloading = reloadPause.GetStat(moduleInfo.level);
        caseAmmo = GetMaxCase();
    }
}

Routine Module::UpdateTimers() {
    for (;;) {
        TickTimers(engine().time.deltaTime);
        co_await NextFrame{};
    }
}
