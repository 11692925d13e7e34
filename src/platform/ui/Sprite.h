#pragma once
// A picture by resource path ("Sprites/Icons/Kinetick"), with the size of its texture in pixels
// and an optional nine-slice border (left, bottom, right, top, in texture pixels) that sliced images
// keep unstretched. The renderer resolves the path to a texture; widgets never load pixels.
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

struct Sprite {
    std::string path;
    glm::vec2 size{0.0f};
    glm::vec4 border{0.0f};

    Sprite() = default;
    Sprite(std::string p, glm::vec2 s = glm::vec2(0.0f), glm::vec4 b = glm::vec4(0.0f))
        : path(std::move(p)), size(s), border(b) {}
    bool empty() const { return path.empty(); }
    bool HasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
    bool operator==(const Sprite& o) const { return path == o.path && size == o.size && border == o.border; }
};
