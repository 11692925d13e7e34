// The finish window's figures and payments: the conversion at 1 or 0.4, the one video doubling
// that credits only the difference, the base amounts paid before the run file is deleted.
#include <gtest/gtest.h>

#include "core/DateText.h"
#include "dungeon/RunWorld.h"
#include "home_ui/WindowFinishGame.h"
#include "platform/Ads.h"
#include "platform/Clock.h"

namespace {
TEST(WindowFinishGameFigures, ConversionTimeAndTexts) {
    // Two rows carry the edge cases. 3 x 0.4 is 1.2 and pays 1. A billion at 4 would be four
    // billion, more than a 32-bit int holds, and the result stays at a billion instead.
    struct Case {
        int count;
        float factor;
        int credits;
    } cases[] = {{250, 1, 250},    {250, 2, 500}, {250, 4, 1000}, {250, 0.4f, 100},
                 {250, 0.8f, 200}, {3, 0.4f, 1},  {0, 2, 0},      {1'000'000'000, 4, 1'000'000'000}};
    for (const Case& c : cases)
        EXPECT_EQ(WindowFinishGame::Converted(c.count, c.factor), c.credits) << c.count << " x " << c.factor;
    // 26 hours, 3 minutes and 4 seconds: the text drops the full day and shows the remaining 2
    // hours.
    EXPECT_EQ(WindowFinishGame::FormatSpan(((24 + 2) * 60 + 3) * 60 + 4), "02:03:04");
    EXPECT_EQ(WindowFinishGame::FormatSpan(59), "00:00:59");
    EXPECT_EQ(WindowFinishGame::FactorText(1), "1");
    EXPECT_EQ(WindowFinishGame::FactorText(0.4f), "0.4");
    EXPECT_EQ(WindowFinishGame::FactorText(0.4f * 2), "0.8");
    // 87.6 is rounded, not cut, so it shows 88.
    EXPECT_EQ(WindowFinishGame::ProcText(0.876f), "88 %");
}

class WindowFinishGameTest : public RunWorld {
protected:
    // Only gameInfoManager is wired here; the last test adds the ad button and its text.
    WindowFinishGame* Window() {
        GameObject* go = engine->CreateObject("Finish");
        auto* w = go->AddComponent<WindowFinishGame>();
        w->gameInfoManager = run;
        return w;
    }
    void StartRun(int internalCount) {
        // The clock is installed before the run is created, so the run begins at a time that the
        // test moves with Advance.
        auto clock = std::make_shared<ManualClock>(DateTime::FromCivil(2026, 1, 1, 10, 0, 0));
        engine->SetClock(clock);
        clock_ = clock;
        run->CreateNewDange("frontier_medium", 0, {});
        // Set last, so the balance is exact whatever starting a run does to it.
        SetBalance(Currency::TypeCurrencies::Internal, internalCount);
    }
    std::shared_ptr<ManualClock> clock_;
};

// Opening the window pays 250 x 1. The finished video raises the factor to 2, worth 500, and adds
// the missing 250. Repeats of ShowAd, UpConvert and FinishGame must find the doubling used and the
// payment made.
TEST_F(WindowFinishGameTest, AWinPaysEverythingAtOnceAndAVideoDoublesOnce) {
    StartRun(250);
    const int before = Balance(Currency::TypeCurrencies::Common);
    WindowFinishGame* w = Window();
    w->OpenWindow("Raid complete", true);
    EXPECT_FALSE(HasFile("GameInfo")) << "the run ends when the window opens";
    EXPECT_EQ(Balance(Currency::TypeCurrencies::Common), before + 250) << "paid before anything else can happen";
    EXPECT_EQ(Balance(Currency::TypeCurrencies::Internal), 0);
    // The result has to be scripted before ShowAd, which acts on it at once: the checks follow
    // without a frame between.
    engine->Service<Advertising>().Scripted().SetNextResult(AdService::ShowResult::Finished);
    w->ShowAd();
    EXPECT_EQ(w->cofConvert(), 2);
    EXPECT_EQ(Balance(Currency::TypeCurrencies::Common), before + 500) << "the video adds only the difference";
    w->ShowAd();
    w->UpConvert();
    EXPECT_EQ(Balance(Currency::TypeCurrencies::Common), before + 500) << "one doubling per window";
    w->FinishGame();
    w->FinishGame();
    EXPECT_EQ(Balance(Currency::TypeCurrencies::Common), before + 500);
}

// A loss pays 250 x 0.4 = 100, and only a finished video lifts the factor to 0.8, so 200. For 3
// the 1.2 comes out as 1.
TEST_F(WindowFinishGameTest, ALossConvertsAtFortyPercentAndASkippedVideoPaysNothing) {
    struct Case {
        int internal;
        AdService::ShowResult video;
        int paid;
    } cases[] = {{250, AdService::ShowResult::Skipped, 100},
                 {250, AdService::ShowResult::Failed, 100},
                 {250, AdService::ShowResult::Finished, 200},
                 {3, AdService::ShowResult::Skipped, 1}};
    for (const Case& c : cases) {
        StartRun(c.internal);
        // Payments of the earlier cases stay in the player's balance, so each case measures from
        // its own start.
        const int before = Balance(Currency::TypeCurrencies::Common);
        WindowFinishGame* w = Window();
        clock_->Advance(((24 + 2) * 60 + 3) * 60 + 4);
        w->OpenWindow("Raid lost", false);
        engine->Service<Advertising>().Scripted().SetNextResult(c.video);
        w->ShowAd();
        EXPECT_EQ(Balance(Currency::TypeCurrencies::Common), before + c.paid) << c.internal;
        EXPECT_FALSE(HasFile("GameInfo"));
    }
}

// The hold's modules reach the player's stock after a win, at once, and never after a loss.
TEST_F(WindowFinishGameTest, TheHoldIsKeptOnlyAfterAWin) {
    struct Case {
        bool win;
        size_t added;
    } cases[] = {{true, 2}, {false, 0}};
    for (const Case& c : cases) {
        // With 0 to convert, the entries added to the stock can only be the hold's two lasers.
        StartRun(0);
        ItemInfo laserInfo = laser->GetItemInfo();
        laserInfo.count = 1;
        run->dangeInfo.holdSlots = {laserInfo, laserInfo};
        auto lasers = [this] {
            size_t n = 0;
            for (const ItemInfo& it : players->player->items) n += it.id == "wpn_laser" ? 1 : 0;
            return n;
        };
        const size_t before = players->player->items.size(), lasersBefore = lasers();
        Window()->OpenWindow("end", c.win);
        EXPECT_EQ(players->player->items.size() - before, c.added) << (c.win ? "win" : "loss");
        EXPECT_EQ(lasers() - lasersBefore, c.added);
        auto saved = saves->GetSave<Player>(SaveManager::TypeSave::Player);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->items.size(), players->player->items.size()) << "written before the run file is gone";
        run->dangeInfo.holdSlots.clear();
    }
}

TEST_F(WindowFinishGameTest, WithNoVideoReadyTheButtonSaysSo) {
    StartRun(10);
    WindowFinishGame* w = Window();
    GameObject* b = engine->CreateObject("ButtonAd", w->transform());
    w->buttonAd = b->AddComponent<Button>();
    w->textButtonAd = engine->CreateObject("Text", b->transform())->AddComponent<Text>();
    // Readiness is set, and the button wired, before OpenWindow, because the button's state and
    // text are checked right after opening.
    engine->Service<Advertising>().Scripted().SetReadyAll(false);
    w->OpenWindow("Raid lost", false);
    EXPECT_FALSE(w->buttonAd->interactable);
    EXPECT_EQ(w->textButtonAd->text, "id_finish_ad_not_ready");
    // Read after opening, so the loss's base payment is already in it and the press must add 0.
    const int before = Balance(Currency::TypeCurrencies::Common);
    w->ShowAd();
    EXPECT_EQ(Balance(Currency::TypeCurrencies::Common), before);
}
}  // namespace
