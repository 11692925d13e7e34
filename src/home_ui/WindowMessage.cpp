#include "home_ui/WindowMessage.h"

#include "home_ui/ButtonRetentionTouch.h"
#include "platform/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FocusScope.h"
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

    ShowCards(containerCurrency.Get(), true, false);

    SetHidePosition();
    if (buttonOk) buttonOk->Init(isRetention);
    SetCloseShown(true);
    if (buttonOk) FocusScope::SetDefault(ui.Get(), buttonOk->gameObject());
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
        // The action is taken now: it may reopen the window with another one.
        HideThenDeactivate(action);
        return;
    }
    std::function<void()> run = action;
    CloseMessage();
    run();
}

void WindowMessage::CloseMessage() {
    HideThenDeactivate();
}

void WindowMessage::SetCloseShown(bool shown) {
    if (GameObject* close = buttonClose.Get()) close->SetActive(shown);
}

void WindowMessage::FocusOnClose() {
    FocusScope::SetDefault(ui.Get(), buttonClose.Get());
}

void WindowMessage::SetHidePosition() {
    if (reward) reward->alpha = 0;
    ModalWindow::SetHidePosition();
}

void WindowMessage::FadeContent(Engine& e, float alpha, float t) {
    tweens().Fade(e, textDescription.Get(), alpha, t - 0.1f);
    tweens().Fade(e, reward.Get(), currencyUIs.empty() ? 0.0f : alpha, t - 0.1f);
}

std::vector<float> WindowMessage::HiddenLineX(int w) const {
    return {static_cast<float>(w), static_cast<float>(w / 2), static_cast<float>(-w / 2)};
}
