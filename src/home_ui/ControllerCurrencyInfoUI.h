#pragma once
// The currency bar of the home scene: the player's common and premium balances, refreshed after
// every credit or payment. A change counts up (or down) to the new balance in at most
// kCountSeconds, whatever the amount.
#include "home_ui/CurrencyUI.h"
#include "platform/Component.h"
#include "platform/Routine.h"

class ControllerCurrencyInfoUI : public Component {
    NW_COMPONENT(ControllerCurrencyInfoUI)
public:
    static constexpr float kCountSeconds = 0.8f;
    static inline ControllerCurrencyInfoUI* instance = nullptr;

    Handle<CurrencyUI> currencyDonat;
    Handle<CurrencyUI> currancyCommon;

    void Awake() override;
    void OnDestroy() override;
    // Routines end with the object's deactivation: the cards jump to the balances.
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

    void InitInfo();
    void UpdateInfo();

    // The number shown `elapsed` seconds into a count from `from` to `to`.
    static long long CountAt(long long from, long long to, float elapsed);
    // What the cards show now.
    long long shownDonat() const { return shown_[0]; }
    long long shownCommon() const { return shown_[1]; }

private:
    Routine CountProcess();
    void Show(int card, long long value);
    long long shown_[2] = {0, 0};
    long long from_[2] = {0, 0};
    long long target_[2] = {0, 0};
    float elapsed_ = 0;
    bool counting_ = false;
    int listener_ = 0;
};
