#pragma once
// A drop table: currency, module and box groups rolled into live items. Subclasses decide what
// happens with a roll (the reward window, the battle's loot).
#include <vector>

#include "items/BoxDrop.h"
#include "items/CurrencyDrop.h"
#include "items/ItemDatabase.h"
#include "items/ItemRef.h"
#include "items/RewardBox.h"
#include "platform/Component.h"

namespace Talvenor {

class Reward : public Component {
    NW_COMPONENT(Reward)
public:
    std::vector<ItemRef> dropedList;
    std::vector<CurrencyDrop> dropCurrencyList;
    std::vector<RewardBox> dropItemsList;
    std::vector<BoxDrop> dropBoxList;
    bool isGarantDropRandom = false;
    int maxItemsDrop = 1;
    float dropCoof = 1;
    // The item store that makes the live items; the running game's database when not set.
    Handle<ItemDatabase> itemDatabase;

    bool WantsUpdate() const override { return false; }

    void GetReward();
    // Everything the table can give, without rolling.
    std::vector<ItemRef> GetPrevieReward();
    // For each entry of GetPrevieReward, in its order: the chance (0..1) that one roll gives it.
    std::vector<float> PreviewOdds() const;
    virtual void ActionReward() {}

    // The configured drop table, in file order.
    void Fields(FieldVisitor& v);

private:
    ItemDatabase* Database() const;
};

}  // namespace Talvenor
