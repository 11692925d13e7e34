#pragma once
// The shop: one tab per offer type that has offers, each with one panel per offer. Buying goes
// through the upgrade window (price, affordability, the way to the shop when short) and the
// reward window (crediting).
#include <functional>
#include <vector>

#include "home_ui/CurrencyUI.h"
#include "items/OfferStor.h"
#include "items/OfferStorManager.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class Shop;

// One offer's panel: its title, what it costs and what it gives, and the buy button.
class PanelShopCommon : public Component {
    NW_COMPONENT(PanelShopCommon)
public:
    OfferStor offer;
    Handle<CurrencyUI> currencyUICost;
    Handle<CurrencyUI> currencyUIReward;
    Handle<Text> textHead;

    bool WantsUpdate() const override { return false; }

    void Init(const OfferStor& newOffer);
    void InitCurrencies();
    // Bound to the panel's buy button.
    void Buy();
    void GetReward();
};

class ButtonNavigationShop : public Component {
    NW_COMPONENT(ButtonNavigationShop)
public:
    OfferStor::OfferStorType offersType = OfferStor::OfferStorType::Other;
    Handle<Shop> shop;
    std::vector<Handle<PanelShopCommon>> panelsShop;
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
    void Activate();
    void Deactivate();
    // Bound to the tab's button.
    void Press();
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
    // Makes one panel under `container`; wired by the scene's builder.
    std::function<PanelShopCommon*(Transform& container)> prefabPanel;

    bool WantsUpdate() const override { return false; }

    void OpenShop(int offerStorType);
    void ChangeNavigation(ButtonNavigationShop* newNavigation);
    void CloseShop();
    bool IsOpen() const { return ui && ui->activeSelf(); }
};
