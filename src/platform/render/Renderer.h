#pragma once
// The base of everything drawn in the 3D world (meshes, particles, trails, billboards). A
// renderer registers with its engine's RenderWorld while enabled; the visibility system keeps
// `isVisible` up to date and raises OnBecameVisible/OnBecameInvisible on the object.
#include "platform/Component.h"
#include "platform/render/Bounds.h"

class Renderer : public Component {
public:
    Renderer() = default;
    Renderer(const Renderer& o) : Component(o) {}

    // Box around what this renderer draws, in world space.
    virtual Bounds WorldBounds() const = 0;
    // Whether the main camera saw it at the last visibility pass. Renderers of objects that
    // listen for it are tested at every pass; the others only when asked (against the camera of
    // the last pass).
    bool isVisible() const;

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    friend class VisibilitySystem;
    friend class RenderWorld;
    bool visible_ = false;
    bool tracked_ = false;  // tested at every pass (its object listens); visible_ is kept then
    int worldSlot_ = -1;    // its place in the render world's list while registered
};
