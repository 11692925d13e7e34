#pragma once
// The map shop window: the shop star's offers, bought with the run currency. A repair heals the
// run ship at once; goods drawn from a drop table go through the reward window to the hold. Every
// purchase is written into the run before the price is taken, so a restart neither loses the
// goods nor sells them twice.
#include <functional>
#include <string>
#include <vector>

#include "dungeon/StarInMap.h"
#include "items/ItemRef.h"
#include "platform/Component.h"
#include "platform/Hook.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class GameInfoManager;

// One offer row: what it gives and what it costs (or that it is sold).
class MapShopOfferButton : public Component {
    NW_COMPONENT(MapShopOfferButton)
public:
    Handle<Button> button;
    // What the offer gives: the layer a repair mends, or the first of the goods.
    Handle<Image> icon;
    Handle<Text> text;
    Handle<Text> price;
    bool WantsUpdate() const override { return false; }
};

class WindowInMapShop : public Component {
    NW_COMPONENT(WindowInMapShop)
public:
    static inline WindowInMapShop* instance = nullptr;
    Handle<GameObject> ui;
    Handle<MapShopOfferButton> prefabOffer;
    Handle<RectTransform> containerOffers;
    // One line under the offers: what the last tap did.
    Handle<Text> message;
    // The run the shop sells to; the map's run when not set.
    Handle<GameInfoManager> run;

    // Hands bought goods over (the reward window, then the hold through the reward inventory) and
    // calls `taken` once they are where they go.
    Hook<void(std::vector<ItemRef> items, std::function<void()> taken)> deliver{"WindowInMapShop::deliver"};

    enum class Purchase { Bought, Sold, NoMoney, Full, Unknown };

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

    // Shows the window and runs `action` when it closes.
    void Open(std::function<void()> action);
    // Shows the offers of `star`.
    void OpenShop(StarInMapShop& star, std::function<void()> action);
    // Buys offer `offer` of the open shop: refused when it is sold, the repair has nothing to
    // mend or the run currency does not cover the price (each with a message).
    Purchase Buy(int offer);
    // Goods paid for and not taken yet are handed over again, one sale after the other; `then`
    // runs once none is left (at once when none waits).
    void DeliverPending(std::function<void()> then = nullptr);
    void Close();

    // The label of an offer as the window shows it.
    static std::string OfferText(const MapShopOffer& offer, const ShopOfferInfo* info);
    // The picture of an offer's row: the hull's or the armour's for a repair, the first good's for
    // goods (none when there are none, or no database knows them).
    std::string OfferIcon(const MapShopOffer& offer, const ShopOfferInfo* info);

    const std::vector<Handle<MapShopOfferButton>>& buttons() const { return buttons_; }

private:
    GameInfoManager* Run() const;
    ShopOfferInfo* Record(int offer);
    void Redraw();
    void Say(const std::string& textId);
    void Hand(ShopOfferInfo& info, std::function<void()> then);
    std::function<void()> action_;
    Handle<StarInMapShop> star_;
    std::vector<Handle<MapShopOfferButton>> buttons_;
};
