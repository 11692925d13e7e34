#pragma once
// A convex collider: the convex hull of a mesh's vertex positions (local frame). Concave meshes
// are wrapped by their hull, which is what fast-moving ships and rocks need.
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/physics/Collider.h"

class MeshCollider : public Collider {
    NW_COMPONENT(MeshCollider)
public:
    MeshCollider() : Collider(Shape::Mesh) {}
    const std::vector<glm::vec3>& GetPoints() const { return points_; }
    // The hull is rebuilt from the new points at the next step.
    void SetPoints(std::vector<glm::vec3> value) {
        points_ = std::move(value);
        ++version_;
        Edited();
    }
    int Version() const { return version_; }

private:
    std::vector<glm::vec3> points_;
    int version_ = 0;
};
