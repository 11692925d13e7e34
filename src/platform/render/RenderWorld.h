#pragma once
// What one engine has to draw: its enabled renderers and cameras, the light, the sky and the
// quality level in force. It owns the visibility system, so every engine that has renderers and
// a camera gets became-visible / became-invisible calls, with or without a window.
#include <memory>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/QualitySettings.h"

class Engine;
class Renderer;
class Camera;
class VisibilitySystem;

class RenderWorld {
public:
    explicit RenderWorld(Engine& engine);
    ~RenderWorld();
    RenderWorld(const RenderWorld&) = delete;
    RenderWorld& operator=(const RenderWorld&) = delete;

    static RenderWorld& For(Engine& engine);

    const std::vector<Renderer*>& Renderers() const { return renderers_; }
    const std::vector<Camera*>& Cameras() const { return cameras_; }

    // The enabled camera tagged "MainCamera", else the first enabled camera, else nullptr.
    Camera* MainCamera() const;

    QualitySettings quality;
    // Index into the set of starfield skies (SkyPresets); the sky's tint over the preset.
    int skyIndex = 0;
    glm::vec3 lightDirection{-0.4f, -0.6f, 0.7f};  // towards where the light goes
    glm::vec3 lightColor{1.0f, 0.95f, 0.9f};
    glm::vec3 ambientColor{0.16f, 0.16f, 0.26f};
    // Draw calls of the last rendered frame (0 headless); the debug overlay and benchmarks show it.
    int lastDrawCalls = 0;

    void Add(Renderer* r);
    void Remove(Renderer* r);
    void Add(Camera* c);
    void Remove(Camera* c);

    VisibilitySystem& Visibility() { return *visibility_; }

private:
    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::unique_ptr<VisibilitySystem> visibility_;
};
