#include "home_ui/WindowUpdate.h"

#include "items/IItem.h"
#include "items/ItemDatabase.h"
#include "items/ItemText.h"
#include "platform/Engine.h"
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

void WindowUpdate::OpenWindow(std::vector<ItemRef> newItems, std::function<void()> newAction,
                              const std::string& newTextButton) {
    SetHidePosition();
    items = std::move(newItems);
    action = std::move(newAction);
    textButton = newTextButton.empty() ? ItemText::Get("id_update_item") : newTextButton;

    InitButtonOk();
    ShowCards(containerCurrencyUI.Get(), true, true);
    if (ui) ui->SetActive(true);
    ShowLines();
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
    if (ItemDatabase* db = ItemDatabase::Current(engine())) db->AddItems(items, false);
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
