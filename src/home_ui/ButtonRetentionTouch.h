#pragma once
// A confirm button that can ask for a press-and-hold: without retention a press fires its events
// at once; with it a hold graphic fills over timeRetention and the events fire only when it is
// full. Releasing earlier cancels.
#include "home_ui/RetentionGraphics.h"
#include "platform/GameObject.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiEvent.h"

class ButtonRetentionTouch : public Component, public IPointerDownHandler, public IPointerUpHandler {
    NW_COMPONENT(ButtonRetentionTouch)
public:
    bool isRetention = false;
    // What the button does (bound in the template).
    UiEvent<> events;
    Handle<RetentionGraphics> graphicsRetentionPrefab;
    Handle<RetentionGraphics> graphicsRetention;
    float timeRetention = 1.5f;

    bool WantsUpdate() const override { return false; }
    void Init(bool retention) { isRetention = retention; }
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnDisable() override { RemoveGraphic(); }

private:
    void RemoveGraphic();
};
