#pragma once
// Removes a short-lived effect (an impact flash, a muzzle burst, a spawn glow) a fixed time after
// it first runs, so effects never need anyone to clean up after them.
#include "platform/Component.h"

class AutoDestroy : public Component {
    NW_COMPONENT(AutoDestroy)
public:
    float lifeTime = 1;

    void Start() override;
    bool WantsUpdate() const override { return false; }
};
