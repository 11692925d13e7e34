#pragma once
// A widget's second placement for screens held upright (a phone in portrait): its anchors, pivot,
// position, size and scale there. The scaled canvas keeps its 1280 x 720 reference area whole, so
// on an upright screen that area is a band across the middle with room above and below it, and a
// screen laid out for the band reads small; a builder gives its main panels an upright pose that
// stacks them into that room and draws them larger. The pose the widget was built with is kept for
// every other shape, and the widget takes the one that fits the screen whenever it runs.
#include <glm/vec2.hpp>

#include "platform/Component.h"

class RectTransform;

class UprightPose : public Component {
    NW_COMPONENT(UprightPose)
public:
    struct Pose {
        glm::vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, anchoredPosition{0.0f}, sizeDelta{100.0f};
        float scale = 1.0f;
    };
    // The screens that take the upright pose: at least 16 high for 10 wide (phones and 16:10
    // tablets held upright). Their canvas is 1280 units across and at least 2048 high, which is
    // the room an upright pose may use.
    static constexpr float kUprightAspect = 1.6f;
    static bool IsUpright(glm::vec2 screen);

    // Gives `rect` the upright pose `upright`; the placement it has now is its pose elsewhere.
    static UprightPose* Set(RectTransform& rect, const Pose& upright);
    // A pose anchored and pivoted at one point of the parent (as UiBuilder places widgets).
    static Pose At(glm::vec2 anchor, glm::vec2 pivot, glm::vec2 at, glm::vec2 size, float scale = 1.0f);

    Pose upright;
    Pose built;

    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }
    void Apply();
};
