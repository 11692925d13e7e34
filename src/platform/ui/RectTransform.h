#pragma once
// The placement of a widget inside its parent widget: anchors (fractions of the parent's rectangle),
// a pivot, an offset of the pivot from the anchors and a size added to the anchors' span, all in
// canvas units. The object's Transform keeps the hierarchy (later siblings draw on top); its local
// scale scales the widget about its pivot. ScreenRect turns all of this into pixels.
#include <string>

#include <glm/vec2.hpp>

#include "platform/Component.h"
#include "platform/ui/UiRect.h"

class Canvas;

class RectTransform : public Component {
    NW_COMPONENT(RectTransform)
public:
    glm::vec2 anchorMin{0.5f}, anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    bool WantsUpdate() const override { return false; }

    // A new object under `parent` (or at the scene root) with a RectTransform.
    static RectTransform* Create(Engine& engine, const std::string& name, Transform* parent);
    static RectTransform* Create(Engine& engine, const std::string& name, RectTransform* parent);
    // The same in a scene being built (a parent, when given, must belong to it).
    static RectTransform* Create(Scene& scene, const std::string& name, RectTransform* parent = nullptr);

    UiRect ScreenRect() const;
    // Pixels per canvas unit here (the canvas scale times the local scales above).
    glm::vec2 PixelScale() const;
    // The rectangle's size in canvas units.
    glm::vec2 RectSize() const;
    // The nearest RectTransform above, if any.
    RectTransform* ParentRect() const;

    // Moves the pivot onto a screen point.
    void SetScreenPosition(glm::vec2 pixel);
    // Moves the pivot onto a screen point shifted by `units` at this widget's own pixel scale
    // (laid out once, for widgets placed every frame).
    void SetScreenPosition(glm::vec2 pixel, glm::vec2 units);
    // Sets the size in canvas units, keeping anchors and pivot.
    void SetSize(glm::vec2 units);
    void SetSizeOnAxis(int axis, float units);
    // Fills the parent: anchors 0 to 1, no offset.
    void Stretch();
    // Anchors and pivot at one point of the parent.
    void AnchorAt(glm::vec2 anchor, glm::vec2 pivotPoint);

private:
    void Compute(UiRect& rect, glm::vec2& scale) const;
    // Moves the pivot of `r` (laid out at pixel scale `s`) onto `pixel`.
    void MovePivot(const UiRect& r, glm::vec2 s, glm::vec2 pixel);
};
