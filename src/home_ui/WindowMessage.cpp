#include "home_ui/WindowMessage.h"

#include "home_ui/ButtonRetentionTouch.h"
#include "home_ui/CurrencyUI.h"
#include "platform/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void WindowMessage::Awake() {
    instance = this;
}

void WindowMessage::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void WindowMessage::OpenMessage(std::function<void()> newAction, const std::string& head,
                                const std::string& description, bool waitClose, std::vector<ItemRef> newItems,
                                bool isRetention) {
    if (textHead) textHead->SetText(head);
    if (textDescription) textDescription->SetText(description);
    items = std::move(newItems);
    action = std::move(newAction);
    isWaitClose = waitClose;

    for (Handle<CurrencyUI>& c : currencyUIs)
        if (c) engine().Destroy(c->gameObject());
    currencyUIs.clear();
    if (prefabCurrencyUI)
        for (const ItemRef& it : items) {
            if (!it) continue;
            CurrencyUI* card = engine().Instantiate(*prefabCurrencyUI, containerCurrency.Get());
            card->Init(it, true, false);
            currencyUIs.emplace_back(card);
        }

    SetHidePosition();
    if (buttonOk) buttonOk->Init(isRetention);
    if (ui) ui->SetActive(true);
    ShowLines();
}

void WindowMessage::OkMessage() {
    if (!action) {
        CloseMessage();
        return;
    }
    if (isWaitClose) {
        // The window may be reopened from inside the action, so take it before hiding.
        std::function<void()> run = action;
        Handle<WindowMessage> self(this);
        HideLines().OnComplete([self, run] {
            if (self && self->ui) self->ui->SetActive(false);
            run();
        });
        return;
    }
    std::function<void()> run = action;
    CloseMessage();
    run();
}

void WindowMessage::CloseMessage() {
    Handle<WindowMessage> self(this);
    HideLines().OnComplete([self] {
        if (self && self->ui) self->ui->SetActive(false);
    });
}

void WindowMessage::SetHidePosition() {
    if (reward) reward->alpha = 0;
    if (!lines.empty() && lines[0] && lines[0]->transform()->localScale.x != 0) Animate(false, 0);
}

void WindowMessage::ShowLines() {
    Animate(true, timeAnim);
}

TweenHandle WindowMessage::HideLines() {
    return Animate(false, timeAnim);
}

TweenHandle WindowMessage::Animate(bool show, float t) {
    tweens_.KillAll();
    Engine& e = engine();
    const int w = WindowScreenWidth(e);
    const float target = show ? 1.0f : 0.0f;
    auto line = [&](size_t i) { return i < lines.size() ? lines[i].Get() : nullptr; };

    tweens_.Fade(e, textDescription.Get(), target, t - 0.1f);
    tweens_.Fade(e, reward.Get(), currencyUIs.empty() ? 0.0f : target, t - 0.1f);
    tweens_.ScaleX(e, line(0), target, t - 0.1f);
    tweens_.MoveX(e, line(1), show ? 0.0f : static_cast<float>(w), t);
    tweens_.MoveX(e, line(2), show ? 0.0f : static_cast<float>(w / 2), t);
    TweenHandle mark = tweens_.MoveX(e, line(3), show ? 0.0f : static_cast<float>(-w / 2), t);
    if (!mark) mark = tweens_.Wait(e, t);
    return mark;
}
