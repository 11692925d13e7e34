#pragma once
// Clips everything below it to its own rectangle, for drawing and for the pointer: a scroll
// view's viewport carries one so that content scrolled out of view neither shows nor catches taps.
#include <optional>

#include "platform/Component.h"
#include "platform/ui/UiRect.h"

class GameObject;

class RectMask : public Component {
    NW_COMPONENT(RectMask)
public:
    bool WantsUpdate() const override { return false; }

    // The intersection of the enabled masks above `go` (its own included), or nothing when
    // no mask applies.
    static std::optional<UiRect> ClipFor(const GameObject* go);
};
