#pragma once
// Gives its enemy ship a screen marker on the battle interface: a copy of the marker template under
// the interface layer, following this ship. The marker goes with the ship.
#include "battle_ui/TargetIndicatorInCanvas.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/ui/RectTransform.h"

class AddTargetIndicatorCanvas : public Component {
    NW_COMPONENT(AddTargetIndicatorCanvas)
public:
    Handle<TargetIndicatorInCanvas> indicator;  // the template
    Handle<RectTransform> canvas;               // the layer the markers live on
    Handle<TargetIndicatorInCanvas> targetIndicator;

    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;

    // Makes the marker (once); without a template or a layer it logs and makes none.
    TargetIndicatorInCanvas* CreateTargetInCanvas();
};
