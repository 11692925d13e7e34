#pragma once
// A convex collider: the convex hull of a mesh's vertex positions (local frame). Concave meshes
// are wrapped by their hull, which is what fast-moving ships and rocks need.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/physics/Collider.h"

class MeshCollider : public Collider {
    NW_COMPONENT(MeshCollider)
public:
    MeshCollider() : Collider(Shape::Mesh) {}
    std::vector<glm::vec3> points;
    // Call after editing `points` in place, so the hull is rebuilt at the next step.
    void MarkChanged() { ++version_; }
    int Version() const { return version_; }

private:
    int version_ = 0;
};
