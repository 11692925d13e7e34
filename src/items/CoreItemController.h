#pragma once
// The generic item store: every item definition, turning saved records into live items, adding
// and paying items and amounts in the player's stock, and checking whether a price is affordable.
#include <functional>
#include <string>
#include <vector>

#include "core/ItemInfo.h"
#include "items/IItem.h"
#include "items/ItemRef.h"
#include "platform/Component.h"

namespace Talvenor {

class CoreItemController : public Component {
    NW_COMPONENT(CoreItemController)
public:
    // Listeners called after every AddItems (the player profile re-checks the level here).
    std::vector<std::function<void()>> eventUpdate;
    // Listeners of screens that die before the store does: the id from AddUpdateListener removes
    // one again, so a closed screen is never called and the list does not grow per scene load.
    int AddUpdateListener(std::function<void()> fn);
    void RemoveUpdateListener(int id);
    // How many screens listen now; loading a scene again must not leave the old ones behind.
    size_t UpdateListenerCount() const { return removableListeners_.size(); }
    // Every item definition: modules, then currencies, then boxes.
    std::vector<ItemRef> items;

    // Most pieces one grant of a non-stacking item adds (one record each). A count beyond it
    // can only come from a damaged save or a content slip and would otherwise allocate without end.
    static constexpr int kMaxPiecesPerGrant = 1000;

    bool WantsUpdate() const override { return false; }

    virtual void Init() {}
    void InitItems(const std::vector<std::vector<ItemRef>>& lists);

    // The definition whose record id is `id`, first match in `items`.
    IItem* FindDefinition(const std::string& id) const;
    // Live copies of the definitions the records name, each with its own copy of its record.
    // Records without a definition (or not of kind T) are skipped and logged as "NotFind" + id.
    std::vector<ItemRef> GetItems(const std::vector<ItemInfo>& info);
    template <class T>
    std::vector<Handle<T>> GetItemsOf(const std::vector<ItemInfo>& info) {
        std::vector<Handle<T>> out;
        for (const ItemRef& r :
             MakeItems(info, [](IItem* i) { return dynamic_cast<T*>(i->ItemComponent()) != nullptr; }))
            out.emplace_back(r.As<T>());
        return out;
    }
    ItemRef GetNewItem(const ItemInfo& info);

    void AddItem(const ItemRef& item, bool isReward);
    void AddItems(const std::vector<ItemRef>& items, bool isReward);
    // Pays `price` and credits `bought` in one save of the stock, so no moment exists at which
    // the price is gone and the goods are not there yet.
    void Exchange(const std::vector<ItemRef>& price, const std::vector<ItemRef>& bought);
    // The first price entry the player cannot pay, as a live item carrying the player's balance.
    ItemRef CheakItems(const std::vector<ItemRef>& currencies);
    // Normalises the stock: merges stacks, splits pieces, drops records without a definition
    // (first handed to KeepDroppedRecords, so that a renamed id or a typo loses nothing for good).
    void CheakStakItems();

    void RaiseEventUpdate();

protected:
    // Where the player's stock lives and how it is saved; the game database supplies them.
    virtual std::vector<ItemInfo>* PlayerStock() { return nullptr; }
    virtual void SavePlayerStock() {}
    // Keeps the records the normalisation is about to drop somewhere outside the stock.
    virtual void KeepDroppedRecords(const std::vector<ItemInfo>&) {}
    std::vector<ItemRef> MakeItems(const std::vector<ItemInfo>& info, const std::function<bool(IItem*)>& accept);
    ItemInfo& StockRecord(const std::string& id);

private:
    // Changes the stock in memory only; false when there is no stock to change.
    bool ApplyItems(const std::vector<ItemRef>& items, bool isReward);

    std::vector<std::pair<int, std::function<void()>>> removableListeners_;
    int nextListenerId_ = 1;
};

}  // namespace Talvenor
