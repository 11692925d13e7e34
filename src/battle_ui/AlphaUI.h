#pragma once
// A panel that fades in over a second whenever it is switched on and fades out before it is
// hidden. Its fades run on unscaled time, so a panel over a paused battle still moves.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Tween.h"
#include "platform/ui/CanvasGroup.h"

class AlphaUI : public Component {
    NW_COMPONENT(AlphaUI)
public:
    Handle<GameObject> uiApha;
    Handle<CanvasGroup> canvasGroupApha;
    float fadeSeconds = 1;

    bool WantsUpdate() const override { return false; }
    void OnEnable() override;
    void CloseApha();

private:
    TweenHandle fade_;
};
