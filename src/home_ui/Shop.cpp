#include "home_ui/Shop.h"

#include "core/LocalizationManager.h"
#include "core/LocalizationText.h"
#include "home_ui/WindowUpdate.h"
#include "home_ui/WindowsReward.h"
#include "items/ItemDatabase.h"
#include "platform/Engine.h"
#include "platform/Log.h"

void PanelShopCommon::Init(const OfferStor& newOffer) {
    PanelShop::Init(newOffer);
    // The title follows a language change made while the shop is built.
    if (textHead) LocalizationText::Bind(*textHead, offer.head);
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

ItemRef PanelShopCommon::NewReward() {
    return offer.offerStorType == OfferStor::OfferStorType::Chest
               ? ItemDatabase::NewItem(engine(), offer.box, 1)
               : ItemDatabase::NewItem(engine(), offer.currencyReward, offer.rewardCurrency);
}

void PanelShopCommon::Buy() {
    WindowUpdate* window = WindowUpdate::instance;
    if (!window || !currencyUICost || !currencyUICost->item()) return;
    // The window checks the price and offers the shop when short; it pays and credits the pack in
    // one save, so quitting while the reward window is open loses nothing.
    Handle<PanelShopCommon> self(this);
    window->OpenTrade(
        {ItemDatabase::NewItem(engine(), offer.currencyCost, offer.costCurrency)},
        [self]() -> std::vector<ItemRef> {
            if (!self) return {};
            return {self->NewReward()};
        },
        [self](std::vector<ItemRef> bought) {
            if (self) self->GetReward(std::move(bought));
        },
        LocalizationManager::GetText("id_buy"),
        WindowUpdate::HeadText("id_shop_buy_head", LocalizationManager::GetText(offer.head)));
}

void PanelShopCommon::GetReward(std::vector<ItemRef> bought) {
    if (WindowsReward* window = WindowsReward::instance) window->OpenCreditedWindow(std::move(bought), nullptr);
}

void PanelShopDonat::Init(const OfferStor& newOffer) {
    PanelShop::Init(newOffer);
    // Both follow a language change made while the shop is built, as the packs' titles do.
    if (textHead) LocalizationText::Bind(*textHead, offer.head);
    if (textDescription) LocalizationText::Bind(*textDescription, "id_" + offer.offerStorInfo.id + "_description");
    if (GameObject* drop = engine().TemplateScene().Find(offer.reward)) reward = drop->GetComponent<Talvenor::Reward>();
    if (!reward) Log::Error("PanelShopDonat: NotFind " + offer.reward);
}

void PanelShopDonat::Buy() {
    // The video is the price: nothing is granted without one watched to the end.
    if (videoPlaying_) return;
    if (!showAd.WiredOrWarn()) return;
    Handle<PanelShopDonat> self(this);
    videoPlaying_ = true;
    const bool started = showAd([self](bool finished) {
        if (!self) return;
        self->videoPlaying_ = false;
        if (finished) self->Grant();
    });
    if (!started) {
        videoPlaying_ = false;
        tellNotReady();
    }
}

void PanelShopDonat::Grant() {
    std::vector<ItemRef> rolled;
    if (reward) {
        reward->GetReward();
        rolled = reward->dropedList;
    }
    // Credited at once: the video has been paid, and the window that shows the roll only closes.
    if (ItemDatabase* db = ItemDatabase::Current(engine()); db && !rolled.empty()) db->AddItems(rolled, true);
    Handle<OfferStorManager> offers = offerStorManager;
    auto bonus = [offers] {
        if (offers) offers->SetFirstPay();
    };
    if (WindowsReward* window = WindowsReward::instance)
        window->OpenCreditedWindow(std::move(rolled), bonus, "id_shop_special_head", true);
    else bonus();
}

void ButtonNavigationShop::Init(Shop& owner) {
    shop = &owner;
    panelsShop.clear();
    if (timedChests || !owner.offerStorManager || !owner.container || !owner.prefabPanel) return;
    for (const OfferStor& offer : owner.offerStorManager->GetOffers(offersType)) {
        PanelShop* panel = owner.prefabPanel(*owner.container, offer);
        if (!panel) continue;
        panel->Init(offer);
        // Scenarios and the keyboard find a panel by its offer.
        panel->gameObject()->name = offer.offerStorInfo.id;
        panel->gameObject()->SetActive(false);
        panelsShop.emplace_back(panel);
    }
    // A short name beside a long one must not read larger: each kind of text shares one size.
    heads_.Clear();
    rewards_.Clear();
    for (const Handle<PanelShop>& p : panelsShop)
        if (auto* common = dynamic_cast<PanelShopCommon*>(p.Get())) {
            heads_.Add(common->textHead.Get());
            if (CurrencyUI* reward = common->currencyUIReward.Get()) rewards_.Add(reward->value.Get());
        } else if (auto* special = dynamic_cast<PanelShopDonat*>(p.Get())) {
            heads_.Add(special->textHead.Get());
        }
    heads_.Fit();
    rewards_.Fit();
}

void ButtonNavigationShop::Refit() {
    // The names beside the reward icons are the items' names, written when the panel was made.
    for (const Handle<PanelShop>& p : panelsShop)
        if (auto* common = dynamic_cast<PanelShopCommon*>(p.Get())) common->InitCurrencies();
    heads_.Fit();
    rewards_.Fit();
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

void Shop::Refit() {
    for (auto& tab : navigationShops)
        if (tab) tab->Refit();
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
    ShowFirstPay();
    if (ui) ui->SetActive(true);
}

void Shop::ShowFirstPay() {
    if (!firstPayUI) return;
    const bool show = !offerStorManager || !offerStorManager->GetFirstPay();
    if (firstPayUI->activeSelf() != show) firstPayUI->SetActive(show);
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
