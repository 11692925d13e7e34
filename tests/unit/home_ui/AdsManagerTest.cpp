// Rewarded videos: only a video watched to the end pays, a video that is not ready shows nothing
// and pays nothing, and a second video is refused while one is still playing.
#include <gtest/gtest.h>

#include <memory>

#include "home_ui/AdsManager.h"
#include "platform/Ads.h"
#include "platform/Engine.h"

namespace {
// A service whose videos end only when the test says so, so a video can be "still playing".
class HeldAdService : public AdService {
public:
    bool ready = true;
    int shown = 0;
    std::string placement;
    std::function<void(ShowResult)> pending;
    bool IsReady(const std::string&) const override { return ready; }
    void Show(const std::string& p, std::function<void(ShowResult)> callback) override {
        ++shown;
        placement = p;
        pending = std::move(callback);
    }
    void End(ShowResult r) {
        auto cb = std::move(pending);
        pending = nullptr;
        cb(r);
    }
};

struct AdsWorld {
    Engine engine;
    std::shared_ptr<HeldAdService> service = std::make_shared<HeldAdService>();
    AdsManager* ads = nullptr;
    AdsWorld() {
        engine.Service<Advertising>().Set(service);
        ads = engine.CreateObject("Ads")->AddComponent<AdsManager>();
    }
};

TEST(AdsManagerTest, OnlyAFinishedVideoPaysAndEveryEndingIsHeard) {
    using R = AdService::ShowResult;
    struct Case {
        R result;
        int paid;
    } cases[] = {{R::Finished, 1}, {R::Skipped, 0}, {R::Failed, 0}};
    for (const Case& c : cases) {
        AdsWorld w;
        int paid = 0;
        int ended = 0;
        ASSERT_TRUE(w.ads->ShowAd([&] { ++paid; }, "",
                                  [&](R r) {
                                      ++ended;
                                      EXPECT_EQ(r, c.result);
                                  }));
        EXPECT_EQ(w.service->placement, AdService::kDefaultPlacement) << "an empty zone is the default placement";
        EXPECT_EQ(paid, 0) << "nothing pays before the video ends";
        w.service->End(c.result);
        EXPECT_EQ(paid, c.paid) << static_cast<int>(c.result);
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(w.ads->lastResult, c.result);
        EXPECT_FALSE(w.ads->showing());
    }
}

TEST(AdsManagerTest, NotReadyShowsNothingAndTheCallerHearsSoAtOnce) {
    AdsWorld w;
    w.service->ready = false;
    int paid = 0;
    int ended = 0;
    EXPECT_FALSE(w.ads->ShowAd([&] { ++paid; }, "", [&](AdService::ShowResult) { ++ended; }));
    EXPECT_EQ(w.service->shown, 0);
    EXPECT_FALSE(w.ads->showing());
    EXPECT_EQ(paid + ended, 0);
    // Once a video is ready the next request plays.
    w.service->ready = true;
    EXPECT_TRUE(w.ads->ShowAd([&] { ++paid; }, "bonus"));
    EXPECT_EQ(w.service->placement, "bonus");
}

TEST(AdsManagerTest, ASecondVideoWhileOneRunsIsRefusedAndTheFirstStillPaysOnce) {
    AdsWorld w;
    int first = 0;
    int second = 0;
    ASSERT_TRUE(w.ads->ShowAd([&] { ++first; }, ""));
    EXPECT_FALSE(w.ads->ShowAd([&] { ++second; }, "")) << "refused while the first plays";
    EXPECT_EQ(w.service->shown, 1);
    w.service->End(AdService::ShowResult::Finished);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "the refused request never runs";
    // After the first ended, a new one may play.
    EXPECT_TRUE(w.ads->ShowAd([&] { ++second; }, ""));
    w.service->End(AdService::ShowResult::Finished);
    EXPECT_EQ(second, 1);
}

TEST(AdsManagerTest, TheInstanceIsTheLiveManagerAndAVideoEndingAfterItIsGoneIsHarmless) {
    AdsWorld w;
    EXPECT_EQ(AdsManager::instance, w.ads);
    int paid = 0;
    ASSERT_TRUE(w.ads->ShowAd([&] { ++paid; }, ""));
    w.engine.Destroy(w.ads->gameObject());
    w.engine.Step();
    EXPECT_EQ(AdsManager::instance, nullptr);
    w.service->End(AdService::ShowResult::Finished);
    EXPECT_EQ(paid, 0);
}
}  // namespace
