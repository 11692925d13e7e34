#pragma once
// Settings shared by a whole widget subtree: an alpha that multiplies down the tree, whether its
// controls can be used, and whether its widgets catch the pointer at all. A group with
// ignoreParentGroups stops the groups above it from applying.
#include "platform/Component.h"

class CanvasGroup : public Component {
    NW_COMPONENT(CanvasGroup)
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    bool WantsUpdate() const override { return false; }

    // The product of the alphas of the enabled groups on the object and above it.
    static float GroupAlpha(const GameObject* go);
    static bool GroupInteractable(const GameObject* go);
    static bool GroupBlocksRaycasts(const GameObject* go);
};
