// The shop's offers joined to their saved records, and the one-time bonus of the first grant.
#include <gtest/gtest.h>

#include <filesystem>

#include "ItemWorld.h"
#include "core/SaveManager.h"
#include "items/OfferStorManager.h"

namespace {
// The date is a marker text, not a real date: it shows whether a record came from the catalogue or
// from a save.
OfferStor Offer(const std::string& id, OfferStor::OfferStorType type) {
    OfferStor o;
    o.InitId(id);
    o.offerStorType = type;
    o.offerStorInfo.dateFirstOpen = "catalogue";
    return o;
}

struct ShopWorld : ItemWorld {
    std::filesystem::path dir;
    SaveManager* saves = nullptr;
    OfferStorManager* shop = nullptr;
    std::vector<std::vector<ItemRef>> shown;
    // The window's callbacks are held here instead of being run, so a test decides when the player
    // confirms, or that it never happens.
    std::vector<std::function<void()>> pendingConfirm;

    // Each test passes its own folder name. The folder is also cleared at the start, because a run
    // that was aborted never reached the destructor.
    explicit ShopWorld(const char* name) {
        dir = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        AddStandardCurrencies();
        Weapon* gun = AddModule("gun");
        AddShip("warden", AddCurrency("bp_warden", TC::Blueprint));
        saves = engine.CreateObject("Saves")->AddComponent<SaveManager>();
        saves->saveFolder = dir.string();
        // The link is set before Start, so the new profile already has a place to be saved.
        pm->saveManager = saves;
        Start(gun);
        shop = engine.CreateObject("Offers")->AddComponent<OfferStorManager>();
        shop->saveManager = saves;
        shop->playerManager = pm;
        // The lambda keeps a pointer to this world, so the world must not be copied or moved while
        // the shop can still call it.
        shop->openRewardWindow = [this](std::vector<ItemRef> items, std::function<void()> done) {
            shown.push_back(std::move(items));
            pendingConfirm.push_back(std::move(done));
        };
        using T = OfferStor::OfferStorType;
        shop->offers = {Offer("pack_a", T::CurrencyCommon), Offer("box_a", T::Chest),
                        Offer("pack_b", T::CurrencyCommon)};
    }
    ~ShopWorld() { std::filesystem::remove_all(dir); }
    // Reads the file anew on each call and is empty when none has been written, which is how the
    // tests tell that nothing was saved.
    std::optional<StoreSave> Saved() { return saves->GetSave<StoreSave>(SaveManager::TypeSave::StorSave); }
};
}  // namespace

TEST(OfferStorManagerTest, InitStorKeepsSavedRecordsAddsNewOnesAndWritesNothing) {
    ShopWorld w("nw_offers_merge");
    StoreSave saved;
    saved.isFirstPay = true;
    // One record the catalogue still offers and one it no longer has.
    saved.offerStorInfos = {{"box_a", "2026-01-02", 4}, {"retired_offer", "", 1}};
    w.shop->InitStor(saved);

    // Follows the catalogue in content and order: the retired offer is not for sale, although its
    // record is kept.
    ASSERT_EQ(w.shop->offersStor.size(), 3u);
    EXPECT_EQ(w.shop->offersStor[0].offerStorInfo.id, "pack_a");
    EXPECT_EQ(w.shop->offersStor[0].offerStorInfo.dateFirstOpen, "catalogue") << "a new offer gets its own record";
    EXPECT_EQ(w.shop->offersStor[1].offerStorInfo.countOpen, 4) << "a saved record wins over the catalogue's";
    EXPECT_EQ(w.shop->offersStor[1].offerStorInfo.dateFirstOpen, "2026-01-02");
    // The saved list keeps what it had (a retired offer too) and gains the new offers in order.
    std::vector<std::string> ids;
    for (const OfferStorInfo& i : w.shop->storeSave.offerStorInfos) ids.push_back(i.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"box_a", "retired_offer", "pack_a", "pack_b"}));
    EXPECT_TRUE(w.shop->GetFirstPay());
    EXPECT_FALSE(w.Saved()) << "start-up writes no shop file";

    // A second start without a save begins afresh: three records, not the four from before, and
    // the first-pay flag is cleared.
    w.shop->InitStor(std::nullopt);
    EXPECT_EQ(w.shop->storeSave.offerStorInfos.size(), 3u);
    EXPECT_FALSE(w.shop->GetFirstPay());

    using T = OfferStor::OfferStorType;
    std::vector<std::string> common;
    for (const OfferStor& o : w.shop->GetOffers(T::CurrencyCommon)) common.push_back(o.offerStorInfo.id);
    EXPECT_EQ(common, (std::vector<std::string>{"pack_a", "pack_b"}));
    EXPECT_TRUE(w.shop->GetOffers(T::Other).empty());
}

TEST(OfferStorManagerTest, TheFirstPayBonusIsMarkedWithItsCreditAndPaidOnce) {
    ShopWorld w("nw_offers_bonus");
    w.shop->InitStor(std::nullopt);
    // Taken before the bonus, so the checks do not depend on how many cells a new player has.
    const int cells = w.pm->player->countCellsHome;

    // This call only opens the window; flag, file and cells wait for the confirmation.
    w.shop->SetFirstPay();
    ASSERT_EQ(w.pendingConfirm.size(), 1u);
    // Shown but not yet confirmed: quitting now loses nothing, the bonus is still to come.
    EXPECT_FALSE(w.shop->GetFirstPay());
    EXPECT_FALSE(w.Saved());
    EXPECT_EQ(w.pm->player->countCellsHome, cells);
    w.shop->SetFirstPay();
    EXPECT_EQ(w.pendingConfirm.size(), 1u) << "no second bonus while the first is on screen";

    // One confirmation does all three things: it sets the flag, writes the shop file and adds the
    // cells.
    w.pendingConfirm[0]();
    EXPECT_TRUE(w.shop->GetFirstPay());
    ASSERT_TRUE(w.Saved());
    EXPECT_TRUE(w.Saved()->isFirstPay);
    EXPECT_EQ(w.pm->player->countCellsHome, cells + OfferStorManager::kFirstPayCells);

    // Once the bonus is paid the call opens no window, so the list of callbacks stays at one.
    w.shop->SetFirstPay();
    EXPECT_EQ(w.pendingConfirm.size(), 1u);
    w.pendingConfirm[0]();  // a stray second confirmation
    EXPECT_EQ(w.pm->player->countCellsHome, cells + OfferStorManager::kFirstPayCells);
}
