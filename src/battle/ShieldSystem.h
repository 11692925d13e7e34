#pragma once
// The shield bubble's flare: every hit taken while the shield is up brightens the bubble's own
// material ("Vector1_Fill") by `showIntence`, up to `maxFill`, and it fades back toward `minFill`
// by `fadeIntence` per second.
#include "platform/Component.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

class ShieldSystem : public Component {
    NW_COMPONENT(ShieldSystem)
public:
    static constexpr const char* fillProperty = "Vector1_Fill";

    ShieldSystem() = default;
    // A copy flares on its own material, made when it first runs.
    ShieldSystem(const ShieldSystem& o)
        : Component(o),
          targetRenderer(o.targetRenderer),
          maxFill(o.maxFill),
          minFill(o.minFill),
          fadeIntence(o.fadeIntence),
          showIntence(o.showIntence) {}

    Handle<MeshRenderer> targetRenderer;
    float maxFill = 1;
    float minFill = 0;
    float fadeIntence = 1;
    float showIntence = 0.5f;

    void Start() override;
    void Activate();
    float Fill() const;

private:
    Routine ShieldWork();
    Material& Mat();
    MaterialPtr mat;
};
