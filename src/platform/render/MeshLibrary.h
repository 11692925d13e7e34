#pragma once
// Meshes by name ("Ships/Falcon", "Asteroids/3", "Projectiles/Bolt"). The game's own meshes are
// generated on first use; code may register more.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Mesh.h"

class MeshLibrary {
public:
    // The mesh of that name, or nullptr. Built-in names are generated on the first call.
    static std::shared_ptr<const Mesh> Get(const std::string& name);
    static void Register(const std::string& name, std::shared_ptr<const Mesh> mesh);
    static std::vector<std::string> Names();
};
