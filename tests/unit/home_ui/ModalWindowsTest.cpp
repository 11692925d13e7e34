/*
 * Exercises the reward, update and message windows the way a player meets them: a window is opened
 * with a list of live items, its cards are read, its button is pressed and engine time is run
 * until it has slid away. Confirming changes the player's items and balances, which the tests read
 * back. Much of what is checked is order: credit or payment comes before the callback, and the
 * callback comes either on the press or after the close, depending on the window and its flags.
 * Checks on a fully open or closed window therefore follow a short run of simulated time.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/LocalizationManager.h"
#include "home_ui/CurrencyUI.h"
#include "home_ui/ModalWindowsWorld.h"
#include "home_ui/RewardChest.h"
#include "home_ui/WindowMessage.h"
#include "home_ui/WindowUpdate.h"
#include "home_ui/WindowsReward.h"
#include "platform/ui/Canvas.h"
#include "scenes/FocusRing.h"

namespace {
using TC = Currency::TypeCurrencies;

class ModalWindowsTest : public ModalWindowsWorld {
protected:
    // Counts records, not pieces: one record holding three guns gives 1, three records of one gun
    // give 3. The reward test relies on this to see that guns are stored singly.
    int StockCount(const std::string& id) {
        int n = 0;
        for (const ItemInfo& i : players->player->items)
            if (i.id == id) ++n;
        return n;
    }
};
}  // namespace

TEST_F(ModalWindowsTest, CurrencyCardShowsAmountsFreePricesAndWhatThePlayerOwns) {
    CurrencyUI* card = engine->Instantiate(*reward->prefabCurrencyUI, reward->containerCurrencyUI.Get());
    SetBalance(TC::Common, 120);
    struct Case {
        int count;
        // isZero chooses between "0" and the free text for a zero amount; withMax adds what the
        // player owns after a slash, though a zero amount stays a plain "0".
        bool isZero, withMax, iconShown;
        std::string text;
    } cases[] = {
        {0, false, false, false, "<color=#00ff00ff>id_free</color>"},
        {0, true, false, true, "0"},
        {0, true, true, true, "0"},
        {500, true, true, true, "<color=#ff0000ff>500 / 120</color>"},
        {100, false, true, true, "100 / 120"},
        {-250, false, false, true, "250"},
    };
    // One card goes through all the cases, so each Init also has to undo the last one: the icon
    // hidden by the free price must be back for the next row.
    for (const Case& c : cases) {
        card->Init(Live(common, c.count), c.isZero, c.withMax);
        EXPECT_EQ(card->imageObj->activeSelf(), c.iconShown) << c.count;
        // With 120 owned, 500 is out of reach and turns red, 100 is not coloured, and -250 is
        // written without its sign.
        EXPECT_EQ(card->value->text, c.text) << c.count << c.isZero << c.withMax;
        EXPECT_TRUE(card->item());
    }
}

TEST_F(ModalWindowsTest, ACountUpWritesOneNumberPerFrame) {
    CurrencyUI* card = engine->Instantiate(*reward->prefabCurrencyUI);
    // The marker text shows whether anything was written: a count up to 0 must leave it alone.
    card->value->SetText("x");
    card->StartCoroutine(card->SetValueCurrencyProcess(0));
    EXPECT_EQ(card->value->text, "x");
    card->StartCoroutine(card->SetValueCurrencyProcess(3));
    // The first entry is taken before any frame is stepped, so "0" has to be written as soon as
    // the coroutine starts. Three steps then reach 3, and the fourth shows that it stays there.
    std::vector<std::string> seen{card->value->text};
    for (int i = 0; i < 4; ++i) {
        engine->Step();
        seen.push_back(card->value->text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"0", "1", "2", "3", "3"}));
}

// A card whose value reads as the item's name (a box, a module) says how many with a badge, as the
// grid's cells do; a currency's amount already says it.
TEST_F(ModalWindowsTest, ACardOfTwoOrMoreOfAnItemCountsThemOnABadge) {
    box->isStack = true;
    // Two single boxes make one card, the record of two guns makes two and the currency makes one:
    // 1 + 2 + 1 = 4.
    reward->OpenWindow({Live(box, 1), Live(box, 1), Live(laser, 2), Live(common, 7)}, nullptr, false,
                       WindowsReward::TypeReward::Home);
    // The boxes merge into one stack, the guns split into pieces.
    ASSERT_EQ(reward->currencyUIs.size(), 4u);
    const struct {
        const char* what;
        bool badge;
        const char* text;
    } cards[] = {
        {"two boxes", true, "\u00d72"}, {"a gun", false, ""}, {"the other gun", false, ""}, {"7 credits", false, ""}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(cards[i].what);
        CurrencyUI* card = reward->currencyUIs[i].Get();
        ASSERT_TRUE(card->backCount && card->countText);
        EXPECT_EQ(card->backCount->activeSelf(), cards[i].badge);
        EXPECT_EQ(card->countText->text, cards[i].text);
    }
    // A card is reused: shown again with one, its badge goes.
    CurrencyUI* first = reward->currencyUIs[0].Get();
    // This card showed two boxes a moment ago, so Init has to hide the badge as well as show it.
    first->Init(Live(box, 1), true, false);
    EXPECT_FALSE(first->backCount->activeSelf());
    // The message window lists items as they come: a record of three guns is one card of three.
    message->OpenMessage(nullptr, "", "", false, {Live(laser, 3)}, false);
    ASSERT_EQ(message->currencyUIs.size(), 1u);
    EXPECT_TRUE(message->currencyUIs[0]->backCount->activeSelf());
    EXPECT_EQ(message->currencyUIs[0]->countText->text, "\u00d73");
}

TEST_F(ModalWindowsTest, AnEmptyRewardRunsItsCallbackAtOnceAndShowsNothing) {
    int called = 0;
    // The callback is asked to wait for the close here, yet with no window to close it has to run
    // inside OpenWindow, or the caller would wait forever.
    reward->OpenWindow(
        {}, [&] { ++called; }, true, WindowsReward::TypeReward::Home);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(reward->ui->activeSelf());
}

TEST_F(ModalWindowsTest, RewardsMergeStacksSplitPiecesAndAreCreditedOnConfirm) {
    // Taken first so that the later check measures what the reward added, whatever the player
    // already had.
    const int before = StockCount("wpn_laser");
    int called = 0;
    reward->OpenWindow(
        {Live(common, 40), Live(laser, 3), Live(common, 60)}, [&] { ++called; }, false,
        WindowsReward::TypeReward::Home);
    EXPECT_TRUE(reward->ui->activeSelf());
    // 40 and 60 of the currency merge into one card of 100, placed first as in the list, and the
    // three guns add a card each.
    ASSERT_EQ(reward->currencyUIs.size(), 4u);
    EXPECT_EQ(reward->currencyUIs[0]->value->text, "100");
    // A second without a press shows that the window does not confirm itself.
    Run(1);
    EXPECT_EQ(called, 0);

    reward->buttonNext->Press();
    EXPECT_EQ(called, 1);  // without waiting for the close, the callback runs on the press
    EXPECT_EQ(Balance(TC::Common), 100);
    EXPECT_EQ(StockCount("wpn_laser"), before + 3);
    // The press credits and calls back at once, but the window is still sliding out; it is
    // inactive half a second later.
    EXPECT_TRUE(reward->ui->activeSelf());
    Run(0.5f);
    EXPECT_FALSE(reward->ui->activeSelf());
}

// The title says what the rewards are for, and every card what it holds: a currency card its
// name under the amount; a module card already reads as the module's name.
TEST_F(ModalWindowsTest, TheRewardWindowSaysWhatHappenedAndEachCardNamesItsItem) {
    // The table is tab separated with a header row. It is loaded before the window opens, so the
    // titles and names are read as words and not as ids.
    LocalizationManager::ParseText(
        "id\ttext\r\nid_reward_head\tRewards\r\nid_reward_battle_lost\tShip lost\r\nid_salvage\tSalvage\r\n"
        "id_laser\tLaser\r\n");
    ItemRef salvage = Live(internal, 30), gunItem = Live(laser, 1);
    // The names live on the concrete types, not on the item interface, so the live items are cast
    // before they are given one.
    dynamic_cast<Currency*>(salvage.Get())->nameCurrency = "id_salvage";
    dynamic_cast<Module*>(gunItem.Get())->nameModule = "id_laser";
    reward->OpenWindow({salvage, gunItem}, nullptr, false, WindowsReward::TypeReward::BattleDange,
                       "id_reward_battle_lost");
    ASSERT_TRUE(reward->textHead);
    EXPECT_EQ(reward->textHead->text, "Ship lost");
    ASSERT_EQ(reward->currencyUIs.size(), 2u);
    CurrencyUI* money = reward->currencyUIs[0].Get();
    ASSERT_TRUE(money->nameText);
    EXPECT_EQ(money->value->text, "30");
    EXPECT_TRUE(money->nameText->gameObject()->activeSelf());
    EXPECT_EQ(money->nameText->text, "Salvage");
    CurrencyUI* laserCard = reward->currencyUIs[1].Get();
    EXPECT_EQ(laserCard->value->text, "Laser");
    EXPECT_FALSE(laserCard->nameText->gameObject()->activeSelf()) << "the name once is enough";
    reward->buttonNext->Press();
    Run(1);
    // Without a title of its own the window is plainly a reward.
    reward->OpenWindow({Live(common, 5)}, nullptr, false, WindowsReward::TypeReward::Home);
    EXPECT_EQ(reward->textHead->text, "Rewards");
    // The loaded text is shared by the whole process; other tests here expect raw ids such as
    // "id_shop", so it must not outlive this one.
    LocalizationManager::Reset();
}

TEST_F(ModalWindowsTest, AWaitingRewardCallbackRunsOnlyAfterTheWindowHasClosed) {
    int called = 0;
    reward->OpenWindow(
        {Live(common, 5)}, [&] { ++called; }, true, WindowsReward::TypeReward::Home);
    Run(0.5f);
    reward->buttonNext->Press();
    EXPECT_EQ(called, 0);
    EXPECT_EQ(Balance(TC::Common), 5);  // credited before the callback can see it
    // 0.2 seconds after the press the close is still under way and the callback must hold back; by
    // 0.5 seconds in all the window is gone and it has run once.
    Run(0.2f);
    EXPECT_EQ(called, 0);
    Run(0.3f);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(reward->ui->activeSelf());
}

TEST_F(ModalWindowsTest, AMapRewardCreditsHiddenEntriesAndHandsTheShownOnesToTheHold) {
    std::vector<ItemRef> handed;
    // The hook copies the list into the test's own vector, which is what lets the items be looked
    // at after the call has returned.
    reward->openInventoryReward = [&](const std::vector<ItemRef>& shown) { handed = shown; };
    reward->OpenWindow({Live(internal, 30), Live(laser, 2)}, nullptr, false, WindowsReward::TypeReward::MapDange);
    reward->buttonNext->Press();
    EXPECT_EQ(Balance(TC::Internal), 30);
    // The internal currency went to the balance and is left out, while the one record of two guns
    // arrives as two pieces.
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[0]->GetItemInfo().id, "wpn_laser");
    Run(1);
    EXPECT_TRUE(handed[0]);  // handed on, so still alive after the close
}

TEST_F(ModalWindowsTest, ARewardChestShowsItsRollInTheRewardWindow) {
    GameObject* go = engine->CreateObject("Chest");
    auto* chest = go->AddComponent<RewardChest>();
    Talvenor::CurrencyDrop drop;
    drop.currency = {common};
    drop.count = 25;
    drop.garantedDrop = true;
    chest->dropCurrencyList = {drop};
    // A limit of zero items does not hold back the guaranteed currency: all 25 still come through.
    chest->maxItemsDrop = 0;
    chest->GetReward();
    EXPECT_TRUE(reward->ui->activeSelf());
    reward->buttonNext->Press();
    EXPECT_EQ(Balance(TC::Common), 25);
}

TEST_F(ModalWindowsTest, APriceShortInItsSecondCurrencySendsTheButtonToThatShopTab) {
    std::vector<WindowUpdate::ShopTab> opened;
    update->openShop = [&](WindowUpdate::ShopTab tab) { opened.push_back(tab); };
    SetBalance(TC::Common, 1000);
    // The first currency covers its price, 1000 against 500, so the one short unit of the second
    // is what turns the button into a way to the shop.
    SetBalance(TC::Donat, 4);
    int acted = 0;
    update->OpenWindow(
        {Live(common, 500), Live(donat, 5)}, [&] { ++acted; }, "Upgrade");
    EXPECT_EQ(update->textButtonNext->text, "id_shop");
    ASSERT_EQ(update->currencyUIs.size(), 2u);
    EXPECT_EQ(update->currencyUIs[1]->value->text, "<color=#ff0000ff>5 / 4</color>");
    update->buttonNext->Press();
    EXPECT_EQ(opened, std::vector<WindowUpdate::ShopTab>{WindowUpdate::ShopTab::CurrencyDonat});
    EXPECT_EQ(acted, 0);
    // The price is all or nothing: the 500 that could have been paid was not taken.
    EXPECT_EQ(Balance(TC::Common), 1000);

    // Affordable: the button pays, then acts; an empty caption becomes the upgrade text.
    SetBalance(TC::Donat, 5);
    // The action records the balance it sees. Reading 500 and not 1000 proves the payment was made
    // before the action ran.
    update->OpenWindow(
        {Live(common, 500), Live(donat, 5)}, [&] { acted = Balance(TC::Common); }, "");
    EXPECT_EQ(update->textButtonNext->text, "id_update_item");
    update->buttonNext->Press();
    EXPECT_EQ(acted, 500);
    EXPECT_EQ(Balance(TC::Donat), 0);
    Run(1);
    EXPECT_FALSE(update->ui->activeSelf());
}

// Internal currency and experience share the good offer tab; the other four each have a tab of
// their own.
TEST_F(ModalWindowsTest, MissingCurrenciesMapToShopTabs) {
    struct Case {
        TC currency;
        WindowUpdate::ShopTab tab;
    } cases[] = {
        {TC::Donat, WindowUpdate::ShopTab::CurrencyDonat}, {TC::Common, WindowUpdate::ShopTab::CurrencyCommon},
        {TC::Blueprint, WindowUpdate::ShopTab::Chest},     {TC::Other, WindowUpdate::ShopTab::Other},
        {TC::Internal, WindowUpdate::ShopTab::GoodOffer},  {TC::Exp, WindowUpdate::ShopTab::GoodOffer},
    };
    for (const Case& c : cases) EXPECT_EQ(WindowUpdate::TabFor(static_cast<int>(c.currency)), c.tab);
}

TEST_F(ModalWindowsTest, AMessageWithoutCardsKeepsItsCardRowInvisibleAndRunsItsActionAfterClosing) {
    int called = 0;
    message->OpenMessage([&] { ++called; }, "Head", "Text", true, {}, false);
    EXPECT_EQ(message->textHead->text, "Head");
    EXPECT_TRUE(message->ui->activeSelf());
    // The row is checked after every frame and not just at the end, so a flash of an empty card
    // row during the opening would be caught.
    for (int i = 0; i < 30; ++i) {
        engine->Step();
        EXPECT_EQ(message->reward->alpha, 0.0f);
    }
    EXPECT_FLOAT_EQ(message->textDescription->color.a, 1.0f);
    EXPECT_FLOAT_EQ(message->lines[0]->transform()->GetLocalScale().x, 1.0f);

    // Confirming starts the close and nothing else; the action has to wait until the window has
    // gone.
    message->OkMessage();
    EXPECT_EQ(called, 0);
    Run(0.5f);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(message->ui->activeSelf());

    // Closing by the close control never runs the action.
    message->OpenMessage([&] { ++called; }, "", "", false, {Live(common, 3)}, false);
    Run(0.5f);
    // With a card to show, the same row that stayed at 0 above fades in fully.
    EXPECT_FLOAT_EQ(message->reward->alpha, 1.0f);
    message->CloseMessage();
    Run(0.5f);
    // Still 1 from the first message: the second one's action was dropped with its close.
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(message->ui->activeSelf());
}

TEST_F(ModalWindowsTest, AHoldToConfirmMessageFiresOnlyAfterTheFullHold) {
    int called = 0;
    message->OpenMessage([&] { ++called; }, "Replace the run?", "", false, {}, true);
    EXPECT_TRUE(message->buttonOk->isRetention);
    // The button's place on screen is read once the opening slide is over; taken earlier, the
    // touch could land beside the button.
    Run(0.5f);
    engine->Step();
    const glm::vec2 at = message->buttonOk->gameObject()->GetComponent<RectTransform>()->ScreenRect().Center();
    engine->input->BeginTouch(0, at);
    // Letting go at 80 percent of the hold must count for nothing, even after more time has
    // passed.
    Run(message->buttonOk->timeRetention * 0.8f);
    engine->input->EndTouch(0, at);
    Run(0.5f);
    EXPECT_EQ(called, 0);
    engine->input->BeginTouch(0, at);
    Run(message->buttonOk->timeRetention + 0.1f);
    // Checked with the finger still down: the hold fires when its time is up, not on release.
    EXPECT_EQ(called, 1);
    engine->input->EndTouch(0, at);
    engine->Step();
}

TEST_F(ModalWindowsTest, EachWindowSlidesItsLinesInWhenOpenedAndOutToItsOwnPlacesWhenClosed) {
    const float w = 1280;
    struct Case {
        const char* name;
        ModalWindow* window;
        std::function<void()> open, close;
        std::vector<float> hiddenX;  // of the second line onwards
    } cases[] = {
        {"message",
         message,
         [&] {
             // The empty reference beside the real item checks that a blank entry gets no card;
             // the count below stays at 1.
             message->OpenMessage(nullptr, "Head", "Text", false, {Live(common, 2), ItemRef()}, false);
         },
         [&] { message->CloseMessage(); },
         {w, w / 2, -w / 2}},
        {"update",
         update,
         [&] {
             update->OpenWindow(
                 {Live(common, 5)}, [] {}, "");
         },
         [&] { update->CloseWindow(); },
         {w, w, -w}},
        {"reward",
         reward,
         [&] { reward->OpenWindow({Live(common, 3)}, nullptr, false, WindowsReward::TypeReward::Home); },
         [&] { reward->CloseWindow(); },
         {-w, w}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModalWindow* win = c.window;
        ASSERT_EQ(win->lines.size(), c.hiddenX.size() + 1);
        c.open();
        EXPECT_TRUE(win->ui->activeSelf());
        // One card per item; an empty entry gets none.
        EXPECT_EQ(win->currencyUIs.size(), 1u);
        Run(0.5f);
        EXPECT_FLOAT_EQ(win->lines[0]->transform()->GetLocalScale().x, 1.0f);
        for (size_t i = 1; i < win->lines.size(); ++i) EXPECT_FLOAT_EQ(win->lines[i]->anchoredPosition.x, 0.0f) << i;
        c.close();
        Run(0.5f);
        EXPECT_FALSE(win->ui->activeSelf());
        // Position and scale are read after the window went inactive, so the closing has to leave
        // the lines where the next opening starts from.
        EXPECT_FLOAT_EQ(win->lines[0]->transform()->GetLocalScale().x, 0.0f);
        for (size_t i = 1; i < win->lines.size(); ++i)
            EXPECT_FLOAT_EQ(win->lines[i]->anchoredPosition.x, c.hiddenX[i - 1]) << i;
    }
}

// By keyboard each window is taken with its own confirm button: the first Enter, once it is open,
// accepts the message, pays the price and takes the reward, whatever cards it lists above.
TEST_F(ModalWindowsTest, TheFirstEnterConfirmsEachWindow) {
    GameObject* root = engine->Find("ModalWindows");
    ASSERT_TRUE(root);
    FocusNavigator* focus = FocusRing::Build(*engine);
    // The windows join the focus ring once, before any is opened; the ring must then follow
    // whichever window is up.
    FocusRing::AddModalWindows(*focus, root->GetComponent<RectTransform>());
    // Each window opens over the last one's closing: it has the keys once that one is gone.
    auto enter = [&] {
        Run(1);
        // Press and release each get a frame of their own, so that the next Enter counts as a new
        // press.
        engine->input->PressKey("Return");
        engine->Step();
        engine->input->ReleaseKey("Return");
        engine->Step();
    };
    SetBalance(TC::Common, 50);
    std::string done;
    message->OpenMessage([&] { done += "message "; }, "Head", "Text", false, {Live(laser, 1)}, false);
    enter();
    update->OpenWindow(
        {Live(common, 30)}, [&] { done += "price "; }, "Buy");
    enter();
    reward->OpenWindow(
        {Live(laser, 2), Live(common, 5)}, [&] { done += "reward"; }, false, WindowsReward::TypeReward::Home);
    enter();
    // Each action appends its word, so one comparison proves that all three ran, once each and in
    // order.
    EXPECT_EQ(done, "message price reward");
    // 50 less the price of 30, plus the 5 from the reward.
    EXPECT_EQ(Balance(TC::Common), 25);
    // A question whose OK throws something away opens on its close control: Enter keeps it. The
    // next message opens on OK again.
    message->OpenMessage([&] { done += " thrown away"; }, "Leave?", "", false, {}, false);
    // Called after opening, since opening puts the focus on OK and would override an earlier
    // choice.
    message->FocusOnClose();
    enter();
    message->OpenMessage([&] { done += " ok"; }, "Head", "", false, {}, false);
    enter();
    // "thrown away" must be absent: Enter on the close control closed the question without running
    // its action.
    EXPECT_EQ(done, "message price reward ok");
    Run(1);
    EXPECT_FALSE(message->ui->activeSelf());
    EXPECT_FALSE(update->ui->activeSelf());
    EXPECT_FALSE(reward->ui->activeSelf());
}
