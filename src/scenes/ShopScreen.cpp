#include "scenes/ShopScreen.h"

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
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/MenuStyle.h"

namespace ShopScreen {
using namespace MenuStyle;

namespace {
CurrencyUI* Card(UiBuilder& ui, RectTransform* parent, const std::string& name, glm::vec2 at, int fontSize) {
    RectTransform* r = ui.Rect(parent, name, {0.5f, 0.5f}, at, {200, 56});
    CurrencyUI* card = r->gameObject()->AddComponent<CurrencyUI>();
    Image* icon = ui.Panel(r, "Icon", {0, 0.5f}, {28, 0}, {48, 48}, Color::White());
    icon->raycastTarget = false;
    card->imageObj = icon->gameObject();
    card->icon = icon;
    card->value = ui.Label(r, "Value", {0, 0.5f}, {122, 0}, {140, 44}, "", fontSize, TextAnchor::MiddleLeft, kGold);
    card->value->bestFit = true;
    card->value->minSize = 14;
    return card;
}
void ShowLoot(const std::vector<ItemRef>& loot) {
    if (WindowMessage* w = WindowMessage::instance)
        w->OpenMessage(nullptr, LocalizationManager::GetText("id_chest_loot_head"),
                       LocalizationManager::GetText("id_chest_loot_description"), false, loot, false);
}

void TellNoVideo() {
    if (WindowMessage* w = WindowMessage::instance)
        w->OpenMessage(nullptr, LocalizationManager::GetText("id_ad_not_ready_head"),
                       LocalizationManager::GetText("id_ad_not_ready_description"), false, {}, false);
}

// One chest's panel in the shop's grid: its name, the price (or the video count), the countdown
// of its period and the open button.
GameObject* ChestPanel(UiBuilder& ui, Engine& engine, RectTransform* grid, const ChestContent& c,
                       const ChestHooks& hooks) {
    Image* back = Panel(ui, grid, c.name, {0.5f, 0.5f}, {0, 0}, {290, 180});
    RectTransform* r = back->rectTransform();
    GameObject* go = r->gameObject();
    go->SetActive(false);
    LocalLabel(ui, r, "Head", {0.5f, 1}, {0, -26}, {260, 36}, "id_" + c.name + "_name", 24, TextAnchor::MiddleCenter,
               kText);
    Text* time = ui.Label(r, "Time", {0.5f, 1}, {0, -62}, {260, 30}, "", 22, TextAnchor::MiddleCenter, kDim);
    Chest* chest = nullptr;
    Button* open = nullptr;
    if (c.isAD) {
        auto* ad = go->AddComponent<ChestAD>();
        ad->textCountOpen =
            ui.Label(r, "Count", {0.5f, 0.5f}, {0, -2}, {260, 36}, "", 26, TextAnchor::MiddleCenter, kGold);
        ad->showAd = hooks.showAd;
        ad->tellNotReady = TellNoVideo;
        chest = ad;
        open = MakeButton(ui, r, "ButtonOpen", {0.5f, 0}, {0, 40}, {250, 60}, "id_chest_watch", true, 22);
    } else {
        chest = go->AddComponent<Chest>();
        open = MakeButton(ui, r, "ButtonOpen", {0.5f, 0}, {0, 40}, {250, 60}, "", true, 22);
        Caption(open)->gameObject()->SetActive(false);
        chest->currencyUI = Card(ui, open->gameObject()->GetComponent<RectTransform>(), "Price", {0, 0}, 24);
    }
    chest->chestInfo.id = c.id;
    chest->currency = c.currency;
    chest->gain = c.gain;
    chest->countHourToRemoveCost = c.countHourToRemoveCost;
    chest->countMaxOpen = c.countMaxOpen;
    chest->timeText = time;
    if (GameObject* drop = engine.TemplateScene().Find(c.reward))
        chest->reward = drop->GetComponent<Talvenor::Reward>();
    chest->readChestInfo = hooks.read;
    chest->writeChestInfo = hooks.write;
    chest->showLoot = ShowLoot;
    open->onClick.Bind<Chest>(chest, &Chest::GetReward);
    return go;
}
}  // namespace

Shop* Build(Scene& scene, UiBuilder& ui, RectTransform& root, const ChestHooks* chests) {
    RectTransform* screen = ui.Fill(&root, "Shop");
    auto* shop = screen->gameObject()->AddComponent<Shop>();
    shop->ui = screen->gameObject();
    if (Manager* m = Manager::instance) shop->offerStorManager = m->offerStorManager;

    RectTransform* grid = ui.Rect(screen, "Offers", {0.5f, 0.5f}, {0, -40}, {1220, 380});
    auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
    layout->cellSize = {290, 180};
    layout->spacing = {18, 18};
    layout->childAlignment = TextAnchor::UpperCenter;
    Image* tabsBack = Panel(ui, screen, "Tabs", {0.5f, 1}, {0, -150}, {1220, 80});
    RectTransform* tabs = tabsBack->rectTransform();
    int index = 0;
    auto makeTab = [&](const std::string& name, const std::string& textId) {
        Button* b =
            MakeButton(ui, tabs, "Tab_" + name, {0, 0.5f}, {130 + index * 240.0f, 0}, {224, 60}, textId, false, 26);
        b->disabledColor = Color::White();
        auto* tab = b->gameObject()->AddComponent<ButtonNavigationShop>();
        tab->back = b->gameObject()->GetComponent<Image>();
        tab->colorActive = kCyan;
        tab->colorDeactive = Color::White();
        b->onClick.Bind<ButtonNavigationShop>(tab, &ButtonNavigationShop::Press);
        shop->navigationShops.emplace_back(tab);
        ++index;
        return tab;
    };
    // The timed chests come first: they are the shop's daily reason to look in.
    if (chests && chests->read && chests->write) {
        ButtonNavigationShop* tab = makeTab("Chests", "id_shop_tab_chests");
        tab->timedChests = true;
        ContentReport report;
        for (const ChestContent& c : ChestContent::LoadAll(scene.engine().resources, report)) {
            if (c.isAD && !chests->showAd) continue;
            tab->fixedPanels.emplace_back(ChestPanel(ui, scene.engine(), grid, c, *chests));
        }
        if (!report.Ok()) Log::Error(report.Text());
    }
    for (int t = 0; t < OfferStor::kTypeCount; ++t) {
        const auto type = static_cast<OfferStor::OfferStorType>(t);
        if (!shop->offerStorManager || shop->offerStorManager->GetOffers(type).empty()) continue;
        std::string name = OfferStor::typeNames[t];
        std::string lower = name;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        makeTab(name, "id_shop_tab_" + lower)->offersType = type;
    }

    shop->container = grid->transform();
    // Panels are made on the shop's first opening, long after this builder has returned.
    Scene* where = &scene;
    shop->prefabPanel = [where](Transform& container) -> PanelShopCommon* {
        UiBuilder build(*where);
        auto* parent = container.gameObject()->GetComponent<RectTransform>();
        Image* back = Panel(build, parent, "Offer", {0.5f, 0.5f}, {0, 0}, {290, 180});
        RectTransform* r = back->rectTransform();
        auto* panel = r->gameObject()->AddComponent<PanelShopCommon>();
        panel->textHead =
            build.Label(r, "Head", {0.5f, 1}, {0, -26}, {260, 36}, "", 24, TextAnchor::MiddleCenter, kText);
        panel->textHead->bestFit = true;
        panel->textHead->minSize = 12;
        panel->currencyUIReward = Card(build, r, "Reward", {-10, 20}, 26);
        Button* buy = MakeButton(build, r, "ButtonBuy", {0.5f, 0}, {0, 40}, {250, 60}, "", true, 22);
        Caption(buy)->gameObject()->SetActive(false);
        panel->currencyUICost = Card(build, buy->gameObject()->GetComponent<RectTransform>(), "Cost", {0, 0}, 24);
        buy->onClick.Bind<PanelShopCommon>(panel, &PanelShopCommon::Buy);
        return panel;
    };

    screen->gameObject()->SetActive(false);
    return shop;
}
}  // namespace ShopScreen
