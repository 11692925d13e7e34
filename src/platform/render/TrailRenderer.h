#pragma once
// A glowing ribbon behind a moving object (projectiles, engines): remembers where the object
// was for `time` seconds and is drawn additively, narrowing and fading towards its tail.
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/Renderer.h"

class TrailRenderer : public Renderer {
    NW_COMPONENT(TrailRenderer)
public:
    TrailRenderer() = default;
    TrailRenderer(const TrailRenderer& o)
        : Renderer(o), time(o.time), width(o.width), color(o.color), minVertexDistance(o.minVertexDistance) {}

    float time = 0.3f;
    float width = 0.2f;
    glm::vec4 color{1.0f, 0.7f, 0.2f, 1.0f};
    float minVertexDistance = 0.1f;

    struct Point {
        glm::vec3 position;
        double born;
    };
    void LateUpdate() override;
    bool WantsUpdate() const override { return true; }
    // Adds the current position and drops points older than `time` (LateUpdate does this).
    void Record(const glm::vec3& position, double now);
    const std::vector<Point>& Points() const { return points_; }
    // Forgets the ribbon (an object that jumped must not leave a streak behind).
    void Clear() { points_.clear(); }
    double Now() const { return now_; }
    Bounds WorldBounds() const override;

    // Engine use: the ribbon's storage, emptied, kept while a pooled trail is rebuilt in place.
    std::vector<Point> TakeBuffers() {
        std::vector<Point> b = std::move(points_);
        b.clear();
        return b;
    }
    void GiveBuffers(std::vector<Point> b) { points_ = std::move(b); }

private:
    // Oldest first; a trail holds a handful of points, so dropping from the front is cheap.
    std::vector<Point> points_;
    double now_ = 0;
};
