#pragma once
// Builds the game's low-poly meshes from code: player ships, enemy ships, asteroids, projectile
// shapes and a few primitives. Deterministic, so every run and every test sees the same shapes.
#include <string>
#include <utility>
#include <vector>

#include "platform/render/Mesh.h"

class MeshGenerator {
public:
    // Every built-in mesh with its library name.
    static std::vector<std::pair<std::string, Mesh>> BuildAll();

    static Mesh Icosphere(int subdivisions, float radius, const glm::vec4& color, bool smooth);
    // A rock: an icosphere pushed in and out by seeded noise.
    static Mesh Asteroid(unsigned seed);
    static Mesh Box(const glm::vec3& halfSize, const glm::vec4& color);
};
