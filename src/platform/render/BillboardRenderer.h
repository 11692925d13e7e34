#pragma once
// A flat sprite that always faces the camera (glows, flares, markers in the world).
#include <string>

#include <glm/vec4.hpp>

#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"

class BillboardRenderer : public Renderer {
    NW_COMPONENT(BillboardRenderer)
public:
    float size = 1.0f;
    glm::vec4 color{1.0f};
    ParticleSystem::Shape shape = ParticleSystem::Shape::SoftDot;
    // A sprite path ("Sprites/FX/Glow"); when set the sprite is drawn instead of the shape.
    std::string sprite;

    Bounds WorldBounds() const override;
};
