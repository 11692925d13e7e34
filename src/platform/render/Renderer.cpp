#include "platform/render/Renderer.h"

#include "platform/GameObject.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/VisibilitySystem.h"

bool Renderer::isVisible() const {
    if (tracked_) return visible_;
    if (!isActiveAndEnabled()) return false;
    return RenderWorld::For(engine()).Visibility().Sees(*this);
}

void Renderer::OnEnable() {
    RenderWorld::For(engine()).Add(this);
}

void Renderer::OnDisable() {
    RenderWorld& world = RenderWorld::For(engine());
    world.Remove(this);
    // A renderer switched off is seen by nobody. The object hears it with the next visibility
    // pass, and only if it is still there: OnDisable also runs while objects are torn down.
    if (visible_) {
        visible_ = false;
        world.Visibility().QueueInvisible(gameObject());
    }
}
