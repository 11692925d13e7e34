/*
 * Runs rewarded videos through an exchangeable service. The scripted one answers inside Show
 * itself; the desktop one builds an overlay in the active scene and returns, leaving a countdown
 * component on that overlay to report later. Callers must therefore cope with a callback that runs
 * before Show returns as well as one that runs frames afterwards.
 */
#include "platform/Ads.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

bool ScriptedAdService::IsReady(const std::string& placement) const {
    auto it = ready_.find(placement);
    return it == ready_.end() ? readyAll_ : it->second;
}

void ScriptedAdService::Show(const std::string& placement, std::function<void(ShowResult)> callback) {
    // Counts requests, including those that fail because the placement is not ready.
    ++shown_;
    const ShowResult r = IsReady(placement) ? next_ : ShowResult::Failed;
    if (callback) callback(r);
}

namespace {
// The running countdown; it reports once, however it ends.
class AdCountdown : public Component {
    NW_COMPONENT(AdCountdown)
public:
    float left = 5;
    Handle<Text> counter;
    std::function<void(AdService::ShowResult)> callback;

    void Update() override {
        left -= engine().time.unscaledDeltaTime;
        // Rounded up, so 4.2 seconds left reads 5 and the last second reads 1; the max keeps an
        // overshoot at 0.
        if (Text* t = counter.Get()) t->SetText(std::to_string(static_cast<int>(std::ceil(std::max(left, 0.0f)))));
        if (left <= 0) End(AdService::ShowResult::Finished);
    }
    void Skip() { End(AdService::ShowResult::Skipped); }
    // Reaches the caller only if the overlay goes away by other means: after a finish or a skip
    // the callback is already cleared.
    void OnDestroy() override { Report(AdService::ShowResult::Failed); }

private:
    void End(AdService::ShowResult r) {
        // The result goes out before the destruction, since OnDestroy would otherwise claim the
        // callback with Failed.
        Report(r);
        engine().Destroy(gameObject());
    }
    void Report(AdService::ShowResult r) {
        if (!callback) return;
        // Emptied before the call, so a callback that destroys this object or leads back here
        // cannot be run twice.
        auto cb = std::move(callback);
        callback = nullptr;
        cb(r);
    }
};
}  // namespace

void DesktopAdService::Show(const std::string& placement, std::function<void(ShowResult)> callback) {
    Log::Info("ads: showing a simulated video for " + placement);
    auto text = [this](const std::string& id) { return textOf.WiredOrWarn() ? textOf(id) : id; };
    UiBuilder ui(engine_.ActiveScene());
    Canvas* canvas = ui.MakeCanvas("AdVideo", {1280, 720}, 500);
    RectTransform* root = canvas->gameObject()->GetComponent<RectTransform>();
    // Inactive while being built, so the countdown cannot start before its seconds, callback and
    // counter are set.
    root->gameObject()->SetActive(false);
    Image* back = ui.Panel(root, "Back", {0.5f, 0.5f}, {0, 0}, {4000, 4000}, Color(0.01f, 0.01f, 0.03f, 1));
    back->raycastTarget = true;
    ui.Label(root, "Title", {0.5f, 0.5f}, {0, 120}, {900, 80}, text("id_ad_video_title"), 48);
    auto* countdown = root->gameObject()->AddComponent<AdCountdown>();
    countdown->left = seconds_;
    countdown->callback = std::move(callback);
    countdown->counter = ui.Label(root, "Counter", {0.5f, 0.5f}, {0, 0}, {300, 140}, "", 96);
    Button* skip = ui.MakeButton(root, "ButtonSkip", {1, 1}, {-130, -60}, {200, 70}, text("id_ad_skip"),
                                 Color(0.3f, 0.3f, 0.4f, 1));
    skip->onClick.Bind<AdCountdown>(countdown, &AdCountdown::Skip);
    root->gameObject()->SetActive(true);
}

Advertising::Advertising(Engine& engine) {
    if (engine.Config().headless) service_ = std::make_shared<ScriptedAdService>();
    else service_ = std::make_shared<DesktopAdService>(engine);
}

ScriptedAdService& Advertising::Scripted() {
    // Replacing another service drops the hold on it here, so fetch service() again afterwards.
    if (auto* s = dynamic_cast<ScriptedAdService*>(service_.get())) return *s;
    auto s = std::make_shared<ScriptedAdService>();
    service_ = s;
    return *s;
}
