#pragma once
// What the modal windows have in common: the item cards they list, the decoration lines that
// stretch and slide in as a window opens and out as it closes, and the root object that is shown
// while the window is open. Each window says what else fades with the lines and where its sliding
// lines rest while hidden.
#include <functional>
#include <vector>

#include "home_ui/CurrencyUI.h"
#include "home_ui/WindowTweens.h"
#include "items/ItemRef.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

class ModalWindow : public Component {
public:
    std::vector<ItemRef> items;
    std::vector<Handle<CurrencyUI>> currencyUIs;
    // The first line stretches in x; the others slide along x.
    std::vector<Handle<RectTransform>> lines;
    Handle<CurrencyUI> prefabCurrencyUI;
    Handle<GameObject> ui;
    float timeAnim = 0.4f;

    bool WantsUpdate() const override { return false; }

    // Snaps the window to its hidden look, unless it already is hidden.
    virtual void SetHidePosition();
    void ShowLines();
    TweenHandle HideLines();

protected:
    // Replaces the cards with one per item of the list, made from the prefab under the container.
    void ShowCards(Transform* container, bool isZero, bool withMax);
    // Scales a row of cards (a horizontal layout) down to its room when they need more.
    void FitRow(Transform* container);
    // Plays the hiding animation, then switches the window off and runs the follow-up (if any).
    void HideThenDeactivate(std::function<void()> then = {});

    // Fades the window's own content along with the lines.
    virtual void FadeContent(Engine& engine, float alpha, float duration) = 0;
    // Where the sliding lines (the second one onwards) rest while hidden, for a screen this wide.
    virtual std::vector<float> HiddenLineX(int screenWidth) const = 0;
    WindowTweens& tweens() { return tweens_; }

private:
    // Runs the lines and the content to shown or hidden over t seconds (0 snaps); the handle ends
    // with the last line.
    TweenHandle Animate(bool show, float t);
    WindowTweens tweens_;
};
