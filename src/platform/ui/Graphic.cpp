/*
 * The answers are looked up on the object at the time of the call and not kept, so a change to it
 * shows at the next call.
 */
#include "platform/ui/Graphic.h"

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

RectTransform* Graphic::rectTransform() const {
    return gameObject()->GetComponent<RectTransform>();
}

UiRect Graphic::ScreenRect() const {
    RectTransform* r = rectTransform();
    // Without a RectTransform the result is a default UiRect.
    return r ? r->ScreenRect() : UiRect{};
}

Color Graphic::EffectiveColor() const {
    Color c = color;
    c.a *= CanvasGroup::GroupAlpha(gameObject());
    return c;
}

bool Graphic::IsShown() const {
    return enabled() && Canvas::IsInDrawnTree(gameObject());
}
