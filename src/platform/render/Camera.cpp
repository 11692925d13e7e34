#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Engine.h"
#include "platform/render/RenderWorld.h"

Camera* Camera::Main(Engine& engine) {
    return RenderWorld::For(engine).MainCamera();
}

void Camera::OnEnable() {
    RenderWorld::For(engine()).Add(this);
}
void Camera::OnDisable() {
    RenderWorld::For(engine()).Remove(this);
}

// The screen is the engine's input screen size, which the window back end keeps at the drawable
// size; headless runs keep the landscape default.
int Camera::pixelWidth() const {
    return std::max(1, static_cast<int>(engine().input->ScreenWidth()));
}
int Camera::pixelHeight() const {
    return std::max(1, static_cast<int>(engine().input->ScreenHeight()));
}
float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

float Camera::VerticalFieldOfView(float fieldOfView, float designAspect, float aspect) {
    if (!(designAspect > 0.0f) || !(aspect > 0.0f) || aspect >= designAspect) return fieldOfView;
    // Same half-width of the view at unit depth as at the design shape: tan(v / 2) * aspect stays.
    const float halfTan = std::tan(glm::radians(fieldOfView) * 0.5f) * designAspect / aspect;
    return glm::degrees(2.0f * std::atan(halfTan));
}

float Camera::verticalFieldOfView() const {
    return VerticalFieldOfView(fieldOfView, designAspect, aspect());
}

glm::mat4 Camera::ViewMatrix() const {
    // Eye space keeps the game's handedness: +X right, +Y up, +Z into the screen.
    const Transform* t = transform();
    glm::vec3 r = t->Right(), u = t->Up(), f = t->Forward(), p = t->GetPosition();
    glm::mat4 v(1.0f);
    v[0][0] = r.x;
    v[1][0] = r.y;
    v[2][0] = r.z;
    v[0][1] = u.x;
    v[1][1] = u.y;
    v[2][1] = u.z;
    v[0][2] = f.x;
    v[1][2] = f.y;
    v[2][2] = f.z;
    v[3][0] = -glm::dot(r, p);
    v[3][1] = -glm::dot(u, p);
    v[3][2] = -glm::dot(f, p);
    return v;
}

glm::mat4 Camera::ProjectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(verticalFieldOfView()), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    glm::vec4 eye = ViewMatrix() * glm::vec4(world, 1.0f);
    glm::vec4 clip = ProjectionMatrix() * eye;
    // Points behind the camera divide by a negative w and come out mirrored, which is what
    // off-screen indicators expect.
    float w = std::abs(clip.w) < 1e-6f ? (clip.w < 0 ? -1e-6f : 1e-6f) : clip.w;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, eye.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& v) const {
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& s) const {
    return {s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& v) const {
    float tanHalf = std::tan(glm::radians(verticalFieldOfView()) * 0.5f);
    float x = (v.x * 2.0f - 1.0f) * tanHalf * aspect() * v.z;
    float y = (v.y * 2.0f - 1.0f) * tanHalf * v.z;
    const Transform* t = transform();
    return t->GetPosition() + t->Right() * x + t->Up() * y + t->Forward() * v.z;
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& s) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(s));
}

Ray Camera::ViewportPointToRay(const glm::vec3& v) const {
    glm::vec3 nearPoint = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    glm::vec3 farPoint = ViewportToWorldPoint({v.x, v.y, nearClipPlane + 1.0f});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

Ray Camera::ScreenPointToRay(const glm::vec3& s) const {
    return ViewportPointToRay(ScreenToViewportPoint(s));
}
