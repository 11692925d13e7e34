#pragma once
// Keyboard and gamepad reach of a screen: arrows (or the pad's cross) move a focus ring to the
// nearest control in that direction, Tab and Shift+Tab step through them in reading order, and
// Enter, Space or the pad's A button activate the focused one (a hold-to-confirm button is held).
// Left and right move a focused slider. Escape, the back key or the pad's B press the layer's own
// way back (its close or back button), as a finger would. Only the top-most open layer is
// navigated, so a window keeps the focus until it closes. A window that names a default control
// (`FocusScope` on its root: OK, Take, Continue) opens with the focus there, so the first Enter
// accepts and the first arrow moves on from it; elsewhere the first key only shows the ring, on
// the first control. The ring appears with the first key and hides on a touch. The controller is
// read both as keys ("Gamepad A", from the window's back end) and from the controller model (its
// cross, a flick of the left stick, A and B).
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include "platform/Component.h"
#include "platform/GameObject.h"

#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

class FocusNavigator : public Component {
    NW_COMPONENT(FocusNavigator)
public:
    // The navigable layers, top-most first; the first one shown is the one navigated.
    std::vector<Handle<GameObject>> layers;
    // Each layer's way back, by index into `layers`; a layer without one (or a list shorter than
    // `layers`) leaves the back keys to whoever else reads them on that screen.
    std::vector<Handle<Button>> backs;
    // Which back keys the navigator reads itself: all of them; only the pad's B (where Escape
    // belongs to the battle's pause); or none (the home's back key calls Back() first).
    enum class BackKeys { All, PadOnly, None };
    BackKeys backKeys = BackKeys::All;
    // The ring drawn around the focused control, on a canvas in screen pixels.
    Handle<RectTransform> ring;
    float sliderStep = 0.1f;
    // A press this soon (unscaled seconds) after a window opened on its default control only shows
    // the ring: the pad's A or Space still being tapped for the guns as a battle ends must not take
    // the reward unseen.
    float openGuard = 0.3f;

    void Update() override;
    void AddLayer(GameObject* root, Button* back = nullptr);
    // While `screen` is shown it hides `covered` (a part of the same layer drawn under it): the
    // controls there are not reached, as a finger cannot reach them either.
    void AddCover(GameObject* screen, GameObject* covered);

    GameObject* focused() const { return focused_.Get(); }
    // Whether the ring is drawn: after a key, until the next touch.
    bool ringShown() const { return ringShown_; }
    // The controls of the current layer that can be used now, in reading order.
    std::vector<GameObject*> Candidates() const;
    // Moves the focus: dx, dy of -1, 0, 1 (y up), or in reading order with `step`.
    void MoveSpatial(int dx, int dy);
    void MoveOrder(int step);
    void Activate();
    // Presses the current layer's way back when it is shown and usable; false when there is none.
    bool Back();

private:
    GameObject* CurrentLayer() const;
    int CurrentLayerIndex() const;
    bool Valid(const GameObject* s) const;
    void Focus(GameObject* s);
    // Puts the focus on the current layer's default control, when it names one that can be used.
    void FocusDefault();
    // A new top layer (or the same one opened again) starts afresh, on its default.
    void CheckLayer();
    void PlaceRing();
    Handle<GameObject> focused_;
    struct Cover {
        Handle<GameObject> screen;
        Handle<GameObject> covered;
    };
    std::vector<Cover> covers_;
    // Where the focus was last, so that arrows go on from a control that has just become unusable
    // (a pressed tab) rather than from the start.
    std::optional<UiRect> lastRect_;
    float holdTime_ = 0;
    bool holding_ = false;
    int layer_ = -1;
    int openings_ = 0;
    float sinceOpen_ = 0;
    bool ringShown_ = false;
    // The focus is where the window put it, not where the player moved it.
    bool onDefault_ = false;
    // The left stick moves the focus once per push past the flick threshold.
    glm::ivec2 stick_{0, 0};
};
