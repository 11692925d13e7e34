// The item store: granting and paying, the affordability check, stock normalisation, the
// currency and ship operations of the database.
#include <gtest/gtest.h>

#include "ItemWorld.h"
#include "platform/Log.h"

namespace {
// A store that keeps what each save of the stock would write.
class SnapshotStore : public Talvenor::CoreItemController {
    NW_COMPONENT(SnapshotStore)
public:
    std::vector<ItemInfo> stock;
    // Each entry is a full copy of the stock at the moment of a save, so a test can look at a
    // state in between as well as the final one.
    std::vector<std::vector<ItemInfo>> saves;

protected:
    // The base class works straight on this vector, so the store needs no player profile.
    std::vector<ItemInfo>* PlayerStock() override { return &stock; }
    void SavePlayerStock() override { saves.push_back(stock); }
};

// The warden is added first because a fresh profile owns only the first ship of the catalog. Start
// comes last, since the profile is built from what the catalog holds by then.
struct StoreWorld : ItemWorld {
    Weapon* gun = nullptr;
    Currency* bp = nullptr;
    StoreWorld() {
        AddStandardCurrencies();
        bp = AddCurrency("bp_dart", TC::Blueprint);
        gun = AddModule("gun");
        AddShip("warden", AddCurrency("bp_warden", TC::Blueprint));
        AddShip("dart", bp);
        Start(gun);
    }
    // Only the copied record gets the count; the definition keeps its own.
    ItemRef Gun(int count) {
        ItemInfo rec = gun->moduleInfo;
        rec.count = count;
        return db->GetNewItem(rec);
    }
    // Counts records and ignores their count field: a stack of 150 money is 1, while two guns are
    // 2.
    int Pieces(const std::string& id) {
        int n = 0;
        for (const ItemInfo& i : Stock()) n += i.id == id;
        return n;
    }
};
}  // namespace

TEST(ItemStoreTest, StackingAmountsAreAddedOrPaidAlsoBelowZero) {
    StoreWorld w;
    int events = 0;
    w.db->AddUpdateListener([&] { ++events; });
    // A listener that has left is never called again; the others still are.
    int gone = 0;
    const int id = w.db->AddUpdateListener([&] { ++gone; });
    w.db->RaiseEventUpdate();
    w.db->RemoveUpdateListener(id);
    w.db->RaiseEventUpdate();
    EXPECT_EQ(gone, 1);
    // The two raised updates above have already been counted; from here on only AddItems may add
    // to the number.
    events = 0;
    // 150 granted, then 150 paid twice: 150, 0, -150. Each call raises one event, and the balance
    // stays in a single record even below zero.
    w.db->AddItems({w.Amount(ItemWorld::TC::Common, 150)}, true);
    EXPECT_EQ(w.Balance("money"), 150);
    w.db->AddItems({w.Amount(ItemWorld::TC::Common, 150)}, false);
    w.db->AddItems({w.Amount(ItemWorld::TC::Common, 150)}, false);
    EXPECT_EQ(w.Balance("money"), -150);
    EXPECT_EQ(events, 3);
    EXPECT_EQ(w.Pieces("money"), 1);
}

TEST(ItemStoreTest, AnExchangePaysAndCreditsInOneSave) {
    StoreWorld w;
    auto* store = w.engine.CreateObject("Store")->AddComponent<SnapshotStore>();
    // The store gets the definitions of the world's database, so items made by w.db are known to
    // it as well.
    store->items = w.db->items;
    ItemInfo crystals;
    crystals.id = "donat";
    crystals.count = 30;
    store->stock = {crystals};
    int events = 0;
    store->AddUpdateListener([&] { ++events; });

    // The crystals go from 30 to 20 in the same save that brings the money and both guns.
    store->Exchange({w.Amount(ItemWorld::TC::Donat, 10)}, {w.Amount(ItemWorld::TC::Common, 1000), w.Gun(2)});
    ASSERT_EQ(store->saves.size(), 1u) << "no save holds the payment without the goods";
    // Sums the counts, so the result is the same whether two guns are one record of 2 or two
    // records of 1.
    auto count = [](const std::vector<ItemInfo>& stock, const std::string& id) {
        int n = 0;
        for (const ItemInfo& i : stock)
            if (i.id == id) n += i.count;
        return n;
    };
    const std::vector<ItemInfo>& saved = store->saves[0];
    EXPECT_EQ(count(saved, "donat"), 20);
    EXPECT_EQ(count(saved, "money"), 1000);
    EXPECT_EQ(count(saved, "gun"), 2);
    EXPECT_EQ(events, 1);

    // Either side may be empty; it is still one save.
    store->Exchange({w.Amount(ItemWorld::TC::Donat, 5)}, {});
    // The third save builds on the earlier ones: 20 - 5 = 15 crystals and 1000 + 1 = 1001 money.
    store->Exchange({}, {w.Amount(ItemWorld::TC::Common, 1)});
    ASSERT_EQ(store->saves.size(), 3u);
    EXPECT_EQ(count(store->saves[2], "donat"), 15);
    EXPECT_EQ(count(store->saves[2], "money"), 1001);
}

TEST(ItemStoreTest, NonStackingItemsAreKeptOneRecordPerPiece) {
    struct Case {
        int count;
        bool isReward;
        int pieces;
    };
    // A count of 3 gives three records, and a count of 0 still gives one. A payment of 2 leaves
    // the number of guns as it was, because modules are not taken through this path.
    for (const Case& c : {Case{3, true, 3}, Case{0, true, 1}, Case{2, false, 0}}) {
        StoreWorld w;
        const int before = w.Pieces("gun");
        ItemRef item = w.Gun(c.count);
        // Level 7 marks the granted guns, so that the loop below can tell them from the standard
        // gun already in the stock.
        item->GetItemInfo().level = 7;
        w.db->AddItems({item}, c.isReward);
        EXPECT_EQ(w.Pieces("gun") - before, c.pieces) << c.count << " " << c.isReward;
        for (const ItemInfo& rec : w.Stock()) {
            if (rec.id == "gun" && rec.level == 7) {
                EXPECT_EQ(rec.count, 1);
            }
        }
    }
}

TEST(ItemStoreTest, AHugeRewardSaturatesTheBalanceInsteadOfWrapping) {
    StoreWorld w;
    w.db->AddItems({w.Amount(ItemWorld::TC::Common, SaveLimits::kMaxCount - 10)}, true);
    // The balance is 10 short of the limit, so 990 of these 1000 are lost and the balance stops
    // exactly at kMaxCount.
    w.db->AddItems({w.Amount(ItemWorld::TC::Common, 1000)}, true);
    EXPECT_EQ(w.Balance("money"), SaveLimits::kMaxCount);
}

TEST(ItemStoreTest, CheakItemsReturnsTheFirstEntryThatCannotBePaid) {
    StoreWorld w;
    w.db->AddItems({w.Amount(ItemWorld::TC::Common, 499)}, true);
    ItemRef missing = w.db->CheakItems({w.Amount(ItemWorld::TC::Common, 500)});
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->GetItemInfo().id, "money");
    // The returned item carries what the player holds (499), neither the price of 500 nor the
    // missing 1.
    EXPECT_EQ(missing->GetItemInfo().count, 499);

    // One more makes the balance equal to the price, which is enough: the check fails only when
    // the balance is smaller.
    w.db->AddItems({w.Amount(ItemWorld::TC::Common, 1)}, true);
    EXPECT_FALSE(w.db->CheakItems({w.Amount(ItemWorld::TC::Common, 500)}));
    EXPECT_FALSE(w.db->CheakItems({}));
    // Entries are compared one by one with the full balance, never summed.
    EXPECT_FALSE(w.db->CheakItems({w.Amount(ItemWorld::TC::Common, 300), w.Amount(ItemWorld::TC::Common, 300)}));
    // A currency the player never had is created at 0 and is the one reported.
    ItemRef gems = w.db->CheakItems({w.Amount(ItemWorld::TC::Common, 1), w.Amount(ItemWorld::TC::Donat, 1)});
    ASSERT_TRUE(gems);
    EXPECT_EQ(gems->GetItemInfo().id, "donat");
    // The check itself left the new record in the stock, so asking for a price can change the
    // player's items.
    EXPECT_EQ(w.Pieces("donat"), 1);
}

TEST(ItemStoreTest, CheakStakItemsMergesStacksSplitsPiecesAndDropsUnknownRecords) {
    StoreWorld w;
    LogCapture log;
    // One record for each path: two stacks of the same currency, a non-stacking record with a
    // count of 2, an empty id, an id outside the catalog and a lone stack.
    ItemInfo m1{{}, "money", 1, 100}, m2{{}, "money", 1, 50}, guns{{}, "gun", 4, 2}, blank{{}, "", 1, 5},
        gone{{}, "retired_gun", 1, 1}, exp{{}, "exp", 1, 10};
    w.Stock() = {m1, guns, blank, m2, gone, exp};
    w.db->CheakStakItems();
    // The merged stack stays where its first record stood (100 + 50 = 150), and the gun record
    // becomes two of count 1 that both keep level 4.
    std::vector<ItemInfo> expected = {{{}, "money", 1, 150}, {{}, "gun", 4, 1}, {{}, "gun", 4, 1}, {{}, "exp", 1, 10}};
    EXPECT_EQ(w.Stock(), expected);
    EXPECT_TRUE(log.Contains("NotFindretired_gun"));
}

TEST(ItemStoreTest, GetItemsSkipsMissingDefinitionsAndCopiesRecords) {
    StoreWorld w;
    LogCapture log;
    ItemInfo a{{}, "gun", 9, 1}, b{{}, "nope", 1, 1};
    // The same record is asked for twice on purpose: three requests give two live items, and each
    // must own its record.
    std::vector<ItemRef> live = w.db->GetItems({a, b, a});
    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(live[0]->GetItemInfo().level, 9);
    // Had the records been shared, this write would also show in the second item or in the
    // definition, which is still at level 1.
    live[0]->GetItemInfo().level = 3;
    EXPECT_EQ(live[1]->GetItemInfo().level, 9);
    EXPECT_EQ(w.gun->moduleInfo.level, 1);
    EXPECT_EQ(log.Count("NotFindnope"), 1u);
}

TEST(ItemStoreTest, CurrencyOperations) {
    StoreWorld w;
    w.db->AddItems({w.Amount(ItemWorld::TC::Internal, 7), w.Amount(ItemWorld::TC::Common, 10)}, true);
    w.db->ConvertCurrency(0.5f);
    // 7 scrap at a rate of 0.5 is 3.5, cut to 3, so money becomes 10 + 3 = 13. The scrap is used
    // up whole, including the lost half.
    EXPECT_EQ(w.Balance("money"), 13);
    EXPECT_EQ(w.Balance("scrap"), 0);

    // The pointer leads to the player's own record, so writing through it changes the balance
    // directly.
    w.db->GetPlayerCurrencyInfo(ItemWorld::TC::Donat)->count = 42;
    EXPECT_EQ(w.db->GetCurrencyInfo(ItemWorld::TC::Donat).count, 42);
    w.db->SetZeroCurrency(ItemWorld::TC::Donat);
    EXPECT_EQ(w.Balance("donat"), 0);
    EXPECT_EQ(w.db->GetNewCurrency(ItemWorld::TC::Exp, 25)->GetItemInfo().count, 25);
}

TEST(ItemStoreTest, ShowShipListsOwnedShipsAndShipsWhoseBlueprintsAreHeld) {
    StoreWorld w;
    // Asks the database again on every call, so the same lambda serves before and after the grant.
    auto ids = [&] {
        std::vector<std::string> out;
        for (const ShipInfo& s : w.db->GetShowShip()) out.push_back(s.id);
        return out;
    };
    EXPECT_EQ(ids(), std::vector<std::string>{"warden"});
    // This is the currency the dart was created with as its blueprint; holding a single one is
    // enough for the ship to be listed.
    ItemInfo one = w.bp->currencyInfo;
    one.count = 1;
    w.db->AddItems({w.db->GetNewItem(one)}, true);
    EXPECT_EQ(ids(), (std::vector<std::string>{"warden", "dart"}));
}

TEST(ItemStoreTest, HomeInventoryShowsVisibleItemsAndKeepsHiddenBalancesOnSave) {
    StoreWorld w;
    w.db->AddItems({w.Amount(ItemWorld::TC::Common, 10), w.Gun(2)}, true);
    EXPECT_EQ(w.db->GetPlayerIsShowItems(true).size(), 3u);  // the standard module and two guns
    ItemInfo kept = w.gun->moduleInfo;
    kept.level = 5;
    // The list passed in replaces all three visible modules, so a caller has to hand over
    // everything that is to stay. The money was not in that list and still survives, placed after
    // the modules.
    w.db->SetModule({kept});
    std::vector<ItemInfo> expected = {kept, {{}, "money", 1, 10}};
    EXPECT_EQ(w.Stock(), expected);
}
