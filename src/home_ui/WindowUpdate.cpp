#include "home_ui/WindowUpdate.h"

#include "home_ui/CurrencyUI.h"
#include "items/IItem.h"
#include "items/ItemDatabase.h"
#include "items/ItemText.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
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

void WindowUpdate::OpenWindow(std::vector<ItemRef> newItems, std::function<void()> newAction,
                              const std::string& newTextButton) {
    SetHidePosition();
    items = std::move(newItems);
    action = std::move(newAction);
    textButton = newTextButton.empty() ? ItemText::Get("id_update_item") : newTextButton;

    InitButtonOk();
    for (Handle<CurrencyUI>& c : currencyUIs)
        if (c) engine().Destroy(c->gameObject());
    currencyUIs.clear();
    if (prefabCurrencyUI)
        for (const ItemRef& it : items) {
            if (!it) continue;
            CurrencyUI* card = engine().Instantiate(*prefabCurrencyUI, containerCurrencyUI.Get());
            card->Init(it, true, true);
            currencyUIs.emplace_back(card);
        }
    if (ui) ui->SetActive(true);
    ShowLines();
}

void WindowUpdate::InitButtonOk() {
    ItemDatabase* db = ItemDatabase::Current();
    ItemRef missing = db ? db->CheakItems(items) : ItemRef();
    if (!buttonNext) return;
    buttonNext->onClick.RemoveAllListeners();
    if (missing) {
        if (textButtonNext) textButtonNext->SetText(ItemText::Get("id_shop"));
        const ShopTab tab = TabFor(static_cast<int>(missing->TypeCurrency()));
        buttonNext->onClick.AddListener([tab] {
            if (openShop) openShop(tab);
            if (closeModuleInfo) closeModuleInfo();
        });
        // The check hands back a live item of its own; it is not needed past this point.
        DiscardLiveItems(engine(), {missing});
    } else if (action) {
        if (textButtonNext) textButtonNext->SetText(textButton);
        Handle<WindowUpdate> self(this);
        buttonNext->onClick.AddListener([self] {
            if (!self) return;
            std::function<void()> run = self->action;
            self->Complite();
            if (run) run();
        });
    }
}

void WindowUpdate::Complite() {
    if (ItemDatabase* db = ItemDatabase::Current()) db->AddItems(items, false);
}

void WindowUpdate::CloseWindow() {
    Handle<WindowUpdate> self(this);
    HideLines().OnComplete([self] {
        if (self && self->ui) self->ui->SetActive(false);
    });
    // The price was made for this window and nothing else shows it. Destruction waits for the end
    // of the frame, so the pay listener that runs after this one still reads the price.
    DiscardLiveItems(engine(), items);
}

void WindowUpdate::SetHidePosition() {
    if (!lines.empty() && lines[0] && lines[0]->transform()->localScale.x != 0) Animate(false, 0);
}

void WindowUpdate::ShowLines() {
    Animate(true, timeAnim);
}

TweenHandle WindowUpdate::HideLines() {
    return Animate(false, timeAnim);
}

TweenHandle WindowUpdate::Animate(bool show, float t) {
    tweens_.KillAll();
    Engine& e = engine();
    const float w = static_cast<float>(WindowScreenWidth(e));
    const float target = show ? 1.0f : 0.0f;
    auto line = [&](size_t i) { return i < lines.size() ? lines[i].Get() : nullptr; };

    tweens_.Fade(e, addElements.Get(), target, t);
    tweens_.ScaleX(e, line(0), target, t - 0.1f);
    tweens_.MoveX(e, line(1), show ? 0.0f : w, t);
    tweens_.MoveX(e, line(2), show ? 0.0f : w, t);
    TweenHandle mark = tweens_.MoveX(e, line(3), show ? 0.0f : -w, t);
    if (!mark) mark = tweens_.Wait(e, t);
    return mark;
}
