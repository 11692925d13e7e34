#pragma once
// A scroll view: dragging moves `content` inside `viewport` (the scroll view's own rectangle when
// none is set; give the viewport a RectMask to clip). Movement type: Unrestricted lets the content
// go anywhere; Clamped keeps it inside the viewport's bounds; Elastic lets a drag pull it past the
// bounds with growing resistance and springs it back when released. After a release the content
// coasts with inertia. normalizedPosition is 0 at the left/bottom end and 1 at the right/top end.
#include <glm/vec2.hpp>

#include "platform/Object.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiRect.h"

class RectTransform;

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    NW_COMPONENT(ScrollRect)
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds the spring takes, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the velocity left after one second
    UiEvent<glm::vec2> onValueChanged;

    void LateUpdate() override;

    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 n);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition({v, normalizedPosition().y}); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({normalizedPosition().x, v}); }
    glm::vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = glm::vec2(0.0f); }
    bool IsDragging() const { return dragging_; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

    // How far (pixels) the content must move to be back inside the bounds; zero when it is.
    glm::vec2 BoundsOffset() const;
    // The part of the screen the content is seen through.
    UiRect ViewRect() const;
    // Moves the content the least that brings `r` (a screen rectangle of something on it) into
    // the view, on the enabled axes; a rectangle larger than the view shows its top or left end.
    void ScrollIntoView(const UiRect& r);

private:
    // Moves the content by `pixels` on the enabled axes.
    void MoveContent(glm::vec2 pixels);
    glm::vec2 velocity_{0.0f};
    bool dragging_ = false;
    glm::vec2 lastNormalized_{-1.0f};
};
