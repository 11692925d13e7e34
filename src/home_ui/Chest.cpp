/*
 * Opens a chest whose count of openings, kept in chestInfo, falls back to zero once
 * countHourToRemoveCost hours have passed since the first of them. GetReward settles that expiry,
 * then reaches Get directly, through a confirmation window or, for ChestAD, after a finished
 * video. Get hands out the loot and has OpenChest count and save the opening. TimeProcess shows
 * the time left and makes the same reset when it runs out.
 */
#include "home_ui/Chest.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "core/DateText.h"
#include "core/LocalizationManager.h"
#include "home_ui/WindowUpdate.h"
#include "items/ItemDatabase.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

int Chest::PriceFor(int gain, int countOpen) {
    if (gain <= 0 || countOpen <= 0) return 0;
    // A gain of 50 with 3 openings gives 150. The product is taken in 64 bits, so a result too
    // large for int is cut to INT_MAX instead of overflowing.
    const long long p = static_cast<long long>(gain) * countOpen;
    return p > INT_MAX ? INT_MAX : static_cast<int>(p);
}

std::string Chest::CountdownText(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    char text[16];
    // 3725 seconds read 01:02:05. Taking the hours modulo 24 keeps the text at eight characters,
    // within the buffer.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>((seconds / 3600) % 24),
                  static_cast<int>((seconds / 60) % 60), static_cast<int>(seconds % 60));
    return text;
}

void Chest::Start() {
    InitChest();
    // Set after InitChest, so OnEnable cannot start a countdown before the saved state is loaded.
    initialized_ = true;
    RestartCountdown();
}

void Chest::OnEnable() {
    // The countdown ends with the window; showing it again starts one (and only one) anew.
    if (initialized_) RestartCountdown();
}

void Chest::InitChest() {
    if (std::optional<ChestInfo> saved = readChestInfo(chestInfo.id)) chestInfo = *saved;
    ExpireIfOver();
    InitInfo();
}

void Chest::InitInfo() {
    UpdateInfo();
}

void Chest::UpdateInfo() {
    if (currencyUI) currencyUI->Init(ItemDatabase::NewItem(engine(), currency, Price()), false, false);
}

void Chest::GetReward() {
    // An expired count would give an outdated price, so it is reset before Price() is read.
    ExpireIfOver();
    if (Price() == 0) {
        Get();
        return;
    }
    WindowUpdate* window = WindowUpdate::instance;
    if (!window) return;
    Handle<Chest> self(this);
    window->OpenWindow(
        {ItemDatabase::NewItem(engine(), currency, Price())},
        [self] {
            if (self) self->Get();
        },
        LocalizationManager::GetText("id_open"),
        headId.empty() ? std::string()
                       : WindowUpdate::HeadText("id_shop_open_head", LocalizationManager::GetText(headId)));
}

void Chest::Get() {
    std::vector<ItemRef> loot;
    if (reward) {
        reward->GetReward();
        loot = reward->dropedList;
    }
    if (ItemDatabase* db = ItemDatabase::Current(engine()); db && !loot.empty()) db->AddItems(loot, true);
    // Counted before UpdateInfo, so the price shown is already that of the next opening.
    OpenChest();
    UpdateInfo();
    showLoot(loot);
}

void Chest::OpenChest() {
    // If the period is over the count restarts, and this opening becomes the first of a new one.
    ExpireIfOver();
    chestInfo.countOpen = std::min(chestInfo.countOpen + 1, SaveLimits::kMaxCount);
    // Later openings keep the first date, so they do not push the end back.
    if (chestInfo.countOpen == 1) {
        chestInfo.dateFirstOpen = DateText::Write(Now());
        RestartCountdown();
    }
    writeChestInfo(chestInfo);
}

DateTime Chest::Now() const {
    return engine().Clock().Now();
}

int64_t Chest::GetTimeToRemove() const {
    std::optional<DateTime> start = DateText::Parse(chestInfo.dateFirstOpen);
    // A date that cannot be read leaves no time, which ExpireIfOver treats as over.
    if (!start) return 0;
    // With 24 hours and a first opening one hour ago, 82800 seconds remain.
    const int64_t end = start->seconds + static_cast<int64_t>(countHourToRemoveCost) * 3600;
    return std::max<int64_t>(0, end - Now().seconds);
}

void Chest::ExpireIfOver() {
    if (chestInfo.countOpen > 0 && GetTimeToRemove() <= 0) {
        // The reset is not saved here; InitChest reaches it again from the stored date.
        chestInfo.countOpen = 0;
        UpdateInfo();
    }
}

void Chest::RestartCountdown() {
    // Stopping first keeps a single countdown running however often this is called.
    StopAllCoroutines();
    if (gameObject()->activeInHierarchy()) StartCoroutine(TimeProcess());
}

Routine Chest::TimeProcess() {
    if (chestInfo.dateFirstOpen.empty()) {
        if (timeText) timeText->gameObject()->SetActive(false);
        co_return;
    }
    if (timeText) timeText->gameObject()->SetActive(true);
    for (;;) {
        const int64_t remaining = GetTimeToRemove();
        if (remaining <= 0) {
            if (timeText) {
                timeText->SetText("");
                timeText->gameObject()->SetActive(false);
            }
            // The date stays set, so a countdown restarted later ends here again at once.
            chestInfo.countOpen = 0;
            UpdateInfo();
            co_return;
        }
        if (timeText) timeText->SetText(CountdownText(remaining));
        co_await NextFrame{};
    }
}

void ChestAD::InitInfo() {
    UpdateInfo();
}

void ChestAD::UpdateInfo() {
    if (!textCountOpen) return;
    std::string text = std::to_string(chestInfo.countOpen) + " / " + std::to_string(countMaxOpen);
    if (chestInfo.countOpen >= countMaxOpen) text = "<color=red>" + text + "</color>";
    textCountOpen->SetText(text);
}

void ChestAD::GetReward() {
    // A press while a video plays opens nothing more.
    if (videoPlaying_) return;
    // Comes before the limit check, because an expired period frees the openings again.
    ExpireIfOver();
    if (chestInfo.countOpen >= countMaxOpen) return;
    if (!showAd.WiredOrWarn()) return;
    Handle<ChestAD> self(this);
    videoPlaying_ = true;
    const bool started = showAd([self](bool finished) {
        if (!self) return;
        // Cleared for every ending, while an unfinished video neither gives loot nor counts as an
        // opening.
        self->videoPlaying_ = false;
        if (finished) self->Get();
    });
    if (!started) {
        videoPlaying_ = false;
        tellNotReady();
    }
}
