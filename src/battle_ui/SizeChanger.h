#pragma once
// Gives its object a random size, each axis on its own, so that copies of one piece of scenery
// do not look cut from one mould.
#include "platform/Component.h"

class SizeChanger : public Component {
    NW_COMPONENT(SizeChanger)
public:
    float sizeMin = 1, sizeMax = 1;

    bool WantsUpdate() const override { return false; }
    void ChangeSize();
};
