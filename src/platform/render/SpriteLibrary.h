#pragma once
// Sprites by resource path ("Sprites/TypeDamage/Kinetick", "Sprites/UI/Panel"), packed into one
// generated atlas so the interface and the world draw them in few batches. Headless code can
// ask for sizes and nine-slice borders without a GPU.
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/render/Bitmap.h"
#include "platform/ui/Sprite.h"

struct SpriteInfo {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;  // in atlas pixels, y down
    glm::vec4 border{0.0f};                   // nine-slice borders in pixels: left, bottom, right, top
    // The sprite's corners in atlas texture coordinates (u0, v0) top-left, (u1, v1) bottom-right.
    glm::vec4 uv{0.0f};
};

class SpriteLibrary {
public:
    static const SpriteInfo* Find(const std::string& name);
    static std::vector<std::string> Names();
    static const Bitmap& Atlas();
    // The interface's view of a sprite: its path, size and nine-slice border (empty if unknown).
    static Sprite ForUi(const std::string& name);
};
