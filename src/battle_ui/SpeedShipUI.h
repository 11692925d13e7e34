#pragma once
// The speed display: the throttle as a number (ten times the throttle, whole) and as a fill of the
// ship's top speed, following the flight control every frame.
#include <string>

#include "battle/PlayerFlightControl.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class SpeedShipUI : public Component {
    NW_COMPONENT(SpeedShipUI)
public:
    Handle<Image> fill;
    Handle<Text> speedText;

    void Init(PlayerFlightControl& control);
    void Update() override;

    // "75" for a throttle of 7.46 (rounded, halves to even).
    static std::string SpeedText(float slowSpeed);
    // The throttle's share of the top speed, within [0, 1]; 0 without a top speed.
    static float Fill(float slowSpeed, float speed);

    // Builds the display at the bottom centre of `canvas`.
    static SpeedShipUI* Build(Engine& engine, RectTransform* canvas);

private:
    Handle<PlayerFlightControl> control_;
};
