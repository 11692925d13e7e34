/*
 * Opens, confirms and closes a message on top of ModalWindow's hiding and line animation.
 * OpenMessage stores the action and the items, resets whatever an earlier message changed, and
 * shows the window; OkMessage then runs the action before or after the closing, as isWaitClose
 * says. Each opening shows the close control and puts the focus on OK, so SetCloseShown and
 * FocusOnClose take effect only when called after OpenMessage.
 */
#include "home_ui/WindowMessage.h"

#include "home_ui/ButtonRetentionTouch.h"
#include "platform/Engine.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void WindowMessage::Awake() {
    instance = this;
}

void WindowMessage::OnDestroy() {
    // Another window may have taken over the instance in its own Awake; then it must not be
    // cleared here.
    if (instance == this) instance = nullptr;
}

void WindowMessage::OpenMessage(std::function<void()> newAction, const std::string& head,
                                const std::string& description, bool waitClose, std::vector<ItemRef> newItems,
                                bool isRetention, const std::string& pictureSprite) {
    if (textHead) textHead->SetText(head);
    Image* img = picture.Get();
    const bool pictured = img && !pictureSprite.empty();
    if (img) {
        img->gameObject()->SetActive(pictured);
        if (pictured) img->SetSprite(SpriteLibrary::ForUi(pictureSprite));
    }
    if (RectTransform* d = textDescription ? textDescription->rectTransform() : nullptr) {
        // The layout is saved once and each opening starts from that copy, so the narrowing for a
        // picture does not add up over several messages.
        if (!descriptionFull_) descriptionFull_.emplace(d->anchoredPosition, d->sizeDelta);
        auto [at, size] = *descriptionFull_;
        if (pictured) {
            // For a picture 100 wide, side is 120: a centred description 600 wide at x 0 becomes
            // 480 wide at x 60, so its right edge stays at 300 and only the left one gives way.
            const float side = img->rectTransform()->sizeDelta.x + 20;
            at.x += side / 2;
            size.x -= side;
        }
        d->anchoredPosition = at;
        d->sizeDelta = size;
    }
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
    // A copy, since the action may open this window again and so replace the member while it is
    // still running. Closing starts first, so that such a reopening comes after it and is not
    // hidden by it.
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
    // Without cards the row's target is 0 in either direction, so an empty row never fades in.
    // Both fades end 0.1 before t, and a t of 0.1 or less sets them at once.
    tweens().Fade(e, reward.Get(), currencyUIs.empty() ? 0.0f : alpha, t - 0.1f);
}

std::vector<float> WindowMessage::HiddenLineX(int w) const {
    // For a width of 1280 the lines hide at 1280, 640 and -640; the halves are integer divisions.
    return {static_cast<float>(w), static_cast<float>(w / 2), static_cast<float>(-w / 2)};
}
