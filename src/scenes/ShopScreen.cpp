#include "scenes/ShopScreen.h"

#include "core/Manager.h"
#include "home_ui/Shop.h"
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
}  // namespace

Shop* Build(Scene& scene, UiBuilder& ui, RectTransform& root) {
    RectTransform* screen = ui.Fill(&root, "Shop");
    auto* shop = screen->gameObject()->AddComponent<Shop>();
    shop->ui = screen->gameObject();
    if (Manager* m = Manager::instance) shop->offerStorManager = m->offerStorManager;

    Image* tabsBack = Panel(ui, screen, "Tabs", {0.5f, 1}, {0, -150}, {1220, 80});
    RectTransform* tabs = tabsBack->rectTransform();
    int index = 0;
    for (int t = 0; t < OfferStor::kTypeCount; ++t) {
        const auto type = static_cast<OfferStor::OfferStorType>(t);
        if (!shop->offerStorManager || shop->offerStorManager->GetOffers(type).empty()) continue;
        std::string name = OfferStor::typeNames[t];
        std::string lower = name;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        Button* b = MakeButton(ui, tabs, "Tab_" + name, {0, 0.5f}, {130 + index * 240.0f, 0}, {224, 60},
                               "id_shop_tab_" + lower, false, 26);
        b->disabledColor = Color::White();
        auto* tab = b->gameObject()->AddComponent<ButtonNavigationShop>();
        tab->offersType = type;
        tab->back = b->gameObject()->GetComponent<Image>();
        tab->colorActive = kCyan;
        tab->colorDeactive = Color::White();
        b->onClick.Bind<ButtonNavigationShop>(tab, &ButtonNavigationShop::Press);
        shop->navigationShops.emplace_back(tab);
        ++index;
    }

    RectTransform* grid = ui.Rect(screen, "Offers", {0.5f, 0.5f}, {0, -40}, {1220, 380});
    auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
    layout->cellSize = {290, 180};
    layout->spacing = {18, 18};
    layout->childAlignment = TextAnchor::UpperCenter;
    shop->container = grid->transform();
    // Panels are made on the shop's first opening, long after this builder has returned.
    Scene* where = &scene;
    shop->prefabPanel = [where](Transform& container) -> PanelShopCommon* {
        UiBuilder ui(*where);
        auto* parent = container.gameObject()->GetComponent<RectTransform>();
        Image* back = Panel(ui, parent, "Offer", {0.5f, 0.5f}, {0, 0}, {290, 180});
        RectTransform* r = back->rectTransform();
        auto* panel = r->gameObject()->AddComponent<PanelShopCommon>();
        panel->textHead = ui.Label(r, "Head", {0.5f, 1}, {0, -26}, {260, 36}, "", 24, TextAnchor::MiddleCenter, kText);
        panel->textHead->bestFit = true;
        panel->textHead->minSize = 12;
        panel->currencyUIReward = Card(ui, r, "Reward", {-10, 20}, 26);
        Button* buy = MakeButton(ui, r, "ButtonBuy", {0.5f, 0}, {0, 40}, {250, 60}, "", true, 22);
        Caption(buy)->gameObject()->SetActive(false);
        panel->currencyUICost = Card(ui, buy->gameObject()->GetComponent<RectTransform>(), "Cost", {0, 0}, 24);
        buy->onClick.Bind<PanelShopCommon>(panel, &PanelShopCommon::Buy);
        return panel;
    };

    screen->gameObject()->SetActive(false);
    return shop;
}
}  // namespace ShopScreen
