#pragma once
// Timed chests. A Chest opens again and again, each opening of a period dearer than the last (free,
// then `gain`, then 2 × `gain` ...); a period starts with its first opening and lasts
// `countHourToRemoveCost` hours, after which the price is free again. A ChestAD opens after a
// rewarded video instead, at most `countMaxOpen` times a period. The price is paid, the loot
// credited and the opening saved in one step, so quitting at any moment loses none of them.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/ChestInfo.h"
#include "home_ui/CurrencyUI.h"
#include "items/Reward.h"
#include "platform/Clock.h"
#include "platform/Component.h"
#include "platform/Hook.h"
#include "platform/Routine.h"
#include "platform/ui/Text.h"

class Chest : public Component {
    NW_COMPONENT(Chest)
public:
    ChestInfo chestInfo;
    // The currency the price is paid in (an id of the item catalogue).
    std::string currency;
    // The text id of the chest's name (the price window's title says what is opened).
    std::string headId;
    Handle<CurrencyUI> currencyUI;
    Handle<Text> timeText;
    Handle<Talvenor::Reward> reward;
    int gain = 0;
    int countHourToRemoveCost = 24;
    int countMaxOpen = 0;

    // Where the chest records live (the timed-event state); wired where the scenes are built.
    Hook<std::optional<ChestInfo>(int id)> readChestInfo{"Chest::readChestInfo"};
    Hook<void(const ChestInfo&)> writeChestInfo{"Chest::writeChestInfo"};
    // Shows the loot that has been credited; wired to the message window.
    Hook<void(const std::vector<ItemRef>& loot)> showLoot{"Chest::showLoot"};

    void Start() override;
    void OnEnable() override;
    bool WantsUpdate() const override { return false; }

    void InitChest();
    virtual void InitInfo();
    virtual void UpdateInfo();
    // Bound to the chest's open control.
    virtual void GetReward();
    // Rolls the loot, credits it and saves the opening, then shows what came out.
    void Get();
    void OpenChest();
    // Seconds left in the current period; 0 when none runs, it is over or its start is unreadable.
    int64_t GetTimeToRemove() const;

    int Price() const { return PriceFor(gain, chestInfo.countOpen); }
    // `gain` × `countOpen`, held at the largest price rather than wrapping.
    static int PriceFor(int gain, int countOpen);
    // "hh:mm:ss" of the remaining time, whole days left out: 29 h 30 min reads "05:30:00".
    static std::string CountdownText(int64_t seconds);

protected:
    // Ends a period that is over: the count falls back to 0 (saved with the next opening).
    void ExpireIfOver();
    void RestartCountdown();
    Routine TimeProcess();
    DateTime Now() const;
    bool initialized_ = false;
};

class ChestAD : public Chest {
    NW_COMPONENT(ChestAD)
public:
    Handle<Text> textCountOpen;
    // Shows a rewarded video and reports whether it was watched to the end; false when no video
    // is ready. Wired to the advertising manager.
    Hook<bool(std::function<void(bool finished)> done)> showAd{"ChestAD::showAd"};
    // Tells the player that no video is ready; wired to the message window.
    Hook<void()> tellNotReady{"ChestAD::tellNotReady"};

    void InitInfo() override;
    void UpdateInfo() override;
    void GetReward() override;
    bool videoPlaying() const { return videoPlaying_; }

private:
    bool videoPlaying_ = false;
};
