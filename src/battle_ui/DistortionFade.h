#pragma once
// The shimmer left behind by an explosion: its own copy of its renderer's material carries the
// remaining life in a named number (the bubble shader's brightness), which runs down to 0 over
// its life; then the effect is gone.
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/render/MeshRenderer.h"

class DistortionFade : public Component {
    NW_COMPONENT(DistortionFade)
public:
    float lifeTime = 1;
    std::string matProperty = "Vector1_Fill";
    Handle<MeshRenderer> targetRenderer;

    bool WantsUpdate() const override { return false; }
    void Start() override;

private:
    Routine FadeProcess();
};
