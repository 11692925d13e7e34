/*
 * Runs the overlay entirely on tweens: StartLoad and EndLoad fade the icon's group, HideBack fades
 * the backing, and the four lines move in chained steps. MoveUp, MoveRight, MoveDown and MoveLeft
 * each pass their successor to Step, so the cycle keeps itself going without a per-frame update.
 * StartLoad sets isLoad and HideBack clears it, which is what ends the cycle. The callbacks hold
 * handles and test them, because an object may be gone by the time a tween touches it.
 */
#include "core/LoadIcon.h"

#include "platform/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {
TweenHandle FadeImage(Engine& e, Image* image, float to, float duration) {
    if (!image) return {};
    Handle<Image> h(image);
    return e.tweens
        .To<float>([h] { return h ? h->color.a : 0.0f; },
                   [h](const float& a) {
                       if (h) h->color.a = a;
                   },
                   to, duration)
        .SetTarget(image);
}
}  // namespace

void LoadIcon::Awake() {
    instance = this;
    if (canvas) engine().DontDestroyOnLoad(canvas.Get());
}

void LoadIcon::OnDestroy() {
    // A later Awake may have put another overlay in `instance`; destroying this one must not clear
    // that registration.
    if (instance == this) instance = nullptr;
}

TweenHandle LoadIcon::StartLoad() {
    isLoad = true;
    // Input is blocked before any fade starts, so no click gets through while the icon is still
    // fading in.
    if (back) back->raycastTarget = true;
    FadeImage(engine(), back.Get(), 1.0f, 0.01f);
    MoveUp();
    Handle<CanvasGroup> group = canvasGroup;
    return engine()
        .tweens
        .To<float>([group] { return group ? group->alpha : 0.0f; },
                   [group](const float& a) {
                       if (group) group->alpha = a;
                   },
                   1.0f, 2.0f)
        .SetTarget(canvasGroup.Get());
}

// isLoad stays true during this fade, so the lines keep cycling until HideBack runs.
TweenHandle LoadIcon::EndLoad() {
    Handle<CanvasGroup> group = canvasGroup;
    Handle<LoadIcon> self(this);
    return engine()
        .tweens
        .To<float>([group] { return group ? group->alpha : 0.0f; },
                   [group](const float& a) {
                       if (group) group->alpha = a;
                   },
                   0.0f, 1.0f)
        .SetTarget(canvasGroup.Get())
        .OnComplete([self] {
            if (self) self->HideBack();
        });
}

void LoadIcon::HideBack() {
    isLoad = false;
    if (back) back->raycastTarget = false;
    // Not waited for: it fades while the new scene becomes active.
    FadeImage(engine(), back.Get(), 0.0f, 0.5f);
}

// Only the Up step checks isLoad, so the cycle ends at the first Up after the load.
void LoadIcon::MoveUp() {
    if (!isLoad) return;
    // With offset 24, line one goes to y = +24 here, then x = +24, y = -24 and x = -24 in the
    // following steps: one side of the square per step. The signs keep the four lines on different
    // corners once both axes have been set.
    Step(Axis::Y, -1, +1, -1, +1, &LoadIcon::MoveRight);
}
void LoadIcon::MoveRight() {
    Step(Axis::X, +1, -1, -1, +1, &LoadIcon::MoveDown);
}
void LoadIcon::MoveDown() {
    Step(Axis::Y, +1, -1, +1, -1, &LoadIcon::MoveLeft);
}
void LoadIcon::MoveLeft() {
    Step(Axis::X, -1, +1, +1, -1, &LoadIcon::MoveUp);
}

void LoadIcon::Step(Axis axis, float four, float three, float two, float one, void (LoadIcon::*next)()) {
    MoveLine(lineFour.Get(), axis, four * offset);
    MoveLine(lineThree.Get(), axis, three * offset);
    MoveLine(lineTwo.Get(), axis, two * offset);
    Handle<LoadIcon> self(this);
    // Only line one carries the callback; the four tweens start together and share one duration,
    // so one signal is enough.
    MoveLine(lineOne.Get(), axis, one * offset).OnComplete([self, next] {
        if (self) (self.Get()->*next)();
    });
}

TweenHandle LoadIcon::MoveLine(Image* line, Axis axis, float to) {
    RectTransform* rect = line ? line->gameObject()->GetComponent<RectTransform>() : nullptr;
    if (!rect) return {};
    Handle<RectTransform> r(rect);
    // Only this coordinate is written. Targets are absolute, so repeated cycles do not drift.
    const int i = axis == Axis::X ? 0 : 1;
    return engine()
        .tweens
        .To<float>([r, i] { return r ? r->anchoredPosition[i] : 0.0f; },
                   [r, i](const float& v) {
                       if (r) r->anchoredPosition[i] = v;
                   },
                   to, speed)
        .SetTarget(rect);
}
