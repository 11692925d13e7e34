#include "home_ui/WindowUpdate.h"

#include "core/LocalizationManager.h"
#include "items/IItem.h"
#include "items/ItemDatabase.h"
#include "items/ItemText.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

void WindowUpdate::Awake() {
    instance = this;
}

void WindowUpdate::OnDestroy() {
    if (instance == this) instance = nullptr;
}

WindowUpdate::ShopTab WindowUpdate::TabFor(int typeCurrency) {
    using T = Currency::TypeCurrencies;
    switch (static_cast<T>(typeCurrency)) {
        case T::Donat:
            return ShopTab::CurrencyDonat;
        case T::Common:
            return ShopTab::CurrencyCommon;
        case T::Blueprint:
            return ShopTab::Chest;
        case T::Other:
            return ShopTab::Other;
        default:
            return ShopTab::GoodOffer;
    }
}

std::string WindowUpdate::HeadText(const std::string& patternId, const std::string& name) {
    std::string pattern = LocalizationManager::GetText(patternId);
    const size_t at = pattern.find("{0}");
    if (at == std::string::npos) return pattern + " " + name;
    return pattern.replace(at, 3, name);
}

void WindowUpdate::OpenWindow(std::vector<ItemRef> newItems, std::function<void()> newAction,
                              const std::string& newTextButton, const std::string& head) {
    SetHidePosition();
    if (Text* t = textHead.Get()) {
        t->SetText(head);
        t->gameObject()->SetActive(!head.empty());
    }
    items = std::move(newItems);
    action = std::move(newAction);
    isTrade_ = false;
    makeBought_ = nullptr;
    bought_ = nullptr;
    textButton = newTextButton.empty() ? ItemText::Get("id_update_item") : newTextButton;

    InitButtonOk();
    ShowCards(containerCurrencyUI.Get(), true, true);
    if (ui) ui->SetActive(true);
    ShowLines();
}

void WindowUpdate::OpenTrade(std::vector<ItemRef> price, std::function<std::vector<ItemRef>()> makeBought,
                             std::function<void(std::vector<ItemRef>)> bought, const std::string& newTextButton,
                             const std::string& head) {
    OpenWindow(std::move(price), nullptr, newTextButton, head);
    isTrade_ = true;
    makeBought_ = std::move(makeBought);
    bought_ = std::move(bought);
    // The button was set up for a window without an action; now it has one.
    InitButtonOk();
}

void WindowUpdate::InitButtonOk() {
    ItemDatabase* db = ItemDatabase::Current(engine());
    ItemRef missing = db ? db->CheakItems(items) : ItemRef();
    if (!buttonNext) return;
    buttonNext->onClick.RemoveAllListeners();
    if (missing) {
        if (textButtonNext) textButtonNext->SetText(ItemText::Get("id_shop"));
        const ShopTab tab = TabFor(static_cast<int>(missing->TypeCurrency()));
        Handle<WindowUpdate> self(this);
        buttonNext->onClick.AddListener([self, tab] {
            if (!self) return;
            self->openShop(tab);
            self->closeModuleInfo();
        });
        // The check hands back a live item of its own; it is not needed past this point.
        DiscardLiveItems(engine(), {missing});
    } else if (action || isTrade_) {
        if (textButtonNext) textButtonNext->SetText(textButton);
        Handle<WindowUpdate> self(this);
        buttonNext->onClick.AddListener([self] {
            if (!self) return;
            std::function<void()> run = self->action;
            std::function<void(std::vector<ItemRef>)> bought = self->bought_;
            self->Complite();
            std::vector<ItemRef> credited = std::move(self->credited_);
            self->credited_.clear();
            if (run) run();
            if (bought && !credited.empty()) bought(std::move(credited));
        });
    }
}

void WindowUpdate::Complite() {
    ItemDatabase* db = ItemDatabase::Current(engine());
    if (!db) return;
    if (!isTrade_) {
        db->AddItems(items, false);
        return;
    }
    // One press buys once, even if the button is pressed again before the window has gone.
    if (!makeBought_) return;
    std::vector<ItemRef> goods = makeBought_();
    makeBought_ = nullptr;
    std::erase_if(goods, [](const ItemRef& it) { return !it; });
    // Nothing to credit (an offer naming no item) takes nothing either.
    if (goods.empty()) {
        Log::Warning("WindowUpdate: a purchase that buys nothing was not paid");
        return;
    }
    credited_ = std::move(goods);
    db->Exchange(items, credited_);
}

void WindowUpdate::CloseWindow() {
    HideThenDeactivate();
    // The price was made for this window and nothing else shows it. Destruction waits for the end
    // of the frame, so the pay listener that runs after this one still reads the price.
    DiscardLiveItems(engine(), items);
}

void WindowUpdate::FadeContent(Engine& e, float alpha, float t) {
    tweens().Fade(e, addElements.Get(), alpha, t);
}

std::vector<float> WindowUpdate::HiddenLineX(int screenWidth) const {
    const float w = static_cast<float>(screenWidth);
    return {w, w, -w};
}
