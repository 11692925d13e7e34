// The shop's panels over the real modal windows and a save folder: a pack is paid and credited in
// one step before the reward window shows it; a special offer pays only after a finished video and
// its first grant brings the one-time bonus, whose banner then goes.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "home_ui/ModalWindowsWorld.h"
#include "home_ui/Shop.h"
#include "home_ui/WindowUpdate.h"
#include "home_ui/WindowsReward.h"
#include "items/OfferStorManager.h"
#include "items/Reward.h"

namespace {
using TC = Currency::TypeCurrencies;
using T = OfferStor::OfferStorType;

// Adds an OfferStorManager to the modal windows' world and wires it to the same saves, players and
// reward window that the tests look at. A purchase so runs from a panel's Buy through the upgrade
// window or the video to the credit and the reward window. Tests compare Balance with SavedBalance
// to see what a quit at that moment would keep.
class ShopTest : public ModalWindowsWorld {
protected:
    void SetUp() override {
        ModalWindowsWorld::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the code below would go on with missing windows.
        if (HasFatalFailure()) return;
        offers = engine->CreateObject("Offers")->AddComponent<OfferStorManager>();
        offers->saveManager = saves;
        offers->playerManager = players;
        offers->rewardFirstBuy = Drop("drop_bonus", donat, 50);
        // done is handed on to the window, so the manager's follow-up work, such as the
        // first-grant bonus, waits until the roll's window is confirmed.
        offers->openRewardWindow = [this](std::vector<ItemRef> items, std::function<void()> done) {
            reward->OpenWindow(std::move(items), std::move(done), false, WindowsReward::TypeReward::Home);
        };
        offers->InitStor(std::nullopt);
    }

    // A drop table that always gives `count` of `currency`.
    Talvenor::Reward* Drop(const std::string& name, Currency* currency, int count) {
        // Offers name their drop by string, so the template's name is what links the table to
        // them: drop_special has to exist before a video panel pays out.
        auto* drop = engine->CreateTemplate(name)->AddComponent<Talvenor::Reward>();
        Talvenor::CurrencyDrop d;
        d.currency = {currency};
        d.count = count;
        d.garantedDrop = true;
        drop->dropCurrencyList = {d};
        drop->maxItemsDrop = 0;
        return drop;
    }
    // Reads the count from the player save, not from memory. -1 means there is no player save at
    // all and 0 a save without that currency, so an expected 0 also proves that a save was
    // written.
    int SavedBalance(const std::string& id) {
        std::optional<Player> p = saves->GetSave<Player>(SaveManager::TypeSave::Player);
        if (!p) return -1;
        for (const ItemInfo& i : p->items)
            if (i.id == id) return i.count;
        return 0;
    }
    std::optional<StoreSave> SavedShop() { return saves->GetSave<StoreSave>(SaveManager::TypeSave::StorSave); }
    bool RewardShown() { return reward->ui->activeSelf(); }
    OfferStorManager* offers = nullptr;
};

// A special panel whose videos end only when the test says so.
struct VideoPanel {
    PanelShopDonat* panel = nullptr;
    bool ready = true;
    int shows = 0;
    int toldNotReady = 0;
    // Holds the panel's callback between the start of a video and End; empty while none is
    // running.
    std::function<void(bool)> running;

    VideoPanel(Engine& engine, OfferStorManager* offers) {
        panel = engine.CreateObject("Special")->AddComponent<PanelShopDonat>();
        panel->offerStorManager = offers;
        // Both callbacks capture this, and the panel stays in the engine after the struct is gone.
        // Don't copy or move a VideoPanel, and don't press its panel once it has left scope.
        panel->showAd = [this](std::function<void(bool)> done) {
            if (!ready) return false;
            ++shows;
            running = std::move(done);
            return true;
        };
        panel->tellNotReady = [this] { ++toldNotReady; };
        OfferStor special;
        special.InitId("offer_special_test");
        special.offerStorType = T::Other;
        special.reward = "drop_special";
        panel->Init(special);
    }
    void End(bool finished) {
        // Taken out and cleared before the call, so a callback that starts the next video can
        // store its own without it being wiped afterwards. The assert catches a test that ends a
        // video when none is running.
        auto done = std::move(running);
        running = nullptr;
        ASSERT_TRUE(done);
        done(finished);
    }
};
}  // namespace

// Traces 25 - 10 = 15 donat and 0 + 1000 common, in memory, in the save, and again after a
// restart.
TEST_F(ShopTest, APackIsPaidAndCreditedInOneStepBeforeTheRewardWindowShowsIt) {
    SetBalance(TC::Donat, 25);
    auto* panel = engine->CreateObject("Pack")->AddComponent<PanelShopCommon>();
    panel->currencyUICost = engine->Instantiate(*reward->prefabCurrencyUI);
    panel->currencyUIReward = engine->Instantiate(*reward->prefabCurrencyUI);
    OfferStor pack;
    pack.InitId("offer_pack");
    pack.offerStorType = T::CurrencyCommon;
    pack.currencyCost = "cur_donat";
    pack.costCurrency = 10;
    pack.currencyReward = "cur_common";
    pack.rewardCurrency = 1000;
    panel->Init(pack);

    panel->Buy();
    ASSERT_TRUE(update->ui->activeSelf());
    EXPECT_EQ(SavedBalance("cur_common"), 0) << "nothing is credited before the press";
    update->buttonNext->Press();
    update->buttonNext->Press();  // a second press while the window leaves buys nothing more
    EXPECT_EQ(Balance(TC::Donat), 15);
    EXPECT_EQ(Balance(TC::Common), 1000);
    // The reward window is open and unconfirmed; quitting now keeps both the payment and the pack.
    ASSERT_TRUE(RewardShown());
    EXPECT_EQ(SavedBalance("cur_donat"), 15);
    EXPECT_EQ(SavedBalance("cur_common"), 1000);
    // The reward window is still unconfirmed here, so the balances after the restart must come
    // from the purchase itself, not from the confirmation.
    Restart();
    EXPECT_EQ(Balance(TC::Donat), 15);
    EXPECT_EQ(Balance(TC::Common), 1000);
}

TEST_F(ShopTest, AConfirmedPackIsNotCreditedTwice) {
    SetBalance(TC::Donat, 25);
    auto* panel = engine->CreateObject("Pack")->AddComponent<PanelShopCommon>();
    panel->currencyUICost = engine->Instantiate(*reward->prefabCurrencyUI);
    OfferStor chestOffer;
    chestOffer.InitId("offer_box");
    chestOffer.offerStorType = T::Chest;
    chestOffer.currencyCost = "cur_donat";
    chestOffer.costCurrency = 20;
    chestOffer.box = "box_small";
    panel->Init(chestOffer);
    panel->Buy();
    update->buttonNext->Press();
    ASSERT_TRUE(RewardShown());
    reward->buttonNext->Press();
    // 25 - 20 leaves 5. The second of game time lets the window close, so a second credit made on
    // confirming or closing would show in the counts below.
    Run(1);
    EXPECT_FALSE(RewardShown());
    EXPECT_EQ(Balance(TC::Donat), 5);
    int boxes = 0;
    for (const ItemInfo& i : players->player->items) boxes += i.id == "box_small";
    EXPECT_EQ(boxes, 1) << "a chest offer gives its box, once";
}

TEST_F(ShopTest, OnlyAFinishedVideoGrantsTheSpecialOffer) {
    Drop("drop_special", common, 300);
    struct Case {
        bool finished;
        int common;
    };
    const Case cases[] = {{false, 0}, {true, 300}};
    for (const Case& c : cases) {
        // Both cases share one world, so the balance is put back to 0 for each; the expected
        // amounts are totals, not differences.
        SetBalance(TC::Common, 0);
        VideoPanel v(*engine, offers);
        v.panel->Buy();
        ASSERT_EQ(v.shows, 1);
        EXPECT_TRUE(v.panel->videoPlaying());
        v.panel->Buy();
        EXPECT_EQ(v.shows, 1) << "a press while the video plays starts no second one";
        v.End(c.finished);
        EXPECT_FALSE(v.panel->videoPlaying());
        EXPECT_EQ(Balance(TC::Common), c.common) << c.finished;
        EXPECT_EQ(RewardShown(), c.finished);
        // Credited with the video's end, before the window is confirmed.
        if (c.finished) {
            EXPECT_EQ(SavedBalance("cur_common"), 300);
        }
        if (RewardShown()) {
            reward->buttonNext->Press();
            Run(1);
        }
        EXPECT_EQ(Balance(TC::Common), c.common) << "confirming the shown roll credits nothing more";
        reward->ui->SetActive(false);
    }
}

// A refused video must leave videoPlaying false: if the flag stayed set, the second press below
// would count as a press during a video, and shows would remain 0.
TEST_F(ShopTest, NoVideoReadyTellsThePlayerAndGrantsNothing) {
    Drop("drop_special", common, 300);
    VideoPanel v(*engine, offers);
    v.ready = false;
    v.panel->Buy();
    EXPECT_EQ(v.toldNotReady, 1);
    EXPECT_EQ(v.shows, 0);
    EXPECT_FALSE(v.panel->videoPlaying()) << "the next press may try again";
    EXPECT_EQ(Balance(TC::Common), 0);
    v.ready = true;
    v.panel->Buy();
    EXPECT_EQ(v.shows, 1);
}

// The two payments are timed differently. The roll is credited when the video ends; the bonus is
// credited only when its own window is confirmed, together with the extra cells and the saved
// isFirstPay mark. Until then the bonus stays unclaimed in the save.
TEST_F(ShopTest, TheFirstSpecialGrantBringsTheBonusOnceAndTheBannerGoes) {
    Drop("drop_special", common, 300);
    auto* shop = engine->CreateObject("Shop")->AddComponent<Shop>();
    shop->offerStorManager = offers;
    shop->ui = shop->gameObject();
    shop->firstPayUI = engine->CreateObject("FirstPay");
    shop->OpenShop(static_cast<int>(T::Other));
    EXPECT_TRUE(shop->firstPayUI->activeSelf()) << "the bonus is still to be had";

    VideoPanel v(*engine, offers);
    const int cells = players->player->countCellsHome;
    v.panel->Buy();
    v.End(true);
    ASSERT_TRUE(RewardShown());
    reward->buttonNext->Press();
    // The bonus comes after the roll's window has gone.
    Run(1);
    ASSERT_TRUE(RewardShown());
    EXPECT_EQ(Balance(TC::Donat), 0);
    EXPECT_FALSE(SavedShop() && SavedShop()->isFirstPay) << "not marked before the bonus is credited";
    EXPECT_TRUE(shop->firstPayUI->activeSelf());
    reward->buttonNext->Press();
    EXPECT_EQ(Balance(TC::Donat), 50);
    ASSERT_TRUE(SavedShop());
    EXPECT_TRUE(SavedShop()->isFirstPay);
    EXPECT_EQ(players->player->countCellsHome, cells + OfferStorManager::kFirstPayCells);
    engine->Step();
    EXPECT_FALSE(shop->firstPayUI->activeSelf()) << "the banner goes while the shop is open";
    Run(1);

    // A second grant pays its roll, and no bonus.
    v.panel->Buy();
    v.End(true);
    reward->buttonNext->Press();
    Run(1);
    EXPECT_FALSE(RewardShown());
    // 300 from each of the two rolls makes 600, while donat stays at the single bonus of 50.
    EXPECT_EQ(Balance(TC::Common), 600);
    EXPECT_EQ(Balance(TC::Donat), 50);
    EXPECT_EQ(players->player->countCellsHome, cells + OfferStorManager::kFirstPayCells);
    shop->CloseShop();
    shop->OpenShop(static_cast<int>(T::Other));
    EXPECT_FALSE(shop->firstPayUI->activeSelf());
}

// The first opening builds every tab's panels and opens the first tab before switching to the one
// asked for; a tab the shop does not have leaves the open one.
TEST_F(ShopTest, TheFirstOpeningBuildsEveryTabAndAMissingTabLeavesTheOpenOne) {
    auto offer = [](const std::string& id, T type) {
        OfferStor o;
        o.InitId(id);
        o.offerStorType = type;
        o.currencyCost = "cur_donat";
        o.costCurrency = 1;
        o.currencyReward = "cur_common";
        o.rewardCurrency = 10;
        o.box = "box_small";
        return o;
    };
    // One chest, two packs and one gem offer: four panels over three tabs, which is where the 4, 2
    // and 1 below come from.
    offers->offers = {offer("box_a", T::Chest), offer("pack_a", T::CurrencyCommon), offer("pack_b", T::CurrencyCommon),
                      offer("gem_a", T::CurrencyDonat)};
    offers->InitStor(std::nullopt);
    auto* shop = engine->CreateObject("Shop")->AddComponent<Shop>();
    shop->offerStorManager = offers;
    shop->ui = shop->gameObject();
    shop->container = engine->CreateObject("Container")->transform();
    int made = 0;
    // Takes the place of a panel prefab and counts its calls, so the test sees when panels are
    // built. It captures local variables by reference, so the shop must not build panels after
    // this test body ends.
    shop->prefabPanel = [&](Transform& container, const OfferStor&) -> PanelShop* {
        ++made;
        GameObject* go = engine->CreateObject("Panel");
        go->transform()->SetParent(&container);
        return go->AddComponent<PanelShopCommon>();
    };
    std::vector<ButtonNavigationShop*> tabs;
    // The order matters: the chest tab is first in navigationShops, so it is the one opened before
    // the switch.
    for (T type : {T::Chest, T::CurrencyCommon, T::CurrencyDonat}) {
        auto* tab = engine->CreateObject("Tab")->AddComponent<ButtonNavigationShop>();
        tab->offersType = type;
        shop->navigationShops.emplace_back(tab);
        tabs.push_back(tab);
    }
    auto shownPanels = [](ButtonNavigationShop* tab) {
        int n = 0;
        for (auto& p : tab->panelsShop) n += p && p->gameObject()->activeSelf();
        return n;
    };

    shop->OpenShop(static_cast<int>(T::CurrencyCommon));
    EXPECT_EQ(made, 4) << "every tab's panels, on the first opening";
    EXPECT_EQ(shop->currentNavegation.Get(), tabs[1]);
    EXPECT_EQ(shownPanels(tabs[0]), 0) << "the first tab was opened, then left";
    EXPECT_EQ(shownPanels(tabs[1]), 2);
    EXPECT_EQ(shownPanels(tabs[2]), 0);

    // Two offer types that no tab here carries, then two numbers that match no tab; -1 would also
    // catch a use of the number as a list index.
    for (int missing : {static_cast<int>(T::GoodOffer), static_cast<int>(T::Other), 99, -1}) {
        shop->OpenShop(missing);
        EXPECT_EQ(shop->currentNavegation.Get(), tabs[1]) << missing;
        EXPECT_EQ(shownPanels(tabs[1]), 2) << missing;
    }
    shop->OpenShop(static_cast<int>(T::CurrencyDonat));
    EXPECT_EQ(made, 4) << "later openings only switch tabs";
    EXPECT_EQ(shownPanels(tabs[1]), 0);
    EXPECT_EQ(shownPanels(tabs[2]), 1);
}
