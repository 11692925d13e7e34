// The map shop: when a layout places it, and what a purchase does to the run currency, the run
// record and the goods, including a restart between paying and taking the goods.
#include <gtest/gtest.h>

#include "dungeon/MapLayoutWorld.h"
#include "dungeon/WindowInMapShop.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
using Status = StarInfo::TypeStatusStar;
using Kind = StarInfo::TypeStar;
using Purchase = WindowInMapShop::Purchase;
using Internal = std::integral_constant<Currency::TypeCurrencies, Currency::TypeCurrencies::Internal>;

class MapShopTest : public MapLayoutWorld {
protected:
    // A layout of `cells` cells with one battle template and a shop (hull repair 40 % for 30,
    // armour 50 % for 20, goods for 50) that is due after `afterStars` completed stars.
    StructureDange* Layout(int afterStars, int cells = 8) {
        StructureDange* layout = BeginLayout("layout_shop", cells, 11);
        layout->countBattles = 20;
        layout->countToBoss = 20;
        layout->starsInMapPrefabs.emplace_back(AddTemplate<StarInMapBattle>("Battle"));
        auto* shop = AddTemplate<StarInMapShop>("Shop");
        shop->offers = {{MapShopOffer::Type::RepairHull, 40, 30, {}},
                        {MapShopOffer::Type::RepairArmor, 50, 20, {}},
                        {MapShopOffer::Type::Items, 0, 50, {}}};
        layout->shopStar = shop;
        layout->shopAfterStars = afterStars;
        return FinishLayout(layout);
    }

    void NewRun() {
        run->CreateNewDange("layout_shop", 0, {});
        ASSERT_TRUE(run->dangeInfo.isCreating);
    }

    // Completes the first open battle star.
    void CompleteOne(StructureDange& layout) {
        const std::vector<StarInMapBattle*> open = OpenStars<StarInMapBattle>(layout);
        ASSERT_FALSE(open.empty()) << "no open battle star";
        layout.NextStars(*open.front());
    }

    static int Shops(const std::vector<StarInfo>& stars) {
        int n = 0;
        for (const StarInfo& s : stars) n += s.type == Kind::Shop ? 1 : 0;
        return n;
    }

    // The shop window over `layout`'s shop star, selling to the run; the goods handed over are
    // kept in `handed` and taken when the test calls `take`.
    WindowInMapShop* Window(StarInMapShop& star) {
        GameObject* go = engine->CreateObject("ShopWindow");
        auto* w = go->AddComponent<WindowInMapShop>();
        w->run = run;
        w->ui = engine->CreateObject("Ui", go->transform());
        w->message = engine->CreateObject("Message", go->transform())->AddComponent<Text>();
        w->containerOffers = engine->CreateObject("Offers", go->transform())->AddComponent<RectTransform>();
        GameObject* prefab = engine->CreateTemplate("Offer");
        auto* row = prefab->AddComponent<MapShopOfferButton>();
        row->button = prefab->AddComponent<Button>();
        row->text = engine->CreateObject("Text", prefab->transform())->AddComponent<Text>();
        row->price = engine->CreateObject("Price", prefab->transform())->AddComponent<Text>();
        w->prefabOffer = row;
        w->deliver = [this](std::vector<ItemRef> items, std::function<void()> taken) {
            handed = std::move(items);
            take = std::move(taken);
        };
        w->OpenShop(star, nullptr);
        return w;
    }

    // The shop star on the map: the layout's shop placed, with goods recorded for its offers.
    StarInMapShop* PlacedShop(StructureDange& layout) {
        for (const Handle<CellInMap>& c : layout.containers)
            for (Transform* t : c->container->transform()->Children())
                if (auto* s = t->gameObject()->GetComponent<StarInMapShop>()) return s;
        return nullptr;
    }

    std::string Message(WindowInMapShop& w) { return w.message->text; }

    std::vector<ItemRef> handed;
    std::function<void()> take;
};

// The rule alone: a layout with a shop, none placed yet, and enough completed stars.
TEST_F(MapShopTest, TheShopIsDueOnceAfterEnoughCompletedStars) {
    auto stars = [](int complete, int open, bool shop) {
        std::vector<StarInfo> out;
        const std::array<float, 2> none{0, 0};
        for (int i = 0; i < complete; ++i) out.emplace_back(Status::Complite, Kind::Battle, 0, i, none, none);
        for (int i = 0; i < open; ++i) out.emplace_back(Status::Open, Kind::Event, 0, i, none, none);
        if (shop) out.emplace_back(Status::Open, Kind::Shop, -1, 0, none, none);
        return out;
    };
    struct Case {
        int afterStars, complete, open;
        bool shopPlaced, due;
    } cases[] = {
        {3, 2, 5, false, false},                                                  // open stars do not count
        {3, 3, 0, false, true},  {3, 7, 1, false, true}, {3, 7, 1, true, false},  // once per run
        {0, 9, 0, false, false},                                                  // a layout without a shop
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("after " + std::to_string(c.afterStars) + " complete " + std::to_string(c.complete));
        EXPECT_EQ(StructureDange::ShopDue(c.afterStars, stars(c.complete, c.open, c.shopPlaced)), c.due);
    }
}

TEST_F(MapShopTest, TheShopAppearsInAFreeCellOnceAndIsSavedWithTheRun) {
    NewRun();
    StructureDange* layout = Layout(2);
    layout->GenerateDange();
    CompleteOne(*layout);
    EXPECT_EQ(Shops(run->dangeInfo.infoStars), 0);
    CompleteOne(*layout);
    ASSERT_EQ(Shops(run->dangeInfo.infoStars), 1);
    StarInMapShop* shop = PlacedShop(*layout);
    ASSERT_TRUE(shop);
    EXPECT_TRUE(shop->cell && shop->cell->isOccupied);
    EXPECT_EQ(shop->Info().id, -1) << "the shop has no index in the star list";
    EXPECT_EQ(run->dangeInfo.shopOffers.size(), 3u);
    for (int i = 0; i < 4; ++i) CompleteOne(*layout);
    EXPECT_EQ(Shops(run->dangeInfo.infoStars), 1) << "once per run";
    // The shop takes a cell, not a place among the stars the counters ask for.
    EXPECT_EQ(run->dangeInfo.GetCompliteStars(), 6);

    std::optional<DangeInfo> saved = SavedRun();
    ASSERT_TRUE(saved);
    EXPECT_EQ(Shops(saved->infoStars), 1);
    EXPECT_EQ(saved->shopOffers.size(), 3u);

    // A restored map shows the shop again in its cell, and places no second one.
    const std::vector<StarInfo> before = run->dangeInfo.infoStars;
    engine->Destroy(layout->gameObject());
    engine->Step(0.016f);
    StructureDange* again = Layout(2);
    again->SetSaveDange(run->dangeInfo, nullptr);
    ASSERT_TRUE(PlacedShop(*again));
    EXPECT_EQ(run->dangeInfo.infoStars, before);
}

TEST_F(MapShopTest, AFullMapKeepsTheShopWaitingForAFreeCell) {
    NewRun();
    StructureDange* layout = Layout(1, 1);
    layout->GenerateDange();
    // One cell: the completed star frees it, and the new battle star takes it first.
    CompleteOne(*layout);
    EXPECT_EQ(Shops(run->dangeInfo.infoStars), 0);
    EXPECT_TRUE(layout->containers[0]->isOccupied);
    EXPECT_TRUE(run->dangeInfo.shopOffers.empty());
}

TEST_F(MapShopTest, APurchasePaysOnceAndIsRefusedWithAMessageWhenItCannotBeMade) {
    NewRun();
    StructureDange* layout = Layout(1);
    layout->GenerateDange();
    CompleteOne(*layout);
    StarInMapShop* shop = PlacedShop(*layout);
    ASSERT_TRUE(shop);
    WindowInMapShop* w = Window(*shop);
    ASSERT_EQ(w->buttons().size(), 3u);

    // Not enough run currency: nothing changes but the message.
    SetBalance(Internal::value, 29);
    run->dangeInfo.procHpShip = 0.5f;
    EXPECT_EQ(w->Buy(0), Purchase::NoMoney);
    EXPECT_EQ(Message(*w), "id_map_shop_no_money");
    EXPECT_EQ(Balance(Internal::value), 29);
    EXPECT_FLOAT_EQ(run->dangeInfo.procHpShip, 0.5f);
    EXPECT_FALSE(run->dangeInfo.shopOffers[0].isBought);

    // Enough: paid once, the hull mended, the sale saved; a second tap sells nothing.
    SetBalance(Internal::value, 100);
    EXPECT_EQ(w->Buy(0), Purchase::Bought);
    EXPECT_EQ(Balance(Internal::value), 70);
    EXPECT_FLOAT_EQ(run->dangeInfo.procHpShip, 0.9f);
    EXPECT_EQ(w->Buy(0), Purchase::Sold);
    EXPECT_EQ(Message(*w), "id_map_shop_sold_out");
    EXPECT_EQ(Balance(Internal::value), 70);
    EXPECT_FLOAT_EQ(run->dangeInfo.procHpShip, 0.9f);
    std::optional<DangeInfo> saved = SavedRun();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->shopOffers[0].isBought);
    EXPECT_FLOAT_EQ(saved->procHpShip, 0.9f);
    EXPECT_FALSE(w->buttons()[0]->button->interactable) << "a sold offer cannot be tapped";

    // Intact armour: the patch is refused and costs nothing.
    EXPECT_EQ(w->Buy(1), Purchase::Full);
    EXPECT_EQ(Message(*w), "id_map_shop_full_armor");
    EXPECT_EQ(Balance(Internal::value), 70);
    EXPECT_EQ(w->Buy(7), Purchase::Unknown);
}

// Goods paid for and then the program closed before they were taken: the run keeps the sale, the
// price is not taken again, and the next map start hands the goods over.
TEST_F(MapShopTest, GoodsPaidForSurviveARestartBeforeTheyAreTaken) {
    NewRun();
    StructureDange* layout = Layout(1);
    layout->GenerateDange();
    CompleteOne(*layout);
    StarInMapShop* shop = PlacedShop(*layout);
    ASSERT_TRUE(shop);
    ItemInfo laserInfo = laser->GetItemInfo();
    laserInfo.count = 1;
    run->dangeInfo.shopOffers[2].items = {laserInfo};
    SetBalance(Internal::value, 60);
    WindowInMapShop* w = Window(*shop);
    EXPECT_EQ(w->Buy(2), Purchase::Bought);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0]->GetItemInfo().id, "wpn_laser");
    EXPECT_EQ(Balance(Internal::value), 10);
    EXPECT_FALSE(w->ui->activeSelf()) << "the shop makes way for the reward window";

    // Closed while the goods were on screen.
    handed.clear();
    take = nullptr;
    Restart();
    std::optional<DangeInfo> saved = SavedRun();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->shopOffers[2].isBought);
    EXPECT_FALSE(saved->shopOffers[2].isDelivered);
    EXPECT_EQ(Balance(Internal::value), 10);

    StructureDange* again = Layout(1);
    again->SetSaveDange(run->dangeInfo, nullptr);
    StarInMapShop* shopAgain = PlacedShop(*again);
    ASSERT_TRUE(shopAgain);
    WindowInMapShop* w2 = Window(*shopAgain);
    w2->DeliverPending();
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0]->GetItemInfo().id, "wpn_laser");
    ASSERT_TRUE(take);
    take();
    saved = SavedRun();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->shopOffers[2].isDelivered);
    EXPECT_EQ(w2->Buy(2), Purchase::Sold);
    EXPECT_EQ(Balance(Internal::value), 10) << "paid once";
    handed.clear();
    w2->DeliverPending();
    EXPECT_TRUE(handed.empty()) << "taken goods are not handed over twice";
}
}  // namespace

// An offer of goods names each with its count as the windows' cards count a stack ("×2"); one of
// an item is named alone.
TEST_F(MapShopTest, AnOfferOfGoodsCountsEachStackAsTheCardsDo) {
    MapShopOffer goods{MapShopOffer::Type::Items, 0, 50, {}};
    ShopOfferInfo info;
    ItemInfo cache, cannon;
    cache.id = "box_cache";
    cache.count = 2;
    cannon.id = "wpn_gun";
    cannon.count = 1;
    info.items = {cache, cannon};
    EXPECT_EQ(WindowInMapShop::OfferText(goods, &info), "id_box_cache_name \u00d72, id_wpn_gun_name");
}
