/*
 * Turns saved records into live items and moves amounts in and out of the stock that PlayerStock
 * supplies. `items` has to be filled first, because records are matched to definitions by id.
 * Payments and grants go through ApplyItems, which touches memory only; AddItems and Exchange then
 * save the stock and raise the update event.
 */
#include "items/CoreItemController.h"

#include "items/CheckedMath.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace Talvenor {

void CoreItemController::InitItems(const std::vector<std::vector<ItemRef>>& lists) {
    for (const auto& list : lists)
        for (const ItemRef& r : list)
            if (r) items.push_back(r);
    // The index is the position in the joined `items`, not in its own list: starting empty, with
    // lists of 3 and 2, the second list begins at index 3.
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]) items[i]->InitItem(static_cast<int>(i));
}

IItem* CoreItemController::FindDefinition(const std::string& id) const {
    for (const ItemRef& r : items)
        if (r && r->GetItemInfo().id == id) return r.Get();
    return nullptr;
}

std::vector<ItemRef> CoreItemController::MakeItems(const std::vector<ItemInfo>& info,
                                                   const std::function<bool(IItem*)>& accept) {
    std::vector<ItemRef> out;
    for (size_t i = 0; i < info.size(); ++i) {
        IItem* def = FindDefinition(info[i].id);
        // `accept` judges the definition before anything is instantiated, so a rejected record
        // leaves no stray object behind.
        if (!def || !accept(def)) {
            Log::Error("NotFind" + info[i].id);
            continue;
        }
        GameObject* copy = engine().Instantiate(*def->ItemObject());
        IItem* live = nullptr;
        // Instantiate yields a whole game object; its first component that is an IItem becomes the
        // live item.
        if (copy)
            for (const auto& c : copy->Components())
                if ((live = dynamic_cast<IItem*>(c.get()))) break;
        if (!live) {
            Log::Error("NotFind" + info[i].id);
            continue;
        }
        live->SetItemInfo(info[i]);
        // The index is the record's place in `info`, so skipped records leave gaps: if the second
        // of three is unknown, the live items get 0 and 2.
        live->InitItem(static_cast<int>(i));
        out.emplace_back(live);
    }
    return out;
}

std::vector<ItemRef> CoreItemController::GetItems(const std::vector<ItemInfo>& info) {
    return MakeItems(info, [](IItem*) { return true; });
}

ItemRef CoreItemController::GetNewItem(const ItemInfo& info) {
    std::vector<ItemRef> r = GetItems({info});
    return r.empty() ? ItemRef() : r.front();
}

// Finds the record or appends a new one, so a lookup can grow the stock. The reference holds only
// until the stock next grows, and callers must have checked PlayerStock for null, since it is
// dereferenced here.
ItemInfo& CoreItemController::StockRecord(const std::string& id) {
    std::vector<ItemInfo>& stock = *PlayerStock();
    for (ItemInfo& rec : stock)
        if (rec.id == id) return rec;
    ItemInfo fresh;
    fresh.id = id;
    stock.push_back(fresh);
    return stock.back();
}

void CoreItemController::AddItem(const ItemRef& item, bool isReward) {
    AddItems({item}, isReward);
}

void CoreItemController::AddItems(const std::vector<ItemRef>& list, bool isReward) {
    if (ApplyItems(list, isReward)) SavePlayerStock();
    RaiseEventUpdate();
}

void CoreItemController::Exchange(const std::vector<ItemRef>& price, const std::vector<ItemRef>& bought) {
    const bool paid = ApplyItems(price, false);
    // ApplyItems stands left of the || so that the goods are credited even when `paid` is already
    // true; swapped, short-circuiting would skip them.
    if (ApplyItems(bought, true) || paid) SavePlayerStock();
    RaiseEventUpdate();
}

bool CoreItemController::ApplyItems(const std::vector<ItemRef>& list, bool isReward) {
    std::vector<ItemInfo>* stock = PlayerStock();
    if (!stock) return false;
    for (const ItemRef& item : list) {
        if (!item) continue;
        ItemInfo& info = item->GetItemInfo();
        if (item->IsStack()) {
            ItemInfo& rec = StockRecord(info.id);
            // A reward that would overflow a balance saturates instead of wrapping.
            rec.count = isReward ? CheckedMath::Add(rec.count, info.count) : CheckedMath::Sub(rec.count, info.count);
        } else if (isReward) {
            // A count of zero still grants one piece.
            int n = info.count == 0 ? 1 : info.count;
            if (n > kMaxPiecesPerGrant) {
                Log::Warning("AddItems: " + info.id + " x" + std::to_string(n) + " capped at " +
                             std::to_string(kMaxPiecesPerGrant) + " pieces");
                n = kMaxPiecesPerGrant;
            }
            // `info` refers to the item's own record, so the passed item is left with a count of 1
            // as well.
            info.count = 1;
            // Every piece is its own record; a negative count grants nothing.
            for (int k = 0; k < n; ++k) stock->push_back(info);
        }
    }
    return true;
}

ItemRef CoreItemController::CheakItems(const std::vector<ItemRef>& currencies) {
    if (!PlayerStock()) return {};
    for (const ItemRef& price : currencies) {
        if (!price) continue;
        const ItemInfo& p = price->GetItemInfo();
        const ItemInfo& rec = StockRecord(p.id);
        // Widened before subtracting so that extreme counts cannot wrap. A balance of 5 against a
        // price of 8 gives -3, and that currency is returned.
        if (static_cast<long long>(rec.count) - p.count < 0) {
            const ItemInfo copy = rec;
            return GetNewItem(copy);
        }
    }
    return {};
}

// Rebuilds the stock by granting every known record back to an emptied list. Stack records of 3
// and 4 under one id return as a single 7, while a non-stacking record of 3 returns as three
// records of 1. Records with an empty id are dropped without being kept.
void CoreItemController::CheakStakItems() {
    std::vector<ItemInfo>* stock = PlayerStock();
    if (!stock) return;
    std::vector<ItemInfo> named;
    std::vector<ItemInfo> unknown;
    for (const ItemInfo& rec : *stock) {
        if (rec.id.empty()) continue;
        named.push_back(rec);
        if (!FindDefinition(rec.id)) unknown.push_back(rec);
    }
    // Has to happen before the clear below, because AddItems then saves a stock that lacks these
    // records.
    if (!unknown.empty()) KeepDroppedRecords(unknown);
    std::vector<ItemRef> live = GetItems(named);
    stock->clear();
    AddItems(live, true);
    // The live copies only carried the records across; they are not part of any scene's content.
    for (const ItemRef& r : live)
        if (r) engine().Destroy(r->ItemObject());
}

void CoreItemController::RaiseEventUpdate() {
    // A copy, so a listener may subscribe others while the event runs.
    auto listeners = eventUpdate;
    // Listeners registered by id run after those in `eventUpdate`.
    for (const auto& [id, fn] : removableListeners_) listeners.push_back(fn);
    for (auto& fn : listeners)
        if (fn) fn();
}

int CoreItemController::AddUpdateListener(std::function<void()> fn) {
    // Ids count upward and are not reused, so removing an old id twice cannot hit a newer
    // listener.
    removableListeners_.emplace_back(nextListenerId_, std::move(fn));
    return nextListenerId_++;
}

void CoreItemController::RemoveUpdateListener(int id) {
    std::erase_if(removableListeners_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace Talvenor
