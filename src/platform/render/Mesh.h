#pragma once
// Triangle geometry in mesh space: flat-shaded vertices (each face has its own normal) with a
// per-vertex colour, so one mesh can carry hull, cockpit and engine colours in one draw.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/Bounds.h"

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec4 color;
};

struct Mesh {
    std::vector<MeshVertex> vertices;  // three per triangle
    Bounds bounds;

    size_t TriangleCount() const { return vertices.size() / 3; }
    void ComputeBounds() {
        if (vertices.empty()) {
            bounds = {};
            return;
        }
        bounds = {vertices[0].position, vertices[0].position};
        for (const MeshVertex& v : vertices) bounds.Encapsulate(v.position);
    }
};
