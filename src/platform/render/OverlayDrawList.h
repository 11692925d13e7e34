#pragma once
// What the renderer draws over the 3D scene: textured quads in screen pixels (top-left origin),
// in order, each with a texture key and an optional clip rectangle. Texture keys are sprite
// paths ("Sprites/UI/Panel"), "" for plain colour, or keys of images registered here (font
// atlas pages, which are single-channel coverage).
#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/Image.h"

struct OverlayQuad {
    glm::vec2 min{0.0f}, max{0.0f};      // pixels, top-left origin
    glm::vec2 uvMin{0.0f}, uvMax{1.0f};  // within the texture (sprites: within the sprite)
    glm::vec4 color{1.0f};
    std::string texture;
    glm::vec4 clip{0.0f};  // x, y, width, height in pixels; used when hasClip
    bool hasClip = false;
};

struct OverlayTexture {
    const Image* image = nullptr;  // RGBA; for coverage images only the alpha channel is used
    int revision = 0;              // bump when the pixels change so the GPU copy is refreshed
};

struct OverlayDrawList {
    std::vector<OverlayQuad> quads;
    std::map<std::string, OverlayTexture> textures;
    void Clear() { quads.clear(); }
};
