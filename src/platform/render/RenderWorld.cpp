/*
 * Keeps one engine's renderers and cameras as raw pointers it does not own, so each must be
 * removed before it is destroyed. A renderer stores its own index in the list, which makes adding
 * it twice harmless and lets removal go straight to its place; cameras are searched for instead.
 */
#include "platform/render/RenderWorld.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/VisibilitySystem.h"

RenderWorld::RenderWorld(Engine& engine) : visibility_(std::make_unique<VisibilitySystem>(engine, *this)) {}
RenderWorld::~RenderWorld() = default;

RenderWorld& RenderWorld::For(Engine& engine) {
    return engine.Service<RenderWorld>();
}

Camera* RenderWorld::MainCamera() const {
    for (Camera* c : cameras_)
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return cameras_.empty() ? nullptr : cameras_.front();
}

void RenderWorld::Add(Renderer* r) {
    if (r->worldSlot_ >= 0) return;
    r->worldSlot_ = static_cast<int>(renderers_.size());
    renderers_.push_back(r);
}
void RenderWorld::Remove(Renderer* r) {
    const int slot = r->worldSlot_;
    if (slot < 0 || slot >= static_cast<int>(renderers_.size()) || renderers_[static_cast<size_t>(slot)] != r) return;
    // In order: the renderers after it (mostly shots and flashes, the newest) move up one place.
    renderers_.erase(renderers_.begin() + slot);
    // Stored indices must follow the shift: after slot 1 of four is erased, slots 2 and 3 become 1
    // and 2. A stale index would fail the check above and leave its pointer in the list.
    for (size_t i = static_cast<size_t>(slot); i < renderers_.size(); ++i)
        renderers_[i]->worldSlot_ = static_cast<int>(i);
    r->worldSlot_ = -1;
}
void RenderWorld::Add(Camera* c) {
    if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) cameras_.push_back(c);
}
void RenderWorld::Remove(Camera* c) {
    cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), c), cameras_.end());
}
