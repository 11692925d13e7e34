#pragma once
// What a widget learns about a pointer (a finger, or the mouse acting as one) and the interfaces a
// component implements to receive pointer events. The event system sends each event to the first
// object, from the top-most ray-cast target under the pointer up through its parents, that has an
// enabled component implementing the matching interface.
#include <glm/vec2.hpp>

#include "platform/GameObject.h"
#include "platform/Object.h"

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};  // movement since the previous frame
    glm::vec2 pressPosition{0.0f};
    // What the pointer is over now: the top-most ray-cast target.
    Handle<GameObject> pointerCurrentRaycast;
    // The object that took the press (pointer down, or click when nothing takes the down).
    Handle<GameObject> pointerPress;
    // The object being dragged (the one that takes drag events), set at the press.
    Handle<GameObject> pointerDrag;
    // The press moved past the drag threshold; stays true until the pointer is lifted.
    bool dragging = false;
    // Still a candidate for a click: no drag has begun since the press.
    bool eligibleForClick = false;
    // A pointer-down handler may clear this so that dragging starts with the first movement
    // (the joystick does).
    bool useDragThreshold = true;
    // Set by a handler that has dealt with the event; the system never reads it.
    bool used = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& e) = 0;
};
