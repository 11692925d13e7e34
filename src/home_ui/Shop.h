#pragma once
// The shop: one tab per offer type that has offers, each with one panel per offer. Buying goes
// through the upgrade window (price, affordability, the way to the shop when short), which pays
// and credits in one save, and the reward window shows what was bought. A special offer's panel
// grants its roll after a finished rewarded video; the first such grant also gives the one-time
// bonus, announced by a banner until it has been given.
#include <functional>
#include <vector>

#include "home_ui/CurrencyUI.h"
#include "items/OfferStor.h"
#include "items/OfferStorManager.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Hook.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class Shop;
namespace Talvenor {
class Reward;
}

// The base of the offer panels.
class PanelShop : public Component {
    NW_COMPONENT(PanelShop)
public:
    OfferStor offer;

    bool WantsUpdate() const override { return false; }

    virtual void Init(const OfferStor& newOffer) { offer = newOffer; }
    // Bound to the panel's button.
    virtual void Buy() {}
};

// A common offer's panel: its title, what it costs and what it gives, and the buy button.
class PanelShopCommon : public PanelShop {
    NW_COMPONENT(PanelShopCommon)
public:
    Handle<CurrencyUI> currencyUICost;
    Handle<CurrencyUI> currencyUIReward;
    Handle<Text> textHead;

    void Init(const OfferStor& newOffer) override;
    void InitCurrencies();
    void Buy() override;
    // Shows what the purchase credited.
    void GetReward(std::vector<ItemRef> bought);
    // What the offer gives, as a new live item.
    ItemRef NewReward();
};

// A special offer's panel: a rewarded video pays for a roll of its drop table. Only a finished
// video grants it, a press while its video plays starts nothing more, and a video that is not
// ready tells the player so. The roll is credited the moment the video has paid for it and then
// shown; after the window closes comes the one-time bonus, if it is still to be had.
class PanelShopDonat : public PanelShop {
    NW_COMPONENT(PanelShopDonat)
public:
    Handle<Talvenor::Reward> reward;
    Handle<Text> textHead;
    Handle<Text> textDescription;
    Handle<OfferStorManager> offerStorManager;
    // Shows a rewarded video and reports whether it was watched to the end; false when none is
    // ready. Wired to the advertising manager.
    Hook<bool(std::function<void(bool finished)> done)> showAd{"PanelShopDonat::showAd"};
    // Tells the player that no video is ready; wired to the message window.
    Hook<void()> tellNotReady{"PanelShopDonat::tellNotReady"};

    void Init(const OfferStor& newOffer) override;
    void Buy() override;
    // The grant a finished video has paid for.
    void Grant();
    bool videoPlaying() const { return videoPlaying_; }

private:
    bool videoPlaying_ = false;
};

class ButtonNavigationShop : public Component {
    NW_COMPONENT(ButtonNavigationShop)
public:
    OfferStor::OfferStorType offersType = OfferStor::OfferStorType::Other;
    Handle<Shop> shop;
    std::vector<Handle<PanelShop>> panelsShop;
    // Panels made by the builder rather than from offers (the timed chests' tab).
    std::vector<Handle<GameObject>> fixedPanels;
    // The tab of the timed chests: it has no offer type and no request opens it but its own.
    bool timedChests = false;
    Handle<Image> back;
    Handle<Image> lineChoice;
    Color colorActive{1, 1, 1, 1};
    Color colorDeactive{1, 1, 1, 1};

    bool WantsUpdate() const override { return false; }

    void Init(Shop& owner);
    // After a language change: the reward names in the new language, and the panels' titles and
    // reward names fitted to it at one size each.
    void Refit();
    void Activate();
    void Deactivate();
    // Bound to the tab's button.
    void Press();

private:
    TextFitGroup heads_, rewards_;
};

class Shop : public Component {
    NW_COMPONENT(Shop)
public:
    std::vector<Handle<ButtonNavigationShop>> navigationShops;
    Handle<ButtonNavigationShop> currentNavegation;
    Handle<GameObject> ui;
    Handle<GameObject> firstPayUI;
    Handle<Transform> container;
    Handle<OfferStorManager> offerStorManager;
    // Makes the panel for `offer` under `container` (a special offer gets its own kind); wired by
    // the scene's builder.
    std::function<PanelShop*(Transform& container, const OfferStor& offer)> prefabPanel;

    // The banner goes the moment the bonus has been given, whichever window gave it.
    void Update() override { ShowFirstPay(); }

    void OpenShop(int offerStorType);
    void ChangeNavigation(ButtonNavigationShop* newNavigation);
    void CloseShop();
    bool IsOpen() const { return ui && ui->activeSelf(); }
    // The first-pay banner, shown only while the one-time bonus is still to be had.
    void ShowFirstPay();
    // The texts fitted to their panels, fitted again for the texts of a new language.
    void Refit();
};
