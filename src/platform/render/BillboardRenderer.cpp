/*
 * Bounds the sprite by a cube: size 2 at x scale 3 reaches 3 units each way.
 */
#include "platform/render/BillboardRenderer.h"

#include "platform/Transform.h"

Bounds BillboardRenderer::WorldBounds() const {
    return Bounds::FromCenterExtents(transform()->GetPosition(),
                                     glm::vec3(size * 0.5f * transform()->GetLossyScale().x));
}
