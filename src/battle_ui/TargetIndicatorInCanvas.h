#pragma once
// The screen marker of one enemy ship on the battle interface: it sits over the ship while the
// ship is on screen and waits at the screen edge, in the ship's direction, while it is not. Its
// look (icon and colour) tells the three modes apart: off screen, on screen, and the player's
// locked target. The lock's choice wins over the plain visibility changes until the lock itself
// lets go.
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Transform.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRect.h"

class TargetIndicatorInCanvas : public Component {
    NW_COMPONENT(TargetIndicatorInCanvas)
public:
    enum class SelectMode { UnScreen = 0, OnScreen = 1, Selected = 2 };
    // Only an overlay layer works in screen pixels; on any other the marker stays where it is.
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

    struct SelectInfo {
        SelectMode selectType = SelectMode::UnScreen;
        std::string selectIcon;  // sprite path
        Color selectColor = Color::White();
    };

    Handle<Component> objectWorld;  // the AddTargetIndicatorCanvas that made it
    Handle<Transform> Target;
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Handle<RectTransform> thisObject;
    Handle<RectTransform> mainCanvas;
    float padding = 30;
    Handle<Image> mainImage;
    std::vector<SelectInfo> selectInfos;
    SelectMode selectMode = SelectMode::UnScreen;
    bool targetSelected = false;
    // The off-screen look turned towards the ship, by the edge it waits at (top, right, bottom,
    // left); empty ones keep the look's own icon.
    std::string edgeIcons[4];

    // The plain change (the visibility report): ignored while the ship is the locked target.
    void ChangeSelect(SelectMode newMode);
    // The forced change (the lock, and a ship leaving the screen): sets the selection flag first.
    void ChangeSelect(SelectMode newMode, bool newTargetSelect);

    // Moves the marker over its ship, or to the edge. Runs once per rendered frame, after the
    // camera has moved, so the marker does not jitter against the world.
    void UpdateIndicatorPosition();
    void LateUpdate() override { UpdateIndicatorPosition(); }

    // Where the marker goes, in pixels from the bottom-left corner, for the ship at `viewport`
    // (x and y from 0 to 1 across the view, z the depth, negative behind the camera) on a screen of
    // `screen` pixels. A ship in front is clamped `padding` inside the edges; a ship behind the
    // camera is put on the edge in its direction (never parked in a corner). Empty when the point
    // cannot be placed (not a number).
    static std::optional<glm::vec2> Placement(const glm::vec3& viewport, glm::vec2 screen, float padding);
    // The edge a placed marker waits at: 0 top, 1 right, 2 bottom, 3 left; -1 inside the screen.
    static int Edge(glm::vec2 at, glm::vec2 screen, float padding);
    // Keeps a marker of `half` half-size at `at` off the interface's panels (screen pixels): one
    // inside the screen that would sit under a panel is hidden (empty), the panel tells the player
    // more than a ring half covered by its bars; an arrow waiting at `edge` slides along that edge
    // until it is clear of every panel, and steps inwards past them when the edge is blocked.
    static std::optional<glm::vec2> AvoidPanels(glm::vec2 at, glm::vec2 half, int edge,
                                                const std::vector<UiRect>& panels, glm::vec2 screen, float padding);

    // The marker's template: a 96-unit image with the three looks (off screen an arrow, on screen
    // corner brackets, selected a ring), inert until copied.
    static TargetIndicatorInCanvas* BuildTemplate(Engine& engine);

private:
    void ApplyLook(SelectMode newMode);
    void TurnTowards(int edge);
    void SetShown(bool shown);
    int edge_ = -1;
    bool shown_ = true;
};
