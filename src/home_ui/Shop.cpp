#include "home_ui/Shop.h"

#include "core/LocalizationManager.h"
#include "home_ui/WindowUpdate.h"
#include "home_ui/WindowsReward.h"
#include "items/ItemDatabase.h"
#include "platform/Engine.h"
#include "platform/Log.h"

void PanelShopCommon::Init(const OfferStor& newOffer) {
    offer = newOffer;
    if (textHead) textHead->SetText(LocalizationManager::GetText(offer.head));
    InitCurrencies();
}

void PanelShopCommon::InitCurrencies() {
    if (currencyUICost)
        currencyUICost->Init(ItemDatabase::NewItem(engine(), offer.currencyCost, offer.costCurrency), true, false);
    if (!currencyUIReward) return;
    if (offer.offerStorType == OfferStor::OfferStorType::Chest)
        currencyUIReward->Init(ItemDatabase::NewItem(engine(), offer.box, 1), true, false);
    else
        currencyUIReward->Init(ItemDatabase::NewItem(engine(), offer.currencyReward, offer.rewardCurrency), true,
                               false);
}

void PanelShopCommon::Buy() {
    WindowUpdate* window = WindowUpdate::instance;
    if (!window || !currencyUICost || !currencyUICost->item()) return;
    // The window pays the price before calling back, and offers the shop when short.
    Handle<PanelShopCommon> self(this);
    window->OpenWindow(
        {ItemDatabase::NewItem(engine(), offer.currencyCost, offer.costCurrency)},
        [self] {
            if (self) self->GetReward();
        },
        LocalizationManager::GetText("id_buy"));
}

void PanelShopCommon::GetReward() {
    WindowsReward* window = WindowsReward::instance;
    if (!window) return;
    ItemRef reward = offer.offerStorType == OfferStor::OfferStorType::Chest
                         ? ItemDatabase::NewItem(engine(), offer.box, 1)
                         : ItemDatabase::NewItem(engine(), offer.currencyReward, offer.rewardCurrency);
    window->OpenWindow({reward}, nullptr, false, WindowsReward::TypeReward::Home);
}

void ButtonNavigationShop::Init(Shop& owner) {
    shop = &owner;
    panelsShop.clear();
    if (timedChests || !owner.offerStorManager || !owner.container || !owner.prefabPanel) return;
    for (const OfferStor& offer : owner.offerStorManager->GetOffers(offersType)) {
        PanelShopCommon* panel = owner.prefabPanel(*owner.container);
        if (!panel) continue;
        panel->Init(offer);
        // Scenarios and the keyboard find a panel by its offer.
        panel->gameObject()->name = offer.offerStorInfo.id;
        panel->gameObject()->SetActive(false);
        panelsShop.emplace_back(panel);
    }
}

void ButtonNavigationShop::Activate() {
    if (back) back->color = colorActive;
    if (lineChoice) lineChoice->fillAmount = 1;
    for (auto& p : panelsShop)
        if (p) p->gameObject()->SetActive(true);
    for (auto& p : fixedPanels)
        if (p) p->SetActive(true);
}

void ButtonNavigationShop::Deactivate() {
    if (back) back->color = colorDeactive;
    if (lineChoice) lineChoice->fillAmount = 0;
    for (auto& p : panelsShop)
        if (p) p->gameObject()->SetActive(false);
    for (auto& p : fixedPanels)
        if (p) p->SetActive(false);
}

void ButtonNavigationShop::Press() {
    if (shop) shop->ChangeNavigation(this);
}

void Shop::OpenShop(int offerStorType) {
    if (!currentNavegation) {
        for (auto& tab : navigationShops)
            if (tab) tab->Init(*this);
        if (!navigationShops.empty() && navigationShops.front()) {
            currentNavegation = navigationShops.front();
            currentNavegation->Activate();
        }
    }
    // A tab that does not exist leaves the current one.
    for (auto& tab : navigationShops)
        if (tab && !tab->timedChests && static_cast<int>(tab->offersType) == offerStorType) ChangeNavigation(tab.Get());
    if (firstPayUI) firstPayUI->SetActive(!offerStorManager || !offerStorManager->GetFirstPay());
    if (ui) ui->SetActive(true);
}

void Shop::ChangeNavigation(ButtonNavigationShop* newNavigation) {
    if (!newNavigation || newNavigation == currentNavegation.Get()) return;
    if (currentNavegation) currentNavegation->Deactivate();
    newNavigation->Activate();
    currentNavegation = newNavigation;
}

void Shop::CloseShop() {
    if (ui && ui->activeSelf()) ui->SetActive(false);
}
