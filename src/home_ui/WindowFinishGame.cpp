/*
 * Shows the result of a finished run and pays for it. OpenWindow reads the run's figures, converts
 * the internal currency to common currency at a rate of 1 for a win or 0.4 for a loss, credits the
 * pay and then deletes the run. A rewarded video watched to the end doubles the rate once, and
 * PayDifference credits what is still owed. The amount already paid is remembered between the two,
 * so the count and the rate must stay in step with it. FinishGame ends the window's life by
 * loading the home scene.
 */
#include "home_ui/WindowFinishGame.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "core/DateText.h"
#include "core/FieldVisitor.h"
#include "core/LocalizationManager.h"
#include "core/ManagerScenes.h"
#include "core/MusicManager.h"
#include "dungeon/GameInfoManager.h"
#include "dungeon/Manager.h"
#include "items/IItem.h"
#include "items/ItemDatabase.h"
#include "platform/Ads.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/HorizontalLayoutGroup.h"

namespace {
constexpr int kHomeScene = 1;
}  // namespace

// A run manager assigned to the window takes precedence over the one held by Manager; the result
// is null if neither exists.
GameInfoManager* WindowFinishGame::RunState() const {
    if (gameInfoManager) return gameInfoManager.Get();
    Manager* m = Manager::instance;
    return m ? m->gameInfoManager.Get() : nullptr;
}

void WindowFinishGame::Awake() {
    instance = this;
}

void WindowFinishGame::OnDestroy() {
    // Clears the pointer only if it still refers to this window, so a later window that has taken
    // its place stays registered.
    if (instance == this) instance = nullptr;
}

std::string WindowFinishGame::FormatSpan(int64_t seconds) {
    // A clock set back during the run would give a negative span, which is shown as zero. 3725
    // seconds reads "01:02:05".
    if (seconds < 0) seconds = 0;
    const int64_t h = (seconds / 3600) % 24, m = (seconds / 60) % 60, s = seconds % 60;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", static_cast<int>(h), static_cast<int>(m), static_cast<int>(s));
    return buf;
}

int WindowFinishGame::Converted(int count, float factor) {
    // Rounds down: 4 at a rate of 0.4 is 1.6 and pays 1.
    const double v = std::floor(static_cast<double>(count) * static_cast<double>(factor));
    // Written as a negation so that NaN gives 0 as well as zero and negative products.
    if (!(v > 0)) return 0;
    // The limit is checked while the value is still a double, because casting one too large for an
    // int is undefined.
    return v >= SaveLimits::kMaxCount ? SaveLimits::kMaxCount : static_cast<int>(v);
}

std::string WindowFinishGame::FactorText(float factor) {
    char buf[32];
    // %g drops trailing zeros and the float's inexact tail: the rates read "0.4" and "1".
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(factor));
    return buf;
}

std::string WindowFinishGame::ProcText(float fraction) {
    return std::to_string(static_cast<long>(std::lround(static_cast<double>(fraction) * 100.0))) + " %";
}

void WindowFinishGame::OpenWindow(const std::string& head, bool isWin) {
    GameInfoManager* run = RunState();
    ItemDatabase* db = ItemDatabase::Current(engine());
    if (!run || !db) {
        Log::Error("WindowFinishGame: no run or item store; going home");
        FinishGame();
        return;
    }
    // A reference into the run, so everything taken from it must be read before DeleteGameInfo at
    // the end.
    const DangeInfo& d = run->dangeInfo;
    finished_ = false;
    doubled_ = false;
    adRunning_ = false;
    isWin_ = isWin;
    if (countEnemyDestroy) countEnemyDestroy->SetText(std::to_string(d.countEnemyDestroy));
    // Stays 0 when the start date cannot be parsed.
    int64_t span = 0;
    if (auto begun = DateText::Parse(d.dateBegin)) span = engine().Clock().Now().seconds - begun->seconds;
    if (timeGame) timeGame->SetText(FormatSpan(span));
    if (pointComplite) pointComplite->SetText(std::to_string(d.GetCompliteStars()));
    // Kept in a member because the conversion after a video needs the count when the run is
    // already gone.
    countInternalCurrency_ = db->GetCurrencyInfo(Currency::TypeCurrencies::Internal).count;
    if (getCurrencyInternal) getCurrencyInternal->SetText(std::to_string(countInternalCurrency_));
    if (getExp) getExp->SetText(std::to_string(d.getExp));
    if (damage) damage->SetText(std::to_string(d.damagePlayer));
    if (headText) headText->SetText(head);

    // Cards from an earlier opening are removed first; otherwise they would stay in the row and
    // FitCards would count them.
    for (const Handle<CurrencyUI>& c : cards_)
        if (c) engine().Destroy(c->gameObject());
    cards_.clear();
    std::vector<ItemRef> pay;
    if (isWin) {
        cofConvert_ = 1;
        if (procHpPlayer) procHpPlayer->SetText(ProcText(d.procHpShip));
        if (procArmorPlayer) procArmorPlayer->SetText(ProcText(d.procArmorShip));
        // Only a win pays out the items in the hold; after a loss the list starts empty and can
        // hold just the converted currency.
        pay = db->GetDangeHoldModels();
        if (CurrencyUI* prefab = prefabCurrencyUI.Get())
            for (const ItemRef& item : pay) {
                GameObject* go = engine().Instantiate(*prefab->gameObject(),
                                                      areaRewardModules ? areaRewardModules->transform() : nullptr);
                go->SetActive(true);
                if (auto* card = go->GetComponent<CurrencyUI>()) {
                    card->Init(item, true, false);
                    cards_.emplace_back(card);
                }
            }
        FitCards();
        if (blockAreaRewardModules) blockAreaRewardModules->SetActive(false);
    } else {
        cofConvert_ = 0.4f;
        if (procHpPlayer) procHpPlayer->SetText("0 %");
        if (procArmorPlayer) procArmorPlayer->SetText("0 %");
        if (blockAreaRewardModules) blockAreaRewardModules->SetActive(true);
    }
    // Paid before the run is deleted: quitting while the window is shown keeps what it shows.
    paidCommon_ = Converted(countInternalCurrency_, cofConvert_);
    if (paidCommon_ > 0) pay.push_back(db->GetNewCurrency(Currency::TypeCurrencies::Common, paidCommon_));
    // Items and currency are credited in one call.
    if (!pay.empty()) db->AddItems(pay, true);
    UpdateInfoCurrency();
    RefreshAdButton();
    if (ui) ui->SetActive(true);
    run->DeleteGameInfo();
}

void WindowFinishGame::FitCards() {
    RectTransform* row = areaRewardModules.Get();
    const CurrencyUI* prefab = prefabCurrencyUI.Get();
    const auto* card = prefab ? prefab->gameObject()->GetComponent<RectTransform>() : nullptr;
    // The row's scale and the card's height lead to divisors below, so zero or negative ones end
    // the fit here.
    if (!row || !card || row->transform()->GetLocalScale().x <= 0 || card->sizeDelta.y <= 0) return;
    // A card is taller than the box's frame leaves room for, and a long run's hold may be wider:
    // the row shrinks as a whole, measured from its room whatever an earlier fit made of it.
    const float scaleNow = row->transform()->GetLocalScale().x;
    const glm::vec2 room = row->sizeDelta * scaleNow;
    const auto* layout = row->gameObject()->GetComponent<HorizontalLayoutGroup>();
    const float n = static_cast<float>(cards_.size());
    const float spacing = layout ? layout->spacing : 0.0f;
    const float needed = n * card->sizeDelta.x + std::max(0.0f, n - 1) * spacing;
    // The height sets the first limit and the total width may lower it. For a room of 600 by 100
    // and ten cards of 100 by 125 without spacing, the height allows 0.8, the width 600 / 1000 =
    // 0.6, and 0.6 is used.
    float scale = std::min(1.0f, room.y / card->sizeDelta.y);
    if (needed > 0) scale = std::min(scale, room.x / needed);
    // Dividing by the scale keeps the row's area on screen unchanged: 600 wide at 0.6 becomes
    // 1000. The next fit multiplies the two again and gets the same room back.
    row->sizeDelta = room / scale;
    row->transform()->SetLocalScale({scale, scale, 1.0f});
}

void WindowFinishGame::UpdateInfoCurrency() {
    ItemDatabase* db = ItemDatabase::Current(engine());
    if (db) {
        if (internalCurrency)
            internalCurrency->Init(db->GetNewCurrency(Currency::TypeCurrencies::Internal, countInternalCurrency_), true,
                                   false);
        if (commonCurrency)
            commonCurrency->Init(
                db->GetNewCurrency(Currency::TypeCurrencies::Common, Converted(countInternalCurrency_, cofConvert_)),
                true, false);
    }
    if (cofConvertText) cofConvertText->SetText(FactorText(cofConvert_));
    if (Image* fill = fillCofConvert.Get()) {
        // The tween runs on after this method returns, so it holds a handle and checks it instead
        // of using the raw pointer. The fill stops at 1 even when a doubled win has a rate of 2.
        Handle<Image> h(fill);
        engine()
            .tweens
            .To([h] { return h ? h->fillAmount : 0.0f; },
                [h](float v) {
                    if (h) h->SetFillAmount(v);
                },
                std::min(cofConvert_, 1.0f), 0.4f)
            .SetTarget(fill->gameObject());
    }
}

void WindowFinishGame::RefreshAdButton() {
    const bool ready = engine().Service<Advertising>().service().IsReady(AdService::kDefaultPlacement);
    // Stricter than the label, which looks only at the doubling and at whether a video is ready; a
    // running video or a finished window also disables the button.
    const bool usable = ready && !doubled_ && !adRunning_ && !finished_;
    if (Button* b = buttonAd.Get()) b->interactable = usable;
    if (Text* t = textButtonAd.Get())
        t->SetText(LocalizationManager::GetText(doubled_ ? "id_finish_ad_done"
                                                : ready  ? "id_finish_ad_double"
                                                         : "id_finish_ad_not_ready"));
}

void WindowFinishGame::ShowAd() {
    AdService& ads = engine().Service<Advertising>().service();
    if (doubled_ || adRunning_ || finished_) return;
    if (!ads.IsReady(AdService::kDefaultPlacement)) {
        RefreshAdButton();
        return;
    }
    // Set before Show, because the callback clears it: set afterwards, a callback that ran at once
    // would leave the button blocked.
    adRunning_ = true;
    RefreshAdButton();
    Handle<WindowFinishGame> self(this);
    ads.Show(AdService::kDefaultPlacement, [self](AdService::ShowResult r) {
        if (!self) return;
        self->adRunning_ = false;
        // Any other result leaves the pay as it is, and the refresh below lets the player try
        // again if a video is ready.
        if (r == AdService::ShowResult::Finished) self->UpConvert();
        self->RefreshAdButton();
    });
}

void WindowFinishGame::UpConvert() {
    // One doubling per window: the video pays once.
    if (doubled_ || finished_) return;
    doubled_ = true;
    // The rate must change before PayDifference, which works out the new total from it.
    cofConvert_ *= 2;
    PayDifference();
    UpdateInfoCurrency();
}

void WindowFinishGame::PayDifference() {
    const int now = Converted(countInternalCurrency_, cofConvert_);
    // Subtracts what was credited instead of paying the same sum twice, since rounding can differ:
    // 4 at 0.4 paid 1, at 0.8 it is worth 3, so 2 are added.
    const int extra = now - paidCommon_;
    if (extra <= 0) return;
    if (ItemDatabase* db = ItemDatabase::Current(engine()))
        db->AddItems({db->GetNewCurrency(Currency::TypeCurrencies::Common, extra)}, true);
    paidCommon_ = now;
}

void WindowFinishGame::FinishGame() {
    if (finished_) return;
    // Set first, so a second press does not load the scene again and the refresh below disables
    // the video button.
    finished_ = true;
    RefreshAdButton();
    if (MusicManager* music = MusicManager::instance) music->PlayNewTrack(true);
    if (Manager* m = Manager::instance)
        if (m->managerScenes) {
            m->managerScenes->LoadScene(kHomeScene);
            return;
        }
    Log::Error("WindowFinishGame: no scene switcher to go home");
}

void WindowFinishGame::CloseWindow() {
    // Hides the window without leaving the scene; going home is left to FinishGame.
    if (ui) ui->SetActive(false);
}
