/*
 * Tests renderers against the main camera's view and tells their objects when they enter or leave
 * it. The system registers with the engine for its lifetime; LateFrame runs Refresh, which
 * rebuilds the frustum, delivers queued hidden notices, then tests the listening renderers and
 * reports changes. The frustum is kept between passes so that Sees can answer for the others.
 */
#include "platform/render/VisibilitySystem.h"

#include <vector>

#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Renderer.h"

Frustum Frustum::FromMatrix(const glm::mat4& m) {
    auto row = [&](int r) { return glm::vec4(m[0][r], m[1][r], m[2][r], m[3][r]); };
    Frustum f;
    // In clip space a point is inside when x, y and z each lie between -w and w, so each plane is
    // the fourth row plus or minus another, with its normal pointing inward.
    f.planes = {row(3) + row(0), row(3) - row(0), row(3) + row(1), row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    for (glm::vec4& p : f.planes) p /= glm::length(glm::vec3(p));
    return f;
}

bool Frustum::Intersects(const Bounds& b) const {
    glm::vec3 c = b.Center(), e = b.Extents();
    for (const glm::vec4& p : planes) {
        // r is the box's half-size along the plane's normal. Only a box wholly behind one plane is
        // rejected, so a large box near a corner of the view may pass although it is outside.
        float r = e.x * std::abs(p.x) + e.y * std::abs(p.y) + e.z * std::abs(p.z);
        if (glm::dot(glm::vec3(p), c) + p.w < -r) return false;
    }
    return true;
}

VisibilitySystem::VisibilitySystem(Engine& engine, RenderWorld& world) : engine_(engine), world_(world) {
    engine_.AddSystem(this);
}
VisibilitySystem::~VisibilitySystem() {
    engine_.RemoveSystem(this);
}

void VisibilitySystem::LateFrame() {
    Refresh();
}

void VisibilitySystem::NotifyObject(GameObject& go, bool visible) {
    // Hooks may add components; walk a snapshot.
    std::vector<Handle<Component>> targets;
    for (auto& c : go.Components()) targets.emplace_back(c.get());
    for (auto& h : targets) {
        Component* c = h.Get();
        // An earlier hook in this loop may have destroyed the component.
        if (!c) continue;
        try {
            if (visible) c->OnBecameVisible();
            else c->OnBecameInvisible();
        } catch (const std::exception& e) {
            Log::Error(std::string(visible ? "OnBecameVisible" : "OnBecameInvisible") + " of " + c->TypeName() +
                       " failed: " + e.what());
        }
    }
}

bool VisibilitySystem::Sees(const Renderer& r) const {
    return haveFrustum_ && frustum_.Intersects(r.WorldBounds());
}

void VisibilitySystem::Refresh() {
    RenderWorld& world = world_;
    Camera* cam = world.MainCamera();
    haveFrustum_ = cam != nullptr;
    if (haveFrustum_) frustum_ = Frustum::FromMatrix(cam->ViewProjection());
    const bool haveFrustum = haveFrustum_;
    const Frustum& frustum = frustum_;
    // Callbacks may enable or destroy renderers; decide first, then tell.
    std::vector<std::pair<Handle<Renderer>, bool>> changes = std::move(changes_);
    changes.clear();
    // The queue is taken out before it is walked, because a hook that switches off a visible
    // renderer queues another notice.
    auto hidden = std::move(pendingInvisible_);
    pendingInvisible_.clear();
    for (auto& h : hidden) {
        GameObject* go = h.Get();
        if (go && !go->IsDestroyQueued()) NotifyObject(*go, false);
    }
    for (Renderer* r : world.Renderers()) {
        // Nobody hears about a renderer whose object does not listen; its isVisible() is worked
        // out when asked. One that starts listening is told its state at the next pass.
        r->tracked_ = r->gameObject()->ListensForVisibility();
        if (!r->tracked_) {
            r->visible_ = false;
            continue;
        }
        // Without a camera nothing counts as seen, so listening renderers that were visible are
        // reported hidden.
        bool now = haveFrustum && frustum.Intersects(r->WorldBounds());
        if (now != r->visible_) {
            r->visible_ = now;
            changes.emplace_back(r, now);
        }
    }
    for (auto& [h, now] : changes) {
        Renderer* r = h.Get();
        if (r && !r->gameObject()->IsDestroyQueued()) NotifyObject(*r->gameObject(), now);
    }
    changes.clear();
    // Handing the emptied vector back keeps its storage for the next pass.
    changes_ = std::move(changes);
}
