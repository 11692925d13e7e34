#include "home_ui/ModalWindow.h"

#include "home_ui/CurrencyUI.h"
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"

void ModalWindow::SetHidePosition() {
    if (!lines.empty() && lines[0] && lines[0]->transform()->localScale.x != 0) Animate(false, 0);
}

void ModalWindow::ShowLines() {
    Animate(true, timeAnim);
}

TweenHandle ModalWindow::HideLines() {
    return Animate(false, timeAnim);
}

void ModalWindow::ShowCards(Transform* container, bool isZero, bool withMax) {
    for (Handle<CurrencyUI>& c : currencyUIs)
        if (c) engine().Destroy(c->gameObject());
    currencyUIs.clear();
    if (!prefabCurrencyUI) return;
    for (const ItemRef& it : items) {
        if (!it) continue;
        CurrencyUI* card = engine().Instantiate(*prefabCurrencyUI, container);
        // Named by place, so each card of a row can be told apart.
        card->gameObject()->name = "CurrencyCard_" + std::to_string(currencyUIs.size());
        card->Init(it, isZero, withMax);
        currencyUIs.emplace_back(card);
    }
}

void ModalWindow::HideThenDeactivate(std::function<void()> then) {
    Handle<ModalWindow> self(this);
    HideLines().OnComplete([self, then = std::move(then)] {
        if (self && self->ui) self->ui->SetActive(false);
        if (then) then();
    });
}

TweenHandle ModalWindow::Animate(bool show, float t) {
    tweens_.KillAll();
    Engine& e = engine();
    const float target = show ? 1.0f : 0.0f;
    auto line = [&](size_t i) { return i < lines.size() ? lines[i].Get() : nullptr; };

    FadeContent(e, target, t);
    tweens_.ScaleX(e, line(0), target, t - 0.1f);
    const std::vector<float> away = HiddenLineX(WindowScreenWidth(e));
    TweenHandle mark;
    for (size_t i = 0; i < away.size(); ++i) mark = tweens_.MoveX(e, line(i + 1), show ? 0.0f : away[i], t);
    if (!mark) mark = tweens_.Wait(e, t);
    return mark;
}
