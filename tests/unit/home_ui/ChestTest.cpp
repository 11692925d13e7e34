// Timed chests: the price over a period, the countdown, the period's end, and the video chest.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "../items/ItemWorld.h"
#include "core/DateText.h"
#include "home_ui/Chest.h"
#include "platform/Clock.h"

namespace {
// A world whose time moves only when a test moves it, with a map as the saved chests and counters
// for saves and loot windows.
struct ChestWorld : ItemWorld {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::map<int, ChestInfo> store;
    int writes = 0;
    int shownLoot = 0;
    Talvenor::Reward* drop = nullptr;

    ChestWorld() {
        engine.SetClock(clock);
        clock->Set(DateTime::FromCivil(2026, 12, 30, 10, 0, 0));
        AddStandardCurrencies();
        Weapon* gun = AddModule("gun");
        AddShip("warden", AddCurrency("bp_warden", TC::Blueprint));
        Start(gun);
        // The loot is a guaranteed 5 scrap, so the scrap balance tells how many openings really
        // paid: three make 15.
        drop = engine.CreateTemplate("loot")->AddComponent<Talvenor::Reward>();
        Talvenor::CurrencyDrop scrap;
        scrap.currency = {Handle<Currency>(dynamic_cast<Currency*>(db->FindDefinition("scrap")->ItemComponent()))};
        scrap.count = 5;
        scrap.garantedDrop = true;
        drop->dropCurrencyList = {scrap};
    }
    // Builds the chest on an inactive object, so its settings and callbacks are in place before it
    // starts. The saved state is loaded by the time this returns, so a test that wants a stored
    // chest must fill the store first.
    template <class C>
    C* Make(int id, int gain, int hours, int maxOpen = 0) {
        GameObject* go = engine.CreateObject("Chest" + std::to_string(id));
        go->SetActive(false);
        C* c = go->AddComponent<C>();
        c->chestInfo.id = id;
        c->currency = "money";
        c->gain = gain;
        c->countHourToRemoveCost = hours;
        c->countMaxOpen = maxOpen;
        c->reward = drop;
        // An id that was never saved gives no value, which is different from a saved record with
        // an empty date.
        c->readChestInfo = [this](int i) -> std::optional<ChestInfo> {
            auto it = store.find(i);
            if (it == store.end()) return std::nullopt;
            return it->second;
        };
        c->writeChestInfo = [this](const ChestInfo& info) {
            store[info.id] = info;
            ++writes;
        };
        c->showLoot = [this](const std::vector<ItemRef>&) { ++shownLoot; };
        go->SetActive(true);
        engine.Step();
        return c;
    }
    // Moves the clock and then runs one step, so the chest notices the new time before the test
    // looks at it.
    void Advance(int64_t seconds) {
        clock->Set(clock->Now().AddSeconds(seconds));
        engine.Step();
    }
};
}  // namespace

TEST(ChestTest, PriceRisesByGainEachOpeningAndFallsBackToFreeAfterThePeriod) {
    ChestWorld w;
    Chest* chest = w.Make<Chest>(1, 150, 30);
    std::vector<int> prices;
    // The price is read before each opening, so it reflects the openings already made: 0, 1 and 2
    // times 150.
    for (int i = 0; i < 3; ++i) {
        prices.push_back(chest->Price());
        chest->Get();
    }
    EXPECT_EQ(prices, (std::vector<int>{0, 150, 300}));
    EXPECT_EQ(w.Balance("scrap"), 15) << "each opening credits its loot";
    EXPECT_EQ(w.shownLoot, 3);
    ASSERT_EQ(w.writes, 3) << "each opening is saved at once";
    EXPECT_EQ(w.store[1].countOpen, 3);
    EXPECT_EQ(w.store[1].dateFirstOpen, DateText::Write(DateTime::FromCivil(2026, 12, 30, 10, 0, 0)))
        << "the period starts with the first opening";

    // One second short of 30 hours the count of 3 still holds, so the price is 3 x 150 = 450.
    w.Advance(30 * 3600 - 1);
    EXPECT_EQ(chest->Price(), 450);
    w.Advance(1);
    EXPECT_EQ(chest->Price(), 0) << "the period is over";
    EXPECT_EQ(w.writes, 3) << "the reset is saved with the next opening";
    chest->GetReward();  // free: opens at once
    // A count of 1 rather than 4 proves that the ended period was forgotten before this opening
    // was counted.
    EXPECT_EQ(w.store[1].countOpen, 1);
    EXPECT_EQ(w.store[1].dateFirstOpen, DateText::Write(w.clock->Now())) << "a new period from now";
    EXPECT_EQ(chest->Price(), 150);
}

TEST(ChestTest, TheCountdownShowsHoursMinutesAndSecondsWithoutWholeDays) {
    // Whole days are dropped: 29 h 30 min is one day and 05:30:00. 3661 s is one hour, one minute
    // and one second, and a negative rest shows as zero.
    const std::pair<int64_t, const char*> cases[] = {{29 * 3600 + 30 * 60, "05:30:00"},
                                                     {3600 + 61, "01:01:01"},
                                                     {59, "00:00:59"},
                                                     {0, "00:00:00"},
                                                     {-5, "00:00:00"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(Chest::CountdownText(seconds), text) << seconds;

    ChestWorld w;
    Chest* chest = w.Make<Chest>(2, 10, 30);
    GameObject* label = w.engine.CreateObject("Time");
    chest->timeText = label->AddComponent<Text>();
    chest->Get();
    w.Advance(30 * 60);
    EXPECT_EQ(chest->GetTimeToRemove(), 29 * 3600 + 30 * 60);
    EXPECT_EQ(chest->timeText->text, "05:30:00");
    EXPECT_TRUE(label->activeSelf());
    // This is exactly the time left, so the rest reaches zero; the count is reset by the step
    // alone, with no press.
    w.Advance(29 * 3600 + 30 * 60);
    EXPECT_FALSE(label->activeSelf()) << "the countdown ends with the period";
    EXPECT_EQ(chest->chestInfo.countOpen, 0);
}

// A saved count of 2 survives only with a readable start less than 30 hours old. One hour ago
// keeps it, for a price of 200; 31 hours ago, a broken date or none at all gives 0 and a free
// chest.
TEST(ChestTest, ARestartKeepsTheRunningPeriodAndForgetsAnEndedOrUnreadableOne) {
    struct Case {
        const char* name;
        std::string start;
        int countAfterLoad;
    };
    ChestWorld w;
    const DateTime now = w.clock->Now();
    const Case cases[] = {
        {"running", DateText::Write(now.AddSeconds(-3600)), 2},
        {"ended", DateText::Write(now.AddSeconds(-31 * 3600)), 0},
        {"unreadable", "31/31/2026 99:00:00", 0},
        {"empty", "", 0},
    };
    int id = 10;
    for (const Case& c : cases) {
        // Each case has its own id, as the chests share one world and one store.
        w.store[id] = ChestInfo{id, 2, c.start};
        Chest* chest = w.Make<Chest>(id, 100, 30);
        EXPECT_EQ(chest->chestInfo.countOpen, c.countAfterLoad) << c.name;
        EXPECT_EQ(chest->Price(), 100 * c.countAfterLoad) << c.name;
        ++id;
    }
}

// A million times a million is far beyond an int and stops at INT_MAX; a negative product, here
// -15, becomes 0.
TEST(ChestTest, PricesSaturateInsteadOfWrapping) {
    EXPECT_EQ(Chest::PriceFor(1'000'000, 1'000'000), INT_MAX);
    EXPECT_EQ(Chest::PriceFor(-5, 3), 0);
    EXPECT_EQ(Chest::PriceFor(7, 0), 0);
}

TEST(ChestTest, TheVideoChestOpensOnlyOnAFinishedVideoAndUpToItsLimit) {
    ChestWorld w;
    auto* chest = w.Make<ChestAD>(3, 0, 24, 2);
    chest->textCountOpen = w.engine.CreateObject("Count")->AddComponent<Text>();
    // The label was attached after the chest had started, so its text has to be refreshed by hand.
    chest->UpdateInfo();
    EXPECT_EQ(chest->textCountOpen->text, "0 / 2");

    std::function<void(bool)> pending;
    bool ready = true;
    int notReady = 0;
    // Stands in for the video: it refuses when none is ready, otherwise it keeps the callback so
    // the test decides when and how the video ends.
    chest->showAd = [&](std::function<void(bool)> done) {
        if (!ready) return false;
        pending = std::move(done);
        return true;
    };
    chest->tellNotReady = [&] { ++notReady; };

    struct Step {
        const char* name;
        bool finished;
        int countOpen;
    };
    // The expected counts run on from step to step: a skipped or failed video leaves the count as
    // it was and the chest can be tried again.
    const Step steps[] = {{"skipped", false, 0}, {"finished", true, 1}, {"failed", false, 1}, {"finished", true, 2}};
    for (const Step& s : steps) {
        chest->GetReward();
        ASSERT_TRUE(pending) << s.name;
        EXPECT_TRUE(chest->videoPlaying());
        // The callback is taken out first, so anything in pending after the second press could
        // only come from a second video.
        auto done = std::move(pending);
        pending = nullptr;
        chest->GetReward();
        EXPECT_FALSE(pending) << "a press while the video plays is ignored";
        done(s.finished);
        EXPECT_EQ(chest->chestInfo.countOpen, s.countOpen) << s.name;
    }
    // Four videos were played but only two finished, so the loot is 2 x 5.
    EXPECT_EQ(w.Balance("scrap"), 10);
    EXPECT_EQ(chest->textCountOpen->text, "<color=red>2 / 2</color>");
    chest->GetReward();
    EXPECT_FALSE(pending) << "no video past the limit";

    // The clock has stood still since the first opening, so 24 hours end the period exactly. That
    // frees the limit; otherwise the press would stop there and never ask for a video.
    w.Advance(24 * 3600);
    ready = false;
    chest->GetReward();
    EXPECT_EQ(notReady, 1) << "the player is told when no video is ready";
    EXPECT_FALSE(chest->videoPlaying());
    EXPECT_EQ(chest->textCountOpen->text, "0 / 2");
}
