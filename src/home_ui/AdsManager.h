#pragma once
// Rewarded videos for the game: shows one through the advertising service and runs the caller's
// action only when the video was watched to the end. A video that is not ready is not shown and
// the caller hears so at once; a second video while one plays is refused.
#include <functional>
#include <string>

#include "platform/Ads.h"
#include "platform/Component.h"

class AdsManager : public Component {
    NW_COMPONENT(AdsManager)
public:
    static inline AdsManager* instance = nullptr;

    AdService::ShowResult lastResult = AdService::ShowResult::Failed;

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

    // Shows a video for `zone` (empty: the default placement). `action` runs only after a
    // finished video; `ended` (optional) hears every ending. False when no video is ready or one
    // is already playing: then nothing runs.
    bool ShowAd(std::function<void()> action, const std::string& zone,
                std::function<void(AdService::ShowResult)> ended = {});
    void AdCallbackhandler(AdService::ShowResult result);
    bool showing() const { return showing_; }

    // Only a video watched to the end pays.
    static bool Pays(AdService::ShowResult result) { return result == AdService::ShowResult::Finished; }

private:
    std::function<void()> actionReward_;
    std::function<void(AdService::ShowResult)> ended_;
    bool showing_ = false;
};
