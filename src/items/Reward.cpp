/*
 * Rolls a drop table into items and also tells what the table can give before it is rolled.
 * GetReward fills dropedList from the currency groups, the guaranteed groups and a limited number
 * of random picks, then calls ActionReward. GetPrevieReward and PreviewOdds read the same groups
 * but leave dropedList alone. PreviewOdds repeats in arithmetic what GetReward does with draws, so
 * a change to the chance rule or to the order of the groups has to be made in both.
 */
#include "items/Reward.h"

#include <algorithm>
#include <cmath>

#include "items/Box.h"
#include "items/CheckedMath.h"
#include "items/ContentFields.h"
#include "items/Currency.h"
#include "items/ItemDatabase.h"
#include "items/Module.h"
#include "platform/Engine.h"

namespace Talvenor {

bool PassesChance(bool garantedDrop, float chance, Random& random) {
    // Drawn even for a guaranteed drop, so both cases use up one number. The draw is 0 to 100 and
    // must be below the chance: 50 passes on 0 to 49, 0 never passes, and anything above 100
    // always does.
    const int r = random.Range(0, 101);
    return garantedDrop || chance > static_cast<float>(r);
}

ItemRef RewardBox::GetDropModules(ItemDatabase& db, Random& random) const {
    if (modules.empty()) return {};
    // The draw covers the whole list, empty handles included, so landing on one gives nothing
    // rather than a second try.
    const Handle<Module>& pick = modules[random.Range(0, static_cast<int>(modules.size()))];
    if (!pick) return {};
    ItemRef item = db.GetNewItem(pick->moduleInfo);
    if (item) db.InitRandomPerk(item.Get());
    return item;
}

ItemRef BoxDrop::GetDropBoxes(ItemDatabase& db, Random& random) const {
    if (boxes.empty()) return {};
    const Handle<Box>& pick = boxes[random.Range(0, static_cast<int>(boxes.size()))];
    if (!pick) return {};
    // One box; a definition's record may carry no count.
    ItemRef box = db.GetNewItem(pick->boxInfo);
    if (box && box->GetItemInfo().count < 1) box->GetItemInfo().count = 1;
    return box;
}

void CurrencyDrop::Fields(FieldVisitor& v) {
    ContentFields::Refs(v, "currency", currency, ContentVisitor::Kind::Currency);
    v.Int("count", count, 0, 1'000'000'000);
    // Reads two floats starting at x, which relies on y lying directly after it.
    v.Floats("addRandomCount", &addRandomCount.x, 2, -1.0e9f, 1.0e9f);
    v.Float("chance", chance, -1000.0f, 1000.0f);
    v.Bool("garantedDrop", garantedDrop);
}

void RewardBox::Fields(FieldVisitor& v) {
    ContentFields::Refs(v, "modules", modules, ContentVisitor::Kind::Module);
    v.Float("chance", chance, -1000.0f, 1000.0f);
    v.Bool("garantedDrop", garantedDrop);
}

void BoxDrop::Fields(FieldVisitor& v) {
    ContentFields::Refs(v, "boxes", boxes, ContentVisitor::Kind::Box);
    v.Float("chance", chance, -1000.0f, 1000.0f);
    v.Bool("garantedDrop", garantedDrop);
}

void Reward::Fields(FieldVisitor& v) {
    v.List("dropCurrencyList", dropCurrencyList);
    v.List("dropItemsList", dropItemsList);
    v.List("dropBoxList", dropBoxList);
    v.Bool("isGarantDropRandom", isGarantDropRandom);
    v.Int("maxItemsDrop", maxItemsDrop, 0, 1000);
    v.Float("dropCoof", dropCoof, 0.0f, 1000.0f);
}

// A database set on the reward itself takes precedence over the engine's current one.
ItemDatabase* Reward::Database() const {
    return itemDatabase ? itemDatabase.Get() : ItemDatabase::Current(engine());
}

namespace {
int FloorToInt(float v) {
    // Rounds down before converting, so 7.5 becomes 7.
    const float f = std::floor(v);
    return CheckedMath::Trunc(f);
}
}  // namespace

// The previous roll is discarded first, and ActionReward runs at the end even when nothing dropped
// or no database was found. The order of the draws is part of the result: with a seeded generator,
// moving one changes every later drop.
void Reward::GetReward() {
    dropedList.clear();
    ItemDatabase* db = Database();
    Random& random = engine().random;
    if (db) {
        for (const CurrencyDrop& group : dropCurrencyList) {
            // One number is drawn for each group before any test, so empty and guaranteed groups
            // use up a draw like the rest.
            const int r = random.Range(0, 101);
            // A group without currencies never passes (nothing could be picked).
            if (group.currency.empty()) continue;
            if (!(group.garantedDrop || group.chance > static_cast<float>(r))) continue;
            const Handle<Currency>& pick = group.currency[random.Range(0, static_cast<int>(group.currency.size()))];
            ItemRef item = pick ? db->GetNewItem(pick->currencyInfo) : ItemRef();
            // dropCoof scales the fixed count but not the random extra: a count of 100 at 1.5 with
            // an extra of 7 gives 157.
            const int base = FloorToInt(dropCoof * static_cast<float>(group.count));
            const int extra = CheckedMath::Trunc(random.Range(group.addRandomCount.x, group.addRandomCount.y));
            // Tested only after the extra has been drawn, so a pick without an item still uses up
            // that draw.
            if (!item) continue;
            item->GetItemInfo().count = CheckedMath::Add(base, extra);
            dropedList.push_back(item);
        }

        // Guaranteed groups give their item at once and do not count towards maxItemsDrop; the
        // others wait here for the random picks.
        std::vector<const RewardBox*> moduleCandidates;
        for (const RewardBox& group : dropItemsList) {
            if (group.garantedDrop) {
                if (ItemRef item = group.GetDropModules(*db, random)) dropedList.push_back(item);
            } else {
                moduleCandidates.push_back(&group);
            }
        }
        std::vector<const BoxDrop*> boxCandidates;
        for (const BoxDrop& group : dropBoxList) {
            if (group.garantedDrop) {
                if (ItemRef item = group.GetDropBoxes(*db, random)) dropedList.push_back(item);
            } else {
                boxCandidates.push_back(&group);
            }
        }
        // Lowest chance first, so a rare group gets its draw before a common one can end the walk.
        // Groups with equal chances keep their order from the content.
        auto byChance = [](const auto* a, const auto* b) { return a->chance < b->chance; };
        std::stable_sort(moduleCandidates.begin(), moduleCandidates.end(), byChance);
        std::stable_sort(boxCandidates.begin(), boxCandidates.end(), byChance);

        enum class Kind { Modules, Boxes };
        // Only kinds that have candidates are listed, so a pick never lands on an empty list and
        // the walk can rely on a last element.
        std::vector<Kind> kinds;
        if (!moduleCandidates.empty()) kinds.push_back(Kind::Modules);
        if (!boxCandidates.empty()) kinds.push_back(Kind::Boxes);

        // Gives at most one item per call. The first group that passes ends the walk even if it
        // yields no item, and `given` then stays false.
        auto walk = [&](const auto& candidates, auto give) {
            bool given = false;
            for (const auto* c : candidates) {
                const int r = random.Range(0, 101);
                if (c->chance > static_cast<float>(r)) {
                    if (ItemRef item = give(*c)) {
                        dropedList.push_back(item);
                        given = true;
                    }
                    break;
                }
            }
            // The fallback is the last group, the one with the highest chance. It also applies
            // when a group passed but yielded nothing.
            if (!given && isGarantDropRandom)
                if (ItemRef item = give(*candidates.back())) dropedList.push_back(item);
        };
        // Candidates are not removed after giving, so the same group can give again in a later
        // pick.
        for (int pick = 0; pick < maxItemsDrop && !kinds.empty(); ++pick) {
            const Kind kind = kinds[random.Range(0, static_cast<int>(kinds.size()))];
            if (kind == Kind::Modules)
                walk(moduleCandidates, [&](const RewardBox& g) { return g.GetDropModules(*db, random); });
            else walk(boxCandidates, [&](const BoxDrop& g) { return g.GetDropBoxes(*db, random); });
        }
    }
    ActionReward();
}

namespace {
// A draw of 0..100 below `chance`.
float Pass(bool guaranteed, float chance) {
    if (guaranteed) return 1;
    // Counts the whole draws that lie below the chance: 12.5 is beaten by 0 to 12, which makes 13
    // of 101. The clamp turns negative chances into 0 and large ones into certainty.
    const float passing = std::clamp(std::ceil(chance), 0.0f, 101.0f);
    return passing / 101.0f;
}
}  // namespace

// Odds come out in the order in which GetPrevieReward lists its items, with empty handles skipped
// in both, so the two lists match by index as long as the database builds an item for each handle.
std::vector<float> Reward::PreviewOdds() const {
    std::vector<float> out;
    for (const CurrencyDrop& group : dropCurrencyList)
        for (size_t i = 0; i < group.currency.size(); ++i)
            if (group.currency[i])
                out.push_back(Pass(group.garantedDrop, group.chance) / static_cast<float>(group.currency.size()));
    // Each pick chooses modules or boxes evenly, then walks that kind's groups from the least
    // likely up and gives from the first that passes (or the last one, when that is asked for).
    const bool anyModules =
        std::any_of(dropItemsList.begin(), dropItemsList.end(), [](const RewardBox& g) { return !g.garantedDrop; });
    const bool anyBoxes =
        std::any_of(dropBoxList.begin(), dropBoxList.end(), [](const BoxDrop& g) { return !g.garantedDrop; });
    // Never 0 where it divides: a group that reaches the division is not guaranteed, so its own
    // kind has been counted.
    const float kinds = static_cast<float>(anyModules) + static_cast<float>(anyBoxes);
    auto odds = [&](const auto& groups, const auto& group) {
        if (group.garantedDrop) return 1.0f;
        // The group is recognised by its address, so callers must pass an element of `groups`
        // itself and not a copy.
        std::vector<const std::remove_cvref_t<decltype(group)>*> walk;
        for (const auto& g : groups)
            if (!g.garantedDrop) walk.push_back(&g);
        std::stable_sort(walk.begin(), walk.end(), [](const auto* a, const auto* b) { return a->chance < b->chance; });
        // `none` is the chance that no group so far has passed. With chances 10 and 50 the first
        // gets 10/101, about 0.099, and the second 0.901 * 0.495, about 0.446. The remaining 0.455
        // goes to the second as well when isGarantDropRandom is set.
        float none = 1, mine = 0;
        for (const auto* g : walk) {
            const float p = Pass(false, g->chance);
            if (g == &group) mine = none * p;
            none *= 1 - p;
        }
        if (isGarantDropRandom && !walk.empty() && walk.back() == &group) mine += none;
        return mine / kinds;
    };
    // One entry of a group: guaranteed groups give one of theirs; the others may come up at each pick.
    auto entry = [&](const auto& groups, const auto& group, size_t size) {
        const float perPick = odds(groups, group) / static_cast<float>(size);
        if (group.garantedDrop) return perPick;
        // One minus the chance of missing in every pick: 0.25 per pick over two picks gives 1 -
        // 0.75 * 0.75 = 0.4375. With maxItemsDrop at 0 the result is 0.
        return 1 - std::pow(1 - perPick, static_cast<float>(std::max(maxItemsDrop, 0)));
    };
    for (const RewardBox& group : dropItemsList)
        for (const auto& m : group.modules)
            if (m) out.push_back(entry(dropItemsList, group, group.modules.size()));
    for (const BoxDrop& group : dropBoxList)
        for (const auto& b : group.boxes)
            if (b) out.push_back(entry(dropBoxList, group, group.boxes.size()));
    return out;
}

// Lists every entry of every group without applying chances or maxItemsDrop, so it shows what may
// drop and not one possible outcome.
std::vector<ItemRef> Reward::GetPrevieReward() {
    std::vector<ItemRef> out;
    ItemDatabase* db = Database();
    if (!db) return out;
    for (const CurrencyDrop& group : dropCurrencyList)
        for (const auto& c : group.currency) {
            if (!c) continue;
            if (ItemRef item = db->GetNewItem(c->currencyInfo)) {
                // Shows the scaled fixed count only; the random extra is left out, so the amount
                // received can differ.
                item->GetItemInfo().count = FloorToInt(static_cast<float>(group.count) * dropCoof);
                out.push_back(item);
            }
        }
    for (const RewardBox& group : dropItemsList)
        for (const auto& m : group.modules)
            if (m)
                if (ItemRef item = db->GetNewItem(m->moduleInfo)) out.push_back(item);
    for (const BoxDrop& group : dropBoxList)
        for (const auto& b : group.boxes)
            if (b)
                if (ItemRef item = db->GetNewItem(b->boxInfo)) out.push_back(item);
    return out;
}

}  // namespace Talvenor
