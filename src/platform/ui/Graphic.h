#pragma once
// The base of every widget that draws something (images, texts): a colour, and whether it catches
// the pointer. A graphic that is not a ray-cast target lets pointer events through to what lies
// under it.
#include "platform/Component.h"
#include "platform/ui/Color.h"
#include "platform/ui/UiRect.h"

class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    bool WantsUpdate() const override { return false; }

    RectTransform* rectTransform() const;
    UiRect ScreenRect() const;
    // The colour with the alpha of the groups above applied.
    Color EffectiveColor() const;
    // Drawn: enabled, on an active object inside an enabled canvas (alpha aside).
    bool IsShown() const;
};
