#pragma once
// Decides every frame which renderers the main camera sees (bounds against its frustum) and
// tells their objects: OnBecameVisible / OnBecameInvisible on every component of the object.
// Needs no GL, so targeting and AI behave the same headless.
#include <array>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/Engine.h"
#include "platform/render/Bounds.h"

class Camera;
class Renderer;
class RenderWorld;

struct Frustum {
    std::array<glm::vec4, 6> planes;  // inside where dot(plane.xyz, p) + plane.w >= 0
    static Frustum FromMatrix(const glm::mat4& viewProjection);
    bool Intersects(const Bounds& b) const;
};

class VisibilitySystem : public EngineSystem {
public:
    VisibilitySystem(Engine& engine, RenderWorld& world);
    ~VisibilitySystem() override;
    VisibilitySystem(const VisibilitySystem&) = delete;
    VisibilitySystem& operator=(const VisibilitySystem&) = delete;

    void LateFrame() override;
    // Runs the test now (the frame loop does it in LateFrame).
    void Refresh();

    // Whether the camera of the last pass sees the renderer where it is now.
    bool Sees(const Renderer& r) const;

    static void NotifyObject(GameObject& go, bool visible);
    // Tells the object it became invisible at the next pass, if it still exists then.
    void QueueInvisible(GameObject* go) { pendingInvisible_.emplace_back(go); }

private:
    Engine& engine_;
    RenderWorld& world_;
    std::vector<Handle<GameObject>> pendingInvisible_;
    std::vector<std::pair<Handle<Renderer>, bool>> changes_;
    Frustum frustum_{};
    bool haveFrustum_ = false;
};
