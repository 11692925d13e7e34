#pragma once
// What a layout group should make of one child: its preferred size (a negative value means "use
// what the child has, or its text's natural size") and whether the group leaves it alone.
#include <glm/vec2.hpp>

#include "platform/Component.h"

class GameObject;

class LayoutElement : public Component {
    NW_COMPONENT(LayoutElement)
public:
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = 0;  // share of the spare room when the group expands children
    float flexibleHeight = 0;
    bool ignoreLayout = false;

    bool WantsUpdate() const override { return false; }

    // The preferred size of `go` in canvas units: its LayoutElement, else a layout group's own
    // preferred size, else its text's natural size, else its current size.
    static glm::vec2 PreferredSize(const GameObject* go);
    static bool Ignored(const GameObject* go);
};
