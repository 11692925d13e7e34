#pragma once
// A perspective camera looking along its object's +Z. Screen points are in pixels from the
// bottom-left corner of the screen; viewport points run from 0 to 1 across the view. In both, z
// is the distance in front of the camera (negative behind it).
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/Component.h"

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
    NW_COMPONENT(Camera)
public:
    // The shape the scenes are framed for: the interface's 1280 x 720 reference.
    static constexpr float kDesignAspect = 16.0f / 9.0f;

    // The vertical view, in degrees, on a screen of designAspect or wider: wider screens see more
    // to the sides. On a narrower screen (a phone held upright, 4:3) the horizontal view of the
    // design shape is kept instead and the vertical one opens up, so whatever the scene framed
    // at the design shape stays on screen, only smaller. designAspect 0 keeps the vertical view
    // at every shape.
    float fieldOfView = 60.0f;
    float designAspect = kDesignAspect;
    float nearClipPlane = 0.3f;
    float farClipPlane = 2000.0f;
    glm::vec4 backgroundColor{0.02f, 0.02f, 0.06f, 1.0f};

    // The camera RenderWorld::MainCamera picks for the active engine (nullptr when none).
    static Camera* Main(Engine& engine);

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    // The vertical view in degrees on the current screen (fieldOfView, widened on narrow screens).
    float verticalFieldOfView() const;
    // The same rule for any screen shape, for code that frames a view before it has a screen.
    static float VerticalFieldOfView(float fieldOfView, float designAspect, float aspect);

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    // The point at viewport (x, y) and distance z in front of the camera.
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // A ray from the camera through a screen pixel (z ignored), starting on the near plane.
    Ray ScreenPointToRay(const glm::vec3& screen) const;
    Ray ViewportPointToRay(const glm::vec3& viewport) const;

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }
};
