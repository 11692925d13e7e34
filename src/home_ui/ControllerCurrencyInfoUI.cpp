/*
 * Shows two store balances on their cards and animates every change between them. InitInfo shows
 * the balances as they stand and subscribes to the item store, whose notifications then run
 * UpdateInfo. That sets a start, a target and a zero time, and a single CountProcess routine
 * carries both cards there through Show. The three balance arrays share one index: 0 for Donat, 1
 * for Common.
 */
#include "home_ui/ControllerCurrencyInfoUI.h"

#include <algorithm>
#include <string>

#include "home_ui/CurrencyUI.h"
#include "items/ItemDatabase.h"
#include "platform/Engine.h"
#include "platform/ui/Text.h"

void ControllerCurrencyInfoUI::Awake() {
    instance = this;
}

void ControllerCurrencyInfoUI::OnDestroy() {
    if (instance == this) instance = nullptr;
    if (ItemDatabase* db = ItemDatabase::Current(engine()); db && listener_) db->RemoveUpdateListener(listener_);
    listener_ = 0;
}

void ControllerCurrencyInfoUI::OnDisable() {
    // The routine does not outlive the deactivation, so its flag is cleared here; left set, it
    // would keep UpdateInfo from ever starting another count.
    if (!counting_) return;
    counting_ = false;
    for (int i = 0; i < 2; ++i) Show(i, target_[i]);
}

void ControllerCurrencyInfoUI::InitInfo() {
    // The first balances are shown as they are; only later changes count.
    ItemDatabase* db = ItemDatabase::Current(engine());
    if (db) {
        target_[0] = db->GetCurrencyInfo(ItemDatabase::TypeCurrencies::Donat).count;
        target_[1] = db->GetCurrencyInfo(ItemDatabase::TypeCurrencies::Common).count;
        for (int i = 0; i < 2; ++i) Show(i, target_[i]);
    }
    // A nonzero listener_ marks the subscription as made, so a repeated InitInfo refreshes the
    // cards without adding a second listener.
    if (!db || listener_) return;
    Handle<ControllerCurrencyInfoUI> self(this);
    listener_ = db->AddUpdateListener([self] {
        if (self) self->UpdateInfo();
    });
}

void ControllerCurrencyInfoUI::UpdateInfo() {
    ItemDatabase* db = ItemDatabase::Current(engine());
    if (!db) return;
    const long long donat = db->GetCurrencyInfo(ItemDatabase::TypeCurrencies::Donat).count;
    const long long common = db->GetCurrencyInfo(ItemDatabase::TypeCurrencies::Common).count;
    if (donat == target_[0] && common == target_[1]) return;
    // A change during a count starts a new one from what is shown.
    from_[0] = shown_[0];
    from_[1] = shown_[1];
    target_[0] = donat;
    target_[1] = common;
    elapsed_ = 0;
    if (!gameObject()->activeInHierarchy()) {
        for (int i = 0; i < 2; ++i) Show(i, target_[i]);
        return;
    }
    // A count already running reads the new start, target and time on its next frame, so it needs
    // no second routine.
    if (!counting_) StartCoroutine(CountProcess());
}

long long ControllerCurrencyInfoUI::CountAt(long long from, long long to, float elapsed) {
    if (elapsed >= kCountSeconds || elapsed < 0) return to;
    // Halfway through, at 0.4 s of 0.8 s, a count from 100 to 200 shows 150. The cast drops the
    // fraction towards `from`, so the number never runs past `to`.
    const double t = static_cast<double>(elapsed) / kCountSeconds;
    return from + static_cast<long long>(static_cast<double>(to - from) * t);
}

Routine ControllerCurrencyInfoUI::CountProcess() {
    counting_ = true;
    while (elapsed_ < kCountSeconds) {
        for (int i = 0; i < 2; ++i) Show(i, CountAt(from_[i], target_[i], elapsed_));
        co_await NextFrame{};
        elapsed_ += engine().time.unscaledDeltaTime;
    }
    for (int i = 0; i < 2; ++i) Show(i, target_[i]);
    counting_ = false;
}

void ControllerCurrencyInfoUI::Show(int card, long long value) {
    shown_[card] = value;
    CurrencyUI* ui = card == 0 ? currencyDonat.Get() : currancyCommon.Get();
    if (!ui) return;
    // The card keeps its icon and item (a tap opens its info); only the number moves.
    if (!ui->item()) {
        // The amount of 1 only gives the card its icon and item; the real number replaces the text
        // right below.
        if (ItemDatabase* db = ItemDatabase::Current(engine()))
            ui->Init(db->GetNewCurrency(
                         card == 0 ? ItemDatabase::TypeCurrencies::Donat : ItemDatabase::TypeCurrencies::Common, 1),
                     true, false);
    }
    if (ui->value) ui->value->SetText(std::to_string(value));
}
