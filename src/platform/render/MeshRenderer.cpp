/*
 * Looks up a renderer's mesh by name when it is needed and splits off a private material the first
 * time one is requested for changing.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/GameObject.h"
#include "platform/render/MeshLibrary.h"

Material& MeshRenderer::GetMaterial() {
    if (!ownsMaterial_) {
        sharedMaterial = sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return *sharedMaterial;
}

const Material& MeshRenderer::DrawMaterial() const {
    static const Material fallback("Default", Material::Shader::Lit, glm::vec4(0.6f, 0.6f, 0.65f, 1.0f));
    return sharedMaterial ? *sharedMaterial : fallback;
}

std::shared_ptr<const Mesh> MeshRenderer::GetMesh() const {
    // A failed lookup leaves cached_ null, so it is repeated on every call and a mesh registered
    // later is still found.
    if (cachedName_ != mesh || !cached_) {
        cached_ = MeshLibrary::Get(mesh);
        cachedName_ = mesh;
    }
    return cached_;
}

Bounds MeshRenderer::WorldBounds() const {
    auto m = GetMesh();
    // An unknown mesh still occupies its object's position, so visibility keeps working.
    Bounds local = m ? m->bounds : Bounds{glm::vec3(-0.5f), glm::vec3(0.5f)};
    return local.Transformed(transform()->LocalToWorldMatrix());
}
