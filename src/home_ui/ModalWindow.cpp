#include "home_ui/ModalWindow.h"

#include <algorithm>

#include "home_ui/CurrencyUI.h"
#include "platform/Engine.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"

void ModalWindow::SetHidePosition() {
    if (!lines.empty() && lines[0] && lines[0]->transform()->GetLocalScale().x != 0) Animate(false, 0);
}

void ModalWindow::ShowLines() {
    // Every opening shows the lines: the keys start afresh on the window's default, even when it
    // was still shown with other content.
    FocusScope::Opened(ui.Get());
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
    FitRow(container);
}

void ModalWindow::FitRow(Transform* container) {
    // A boss pays many kinds of loot (and each module is a card of its own): a row of more cards
    // than its room holds shrinks as a whole instead of running out of the window.
    auto* row = container ? container->gameObject()->GetComponent<RectTransform>() : nullptr;
    const auto* layout = row ? row->gameObject()->GetComponent<HorizontalLayoutGroup>() : nullptr;
    const auto* cardRect = prefabCurrencyUI ? prefabCurrencyUI->gameObject()->GetComponent<RectTransform>() : nullptr;
    if (!row || !layout || !cardRect || row->transform()->GetLocalScale().x <= 0) return;
    // The room in the window's units, whatever an earlier fit made of the row.
    const float room = row->sizeDelta.x * row->transform()->GetLocalScale().x;
    const float n = static_cast<float>(currencyUIs.size());
    const float needed = n * cardRect->sizeDelta.x + std::max(0.0f, n - 1) * layout->spacing;
    const float scale = needed > room ? room / needed : 1.0f;
    row->sizeDelta.x = room / scale;
    row->transform()->SetLocalScale({scale, scale, 1.0f});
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
