/*
 * Records where a moving object has been as a list of timed points and derives the ribbon's box
 * from them.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/Engine.h"

void TrailRenderer::LateUpdate() {
    Record(transform()->GetPosition(), engine().time.time);
}

void TrailRenderer::Record(const glm::vec3& position, double now) {
    now_ = now;
    if (points_.empty() || glm::distance(points_.back().position, position) >= minVertexDistance)
        points_.push_back({position, now});
    else points_.back() = {position, now};
    size_t old = 0;
    while (points_.size() - old > 1 && now - points_[old].born > time) ++old;
    // Points lie in order of birth, so the scan stops at the first one young enough and the
    // expired ones go in a single erase.
    if (old) points_.erase(points_.begin(), points_.begin() + static_cast<long>(old));
}

Bounds TrailRenderer::WorldBounds() const {
    glm::vec3 p = transform()->GetPosition();
    Bounds b{p, p};
    for (const Point& pt : points_) b.Encapsulate(pt.position);
    b.min -= glm::vec3(width);
    b.max += glm::vec3(width);
    return b;
}
