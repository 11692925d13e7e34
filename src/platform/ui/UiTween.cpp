/*
 * Builds each tween from a getter and a setter over one widget property, starts it on the engine's
 * tweens and returns its handle. The lambdas hold a plain pointer to the widget, so each tween is
 * tied to that widget with SetTarget before it is returned; without that it could outlive the
 * widget and write through a dangling pointer.
 */
#include "platform/ui/UiTween.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

// Writes the whole colour, alpha included, so a Fade running on the same graphic competes with it
// for the alpha.
TweenHandle UiTween::Color(Graphic& g, ::Color end, float duration) {
    Graphic* p = &g;
    TweenHandle t =
        g.engine().tweens.To<::Color>([p] { return p->color; }, [p](const ::Color& c) { p->color = c; }, end, duration);
    t.SetTarget(p);
    return t;
}

TweenHandle UiTween::Fade(Graphic& g, float alpha, float duration) {
    Graphic* p = &g;
    TweenHandle t = g.engine().tweens.To([p] { return p->color.a; }, [p](float a) { p->color.a = a; }, alpha, duration);
    t.SetTarget(p);
    return t;
}

TweenHandle UiTween::Alpha(CanvasGroup& group, float alpha, float duration) {
    CanvasGroup* p = &group;
    TweenHandle t = group.engine().tweens.To([p] { return p->alpha; }, [p](float a) { p->alpha = a; }, alpha, duration);
    t.SetTarget(p);
    return t;
}

TweenHandle UiTween::Fill(Image& image, float amount, float duration) {
    Image* p = &image;
    // The value goes in through SetFillAmount, not straight into the field as in the other tweens.
    TweenHandle t = image.engine().tweens.To([p] { return p->fillAmount; }, [p](float v) { p->SetFillAmount(v); },
                                             amount, duration);
    t.SetTarget(p);
    return t;
}

TweenHandle UiTween::AnchorPos(RectTransform& rect, glm::vec2 end, float duration) {
    RectTransform* p = &rect;
    TweenHandle t = rect.engine().tweens.To<glm::vec2>(
        [p] { return p->anchoredPosition; }, [p](const glm::vec2& v) { p->anchoredPosition = v; }, end, duration);
    t.SetTarget(p);
    return t;
}

// Writes x alone, so y stays free to change meanwhile.
TweenHandle UiTween::AnchorPosX(RectTransform& rect, float x, float duration) {
    RectTransform* p = &rect;
    TweenHandle t = rect.engine().tweens.To([p] { return p->anchoredPosition.x; },
                                            [p](float v) { p->anchoredPosition.x = v; }, x, duration);
    t.SetTarget(p);
    return t;
}
