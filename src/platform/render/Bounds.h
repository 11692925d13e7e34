#pragma once
// An axis-aligned box in world or mesh space, as used for visibility tests and picking.
#include <algorithm>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Extents() const { return (max - min) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
    bool Contains(const glm::vec3& p) const {
        return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
    }
    void Encapsulate(const glm::vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    static Bounds FromCenterExtents(const glm::vec3& c, const glm::vec3& e) { return {c - e, c + e}; }
    // The box around this box after an affine transform (keeps it tight for rotations).
    Bounds Transformed(const glm::mat4& m) const {
        glm::vec3 c = glm::vec3(m * glm::vec4(Center(), 1.0f));
        glm::vec3 e = Extents();
        glm::vec3 out(0.0f);
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k) out[r] += std::abs(m[k][r]) * e[k];
        return FromCenterExtents(c, out);
    }
};
