#pragma once
// The shop's offers at run time: live copies of the catalogue joined to their saved records, and
// the one-time bonus of the first special grant, whose mark is saved with its credit.
#include <functional>
#include <optional>
#include <vector>

#include "core/SaveManager.h"
#include "core/StoreSave.h"
#include "items/ItemRef.h"
#include "items/OfferStor.h"
#include "items/PlayerManager.h"
#include "items/Reward.h"
#include "platform/Component.h"
#include "platform/Hook.h"

class OfferStorManager : public Component {
    NW_COMPONENT(OfferStorManager)
public:
    static constexpr int kFirstPayCells = 10;

    std::vector<OfferStor> offers;
    std::vector<OfferStor> offersStor;
    StoreSave storeSave;
    Handle<Talvenor::Reward> rewardFirstBuy;
    Handle<SaveManager> saveManager;
    Handle<PlayerManager> playerManager;
    // Shows rolled items in the reward window, which credits them when confirmed and then runs
    // the action; wired where the scenes are built.
    Hook<void(std::vector<ItemRef>, std::function<void()>)> openRewardWindow{"OfferStorManager::openRewardWindow"};

    bool WantsUpdate() const override { return false; }

    // The saved shop (or none) joined to the catalogue by id; nothing is written.
    void InitStor(std::optional<StoreSave> saved);
    std::vector<OfferStor> GetOffers(OfferStor::OfferStorType type) const;
    // The one-time bonus: rolled and shown, and only once the reward window credits it is the
    // bonus marked given and saved, with the home storage enlarged; a second call does nothing.
    void SetFirstPay();
    bool GetFirstPay() const { return storeSave.isFirstPay; }

private:
    bool bonusShowing_ = false;
};
