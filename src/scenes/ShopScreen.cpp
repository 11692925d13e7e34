/*
 * Builds the shop's object tree in code and returns it hidden. Build makes the screen, then the
 * tabs, then the banner, and hands the Shop component the references it works with. Chest panels
 * are made at once and belong to their tab, whereas offer panels come from the closure stored in
 * prefabPanel, one per call. Manager::instance has to be set before Build runs if offers are to
 * appear, because the offer tabs are made from its offerStorManager.
 */
#include "scenes/ShopScreen.h"

#include <algorithm>

#include "core/LocalizationManager.h"
#include "dungeon/Manager.h"
#include "home_ui/Chest.h"
#include "home_ui/Shop.h"
#include "home_ui/WindowMessage.h"
#include "items/ChestContent.h"
#include "items/ContentReport.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UprightPose.h"
#include "scenes/MenuStyle.h"

namespace ShopScreen {
using namespace MenuStyle;

namespace {
// Special offers stand out from the packs by a warmer panel.
const Color kSpecialPanel{0.16f, 0.08f, 0.18f, 0.9f};

// A currency icon with its amount on the right, tied together by a CurrencyUI. The amount starts
// empty. Offsets are centres measured from the left edge: the icon at 28 covers 4 to 52 and the
// text at 122 covers 52 to 192, so both fit the width of 200 without overlapping.
CurrencyUI* Card(UiBuilder& ui, RectTransform* parent, const std::string& name, glm::vec2 at, int fontSize) {
    RectTransform* r = ui.Rect(parent, name, {0.5f, 0.5f}, at, {200, 56});
    CurrencyUI* card = r->gameObject()->AddComponent<CurrencyUI>();
    Image* icon = ui.Panel(r, "Icon", {0, 0.5f}, {28, 0}, {48, 48}, Color::White());
    // Cards also sit on top of buy and open buttons, so the icon must let a press through to the
    // button below.
    icon->raycastTarget = false;
    card->imageObj = icon->gameObject();
    card->icon = icon;
    card->value = ui.Label(r, "Value", {0, 0.5f}, {122, 0}, {140, 44}, "", fontSize, TextAnchor::MiddleLeft, kGold);
    card->value->bestFit = true;
    card->value->minSize = 14;
    return card;
}
// The loot of an opened chest, shown with the chest's picture.
void ShowLoot(const std::vector<ItemRef>& loot, const std::string& picture) {
    // With no message window this shows nothing; handing out the loot doesn't depend on it here.
    if (WindowMessage* w = WindowMessage::instance)
        w->OpenMessage(nullptr, LocalizationManager::GetText("id_chest_loot_head"),
                       LocalizationManager::GetText("id_chest_loot_description"), false, loot, false, picture);
}

// Serves as the tellNotReady hook of both the video chests and the special offer panels.
void TellNoVideo() {
    if (WindowMessage* w = WindowMessage::instance)
        w->OpenMessage(nullptr, LocalizationManager::GetText("id_ad_not_ready_head"),
                       LocalizationManager::GetText("id_ad_not_ready_description"), false, {}, false);
}

// One chest's panel in the shop's grid: its name, its picture, the price (or the video count),
// the countdown of its period and the open button. The texts between the head and the button
// keep to the picture's right.
GameObject* ChestPanel(UiBuilder& ui, Engine& engine, RectTransform* grid, const ChestContent& c, const Hooks& hooks) {
    Image* back = Panel(ui, grid, c.name, {0.5f, 0.5f}, {0, 0}, {290, 180});
    RectTransform* r = back->rectTransform();
    GameObject* go = r->gameObject();
    // The panel stays inactive while its chest is filled in, so the chest has its id, hooks and
    // texts before it can wake. It is also returned inactive: showing it is left to the tab that
    // holds it.
    go->SetActive(false);
    LocalLabel(ui, r, "Head", {0.5f, 1}, {0, -26}, {260, 36}, "id_" + c.name + "_name", 24, TextAnchor::MiddleCenter,
               kText);
    Image* picture = ui.Panel(r, "Picture", {0, 1}, {44, -78}, {64, 64}, Color::White(), SpriteLibrary::ForUi(c.image));
    picture->raycastTarget = false;
    Text* time = ui.Label(r, "Time", {0.5f, 1}, {36, -62}, {200, 30}, "", 22, TextAnchor::MiddleCenter, kDim);
    // Each branch sets both pointers, so the setup after the branches is written once and treats a
    // ChestAD as a plain Chest.
    Chest* chest = nullptr;
    Button* open = nullptr;
    if (c.isAD) {
        auto* ad = go->AddComponent<ChestAD>();
        // A video chest has a count text where a bought one has a price card, and it needs the
        // hook that plays the video.
        ad->textCountOpen =
            ui.Label(r, "Count", {0.5f, 0.5f}, {36, -2}, {200, 36}, "", 26, TextAnchor::MiddleCenter, kGold);
        ad->showAd = hooks.showAd;
        ad->tellNotReady = TellNoVideo;
        chest = ad;
        open = MakeButton(ui, r, "ButtonOpen", {0.5f, 0}, {0, 40}, {250, 60}, "id_chest_watch", true, 22);
    } else {
        chest = go->AddComponent<Chest>();
        open = MakeButton(ui, r, "ButtonOpen", {0.5f, 0}, {0, 40}, {250, 60}, "", true, 22);
        // The price card takes the place of the button's own caption, which would otherwise lie
        // under it.
        Caption(open)->gameObject()->SetActive(false);
        chest->currencyUI = Card(ui, open->gameObject()->GetComponent<RectTransform>(), "Price", {0, 0}, 24);
    }
    chest->chestInfo.id = c.id;
    chest->currency = c.currency;
    chest->headId = "id_" + c.name + "_name";
    chest->gain = c.gain;
    chest->countHourToRemoveCost = c.countHourToRemoveCost;
    chest->countMaxOpen = c.countMaxOpen;
    chest->timeText = time;
    // The reward is looked up by name in the template scene. If there is no such object, the chest
    // keeps whatever `reward` it was created with.
    if (GameObject* drop = engine.TemplateScene().Find(c.reward))
        chest->reward = drop->GetComponent<Talvenor::Reward>();
    chest->readChestInfo = hooks.read;
    chest->writeChestInfo = hooks.write;
    // The picture's name is copied into the closure because `c` belongs to the list Build loops
    // over, which is gone long before a chest is opened.
    chest->showLoot = [picture = c.image](const std::vector<ItemRef>& loot) { ShowLoot(loot, picture); };
    open->onClick.Bind<Chest>(chest, &Chest::GetReward);
    return go;
}

// A special offer's panel: its title and what it gives, and the button that plays the video.
PanelShopDonat* SpecialPanel(UiBuilder& ui, RectTransform* parent, const OfferStor& offer,
                             const Hooks::ShowAd& showAd) {
    Image* back = Panel(ui, parent, "Offer", {0.5f, 0.5f}, {0, 0}, {290, 180}, kSpecialPanel);
    RectTransform* r = back->rectTransform();
    auto* panel = r->gameObject()->AddComponent<PanelShopDonat>();
    // The id forms the key of the description text: an id of "abc" would look up
    // "id_abc_description". The title's key comes from the offer itself.
    const std::string id = offer.offerStorInfo.id;
    panel->textHead =
        LocalLabel(ui, r, "Head", {0.5f, 1}, {0, -26}, {260, 36}, offer.head, 24, TextAnchor::MiddleCenter, kGold);
    panel->textHead->bestFit = true;
    panel->textHead->minSize = 12;
    panel->textDescription = LocalLabel(ui, r, "Description", {0.5f, 0.5f}, {0, 12}, {260, 56},
                                        "id_" + id + "_description", 18, TextAnchor::MiddleCenter, kText);
    panel->textDescription->bestFit = true;
    panel->textDescription->minSize = 11;
    Button* watch = MakeButton(ui, r, "ButtonWatch", {0.5f, 0}, {0, 40}, {250, 60}, "id_shop_special_watch", true, 22);
    watch->onClick.Bind<PanelShopDonat>(panel, &PanelShopDonat::Buy);
    if (Manager* m = Manager::instance) panel->offerStorManager = m->offerStorManager;
    if (showAd) panel->showAd = showAd;
    panel->tellNotReady = TellNoVideo;
    return panel;
}

// A common offer's panel: its title, what it gives, and the buy button carrying the price.
PanelShopCommon* CommonPanel(UiBuilder& ui, RectTransform* parent) {
    // No offer is passed in, so the title, the reward and the cost are left empty here; the caller
    // gets a panel with its parts wired but no values.
    Image* back = Panel(ui, parent, "Offer", {0.5f, 0.5f}, {0, 0}, {290, 180});
    RectTransform* r = back->rectTransform();
    auto* panel = r->gameObject()->AddComponent<PanelShopCommon>();
    panel->textHead = ui.Label(r, "Head", {0.5f, 1}, {0, -26}, {260, 36}, "", 24, TextAnchor::MiddleCenter, kText);
    panel->textHead->bestFit = true;
    panel->textHead->minSize = 12;
    panel->currencyUIReward = Card(ui, r, "Reward", {-10, 16}, 26);
    Button* buy = MakeButton(ui, r, "ButtonBuy", {0.5f, 0}, {0, 40}, {250, 60}, "", true, 22);
    Caption(buy)->gameObject()->SetActive(false);
    panel->currencyUICost = Card(ui, buy->gameObject()->GetComponent<RectTransform>(), "Cost", {0, 0}, 24);
    buy->onClick.Bind<PanelShopCommon>(panel, &PanelShopCommon::Buy);
    return panel;
}
}  // namespace

// `hooks` may be null, which gives a shop without chests or videos. The scene is kept by pointer
// in the panel closure and so must outlive the returned Shop.
Shop* Build(Scene& scene, UiBuilder& ui, RectTransform& root, const Hooks* hooks) {
    RectTransform* screen = ui.Fill(&root, "Shop");
    auto* shop = screen->gameObject()->AddComponent<Shop>();
    shop->ui = screen->gameObject();
    if (Manager* m = Manager::instance) shop->offerStorManager = m->offerStorManager;
    // Copied, so the closures made below don't depend on the caller's struct. A null `hooks` gives
    // an empty function, which tests false and stands for no video service.
    const Hooks::ShowAd showAd = hooks ? hooks->showAd : Hooks::ShowAd{};

    RectTransform* grid = ui.Rect(screen, "Offers", {0.5f, 0.5f}, {0, -40}, {1220, 380});
    auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
    // Four cells and three gaps take 4 * 290 + 3 * 18 = 1214 of the grid's 1220, and two rows take
    // 378 of its 380. A larger cell or gap would drop a column. Upright, two cells take 598 of
    // 600.
    layout->cellSize = {290, 180};
    layout->spacing = {18, 18};
    layout->childAlignment = TextAnchor::UpperCenter;
    // Held upright the offers stand two abreast under the tabs, drawn 1.75 times as large.
    UprightPose::Set(*grid, UprightPose::At({0.5f, 1}, {0.5f, 1}, {0, -230}, {600, 960}, 1.75f));
    Image* tabsBack = Panel(ui, screen, "Tabs", {0.5f, 1}, {0, -150}, {1220, 80});
    RectTransform* tabs = tabsBack->rectTransform();
    std::vector<Button*> tabButtons;
    // Makes a tab and adds it to the shop's list in order of creation. It is placed at 0 for now,
    // since the spacing depends on how many tabs there turn out to be.
    auto makeTab = [&](const std::string& name, const std::string& textId) {
        Button* b = MakeButton(ui, tabs, "Tab_" + name, {0, 0.5f}, {0, 0}, {224, 60}, textId, false, 26);
        b->disabledColor = Color::White();
        auto* tab = b->gameObject()->AddComponent<ButtonNavigationShop>();
        tab->back = b->gameObject()->GetComponent<Image>();
        tab->colorActive = kCyan;
        tab->colorDeactive = Color::White();
        b->onClick.Bind<ButtonNavigationShop>(tab, &ButtonNavigationShop::Press);
        shop->navigationShops.emplace_back(tab);
        tabButtons.push_back(b);
        return tab;
    };
    // The timed chests come first: they are the shop's daily reason to look in.
    if (hooks && hooks->read && hooks->write) {
        ButtonNavigationShop* tab = makeTab("Chests", "id_shop_tab_chests");
        tab->timedChests = true;
        ContentReport report;
        for (const ChestContent& c : ChestContent::LoadAll(scene.engine().resources, report)) {
            if (c.isAD && !hooks->showAd) continue;
            tab->fixedPanels.emplace_back(ChestPanel(ui, scene.engine(), grid, c, *hooks));
        }
        // Faults in the chest content are logged after the loop, so the chests that did load still
        // get their panels.
        if (!report.Ok()) Log::Error(report.Text());
    }
    for (int t = 0; t < OfferStor::kTypeCount; ++t) {
        const auto type = static_cast<OfferStor::OfferStorType>(t);
        if (!shop->offerStorManager) continue;
        // Special offers are paid for by videos: with no video service they are not offered.
        bool any = false;
        // One offer that can be shown is enough for a tab. Without videos, a type with only
        // special offers leaves `any` false and gets no tab, while a single common offer among
        // them makes it true.
        for (const OfferStor& offer : shop->offerStorManager->GetOffers(type))
            any = any || !offer.IsSpecial() || showAd;
        if (!any) continue;
        std::string name = OfferStor::typeNames[t];
        std::string lower = name;
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which a plain char can hold. A type name "Other" ends up as the key "id_shop_tab_other".
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        makeTab(name, "id_shop_tab_" + lower)->offersType = type;
    }
    // The tabs share the strip evenly, however many there are.
    if (!tabButtons.empty()) {
        // Tabs are anchored to the strip's left edge and centred in equal steps. Five tabs give a
        // step of 244, so they keep the full width of 224, with centres at 122, 366 and so on; six
        // give a step of about 203 and shrink to about 191. At least 12 units stay free between
        // neighbours.
        const float step = 1220.0f / static_cast<float>(tabButtons.size());
        const float width = std::min(224.0f, step - 12.0f);
        for (size_t i = 0; i < tabButtons.size(); ++i) {
            auto* r = tabButtons[i]->gameObject()->GetComponent<RectTransform>();
            r->anchoredPosition = {step * (static_cast<float>(i) + 0.5f), 0};
            r->sizeDelta = {width, 60};
        }
    }

    // The one-time bonus of the first special grant, announced until it has been given; a press
    // leads to the special offers.
    // It sits in the top bar, between the player card and the balances.
    Button* banner = MakeButton(ui, screen, "FirstPay", {0.5f, 1}, {-30, -50}, {360, 76}, "", false, 20);
    banner->gameObject()->GetComponent<Image>()->color = kGold;
    Text* bannerText = Caption(banner);
    // The plain caption is hidden in favour of the localized label made next, which can shrink its
    // text to fit.
    bannerText->gameObject()->SetActive(false);
    Text* gift = LocalLabel(ui, banner->gameObject()->GetComponent<RectTransform>(), "Text", {0.5f, 0.5f}, {0, 0},
                            {340, 68}, "id_shop_first_pay", 20, TextAnchor::MiddleCenter, kGold);
    gift->bestFit = true;
    gift->minSize = 12;
    shop->firstPayUI = banner->gameObject();
    // The click handler holds a handle and tests it, so a press after the shop has been destroyed
    // does nothing. What it passes to OpenShop is an offer type, not a place in the row of tabs.
    Handle<Shop> shopHandle(shop);
    banner->onClick.Bind([shopHandle] {
        if (shopHandle) shopHandle->OpenShop(static_cast<int>(OfferStor::OfferStorType::Other));
    });
    // Hidden at first; the shop holds the banner as firstPayUI and can show it from there.
    banner->gameObject()->SetActive(false);

    shop->container = grid->transform();
    // Panels are made on the shop's first opening, long after this builder has returned.
    Scene* where = &scene;
    // Returns null for a special offer when there is no video service. This can happen in a tab
    // that exists because of its common offers, so the caller must accept a null panel. A new
    // UiBuilder is made on each call because the one given to Build may no longer exist.
    shop->prefabPanel = [where, showAd](Transform& container, const OfferStor& offer) -> PanelShop* {
        UiBuilder build(*where);
        auto* parent = container.gameObject()->GetComponent<RectTransform>();
        if (offer.IsSpecial()) return showAd ? SpecialPanel(build, parent, offer, showAd) : nullptr;
        return CommonPanel(build, parent);
    };

    // Hidden last, once everything is wired, so the shop stays off the screen until it is opened.
    screen->gameObject()->SetActive(false);
    return shop;
}
}  // namespace ShopScreen
