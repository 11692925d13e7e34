#pragma once
// Draws the game's flat pictures from code: module, currency, box, damage-type and layer icons,
// target-indicator marks, interface frames and buttons (nine-sliced) and effect sprites. Shapes
// are signed distance fields, so edges are smooth at any size.
#include <functional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/render/Bitmap.h"

class SpriteGenerator {
public:
    struct Sprite {
        std::string name;
        int width = 0, height = 0;
        glm::vec4 border{0.0f};  // nine-slice borders in pixels: left, bottom, right, top
        std::function<void(Bitmap&)> draw;
        // Another name of an earlier sprite: the same picture, drawn and stored once.
        std::string sameAs = {};
    };
    static const std::vector<Sprite>& Sprites();

private:
    // The map events' and the timed chests' pictures (ScenePictures.cpp).
    static void AddScenePictures(std::vector<Sprite>& out);
};
