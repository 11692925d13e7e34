/*
 * Plays one rewarded video at a time: ShowAd stores the two callbacks and raises showing_, and
 * AdCallbackhandler later takes them out and runs them.
 */
#include "home_ui/AdsManager.h"

#include "platform/Engine.h"

void AdsManager::Awake() {
    instance = this;
}

void AdsManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

bool AdsManager::ShowAd(std::function<void()> action, const std::string& zone,
                        std::function<void(AdService::ShowResult)> ended) {
    if (showing_) return false;
    AdService& ads = engine().Service<Advertising>().service();
    const std::string placement = zone.empty() ? AdService::kDefaultPlacement : zone;
    if (!ads.IsReady(placement)) return false;
    actionReward_ = std::move(action);
    ended_ = std::move(ended);
    // Raised before Show, so an answer given inside that call still leaves showing_ false
    // afterwards.
    showing_ = true;
    Handle<AdsManager> self(this);
    ads.Show(placement, [self](AdService::ShowResult r) {
        if (self) self->AdCallbackhandler(r);
    });
    return true;
}

void AdsManager::AdCallbackhandler(AdService::ShowResult result) {
    lastResult = result;
    showing_ = false;
    // Both callbacks leave the members before either runs, so an action that calls ShowAd again
    // does not have its new callbacks wiped.
    std::function<void()> action = std::move(actionReward_);
    std::function<void(AdService::ShowResult)> ended = std::move(ended_);
    actionReward_ = nullptr;
    ended_ = nullptr;
    if (Pays(result) && action) action();
    if (ended) ended(result);
}
