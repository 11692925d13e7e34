/*
 * Joins the shop catalogue to the player's saved records and hands out the one-time bonus.
 * InitStor must run before GetOffers, which returns copies from the joined list. SetFirstPay rolls
 * the bonus and leaves the rest to a callback that the reward window runs.
 */
#include "items/OfferStorManager.h"

void OfferStorManager::InitStor(std::optional<StoreSave> saved) {
    storeSave = saved ? std::move(*saved) : StoreSave{};
    offersStor.clear();
    for (const OfferStor& offer : offers) {
        OfferStor copy = offer;
        const OfferStorInfo* record = nullptr;
        for (const OfferStorInfo& info : storeSave.offerStorInfos)
            if (info.id == offer.offerStorInfo.id) {
                record = &info;
                break;
            }
        if (!record) {
            // Adding may move the vector's elements, so the pointer is taken again afterwards;
            // Init then copies the record before the next offer can add another.
            storeSave.offerStorInfos.push_back(offer.offerStorInfo);
            record = &storeSave.offerStorInfos.back();
        }
        copy.Init(*record);
        offersStor.push_back(std::move(copy));
    }
}

std::vector<OfferStor> OfferStorManager::GetOffers(OfferStor::OfferStorType type) const {
    std::vector<OfferStor> out;
    for (const OfferStor& offer : offersStor)
        if (offer.offerStorType == type) out.push_back(offer);
    return out;
}

void OfferStorManager::SetFirstPay() {
    if (storeSave.isFirstPay || bonusShowing_) return;
    Handle<OfferStorManager> self(this);
    auto mark = [self] {
        if (!self) return;
        self->bonusShowing_ = false;
        if (self->storeSave.isFirstPay) return;
        self->storeSave.isFirstPay = true;
        if (self->saveManager) self->saveManager->Save(SaveManager::TypeSave::StorSave, self->storeSave);
        if (self->playerManager) self->playerManager->AddCellPlayerInHome(kFirstPayCells);
    };
    if (!openRewardWindow.WiredOrWarn()) return;
    std::vector<ItemRef> rolled;
    if (rewardFirstBuy) {
        rewardFirstBuy->GetReward();
        rolled = rewardFirstBuy->dropedList;
    }
    // Set before the window opens, so a callback that runs at once can still clear it.
    bonusShowing_ = true;
    openRewardWindow(std::move(rolled), mark);
}
