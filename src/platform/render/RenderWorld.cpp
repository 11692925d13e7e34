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
    if (std::find(renderers_.begin(), renderers_.end(), r) == renderers_.end()) renderers_.push_back(r);
}
void RenderWorld::Remove(Renderer* r) {
    renderers_.erase(std::remove(renderers_.begin(), renderers_.end(), r), renderers_.end());
}
void RenderWorld::Add(Camera* c) {
    if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) cameras_.push_back(c);
}
void RenderWorld::Remove(Camera* c) {
    cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), c), cameras_.end());
}
