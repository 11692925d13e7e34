#pragma once
// Keyboard and gamepad reach of a screen: arrows (or the pad's cross) move a focus ring to the
// nearest control in that direction, Tab and Shift+Tab step through them in reading order, and
// Enter, Space or the pad's A button activate the focused one (a hold-to-confirm button is held).
// Left and right move a focused slider. Only the top-most open layer is navigated, so a window
// keeps the focus until it closes. The ring appears with the first key and hides on a touch.
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

class FocusNavigator : public Component {
    NW_COMPONENT(FocusNavigator)
public:
    // The navigable layers, top-most first; the first one shown is the one navigated.
    std::vector<Handle<GameObject>> layers;
    // The ring drawn around the focused control, on a canvas in screen pixels.
    Handle<RectTransform> ring;
    float sliderStep = 0.1f;

    void Update() override;

    GameObject* focused() const { return focused_.Get(); }
    // The controls of the current layer that can be used now, in reading order.
    std::vector<GameObject*> Candidates() const;
    // Moves the focus: dx, dy of -1, 0, 1 (y up), or in reading order with `step`.
    void MoveSpatial(int dx, int dy);
    void MoveOrder(int step);
    void Activate();

private:
    GameObject* CurrentLayer() const;
    bool Valid(const GameObject* s) const;
    void Focus(GameObject* s);
    void PlaceRing();
    Handle<GameObject> focused_;
    // Where the focus was last, so that arrows go on from a control that has just become unusable
    // (a pressed tab) rather than from the start.
    std::optional<UiRect> lastRect_;
    float holdTime_ = 0;
    bool holding_ = false;
};
