#pragma once
// Draws a mesh from the MeshLibrary at its object's transform with a material. `sharedMaterial`
// may be shared by many renderers; `GetMaterial()` gives this renderer its own copy first, so
// changing it (the shield's "Vector1_Fill") affects this object only.
#include <memory>
#include <string>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

class MeshRenderer : public Renderer {
    NW_COMPONENT(MeshRenderer)
public:
    MeshRenderer() = default;
    // A copy shares the original's material until it asks for its own.
    MeshRenderer(const MeshRenderer& o) : Renderer(o), mesh(o.mesh), sharedMaterial(o.sharedMaterial) {}

    std::string mesh;
    MaterialPtr sharedMaterial;

    Material& GetMaterial();
    // The material drawn with (a default lit grey when none is set).
    const Material& DrawMaterial() const;
    bool HasOwnMaterial() const { return ownsMaterial_; }

    std::shared_ptr<const Mesh> GetMesh() const;
    Bounds WorldBounds() const override;

private:
    bool ownsMaterial_ = false;
    mutable std::shared_ptr<const Mesh> cached_;
    mutable std::string cachedName_;
};
