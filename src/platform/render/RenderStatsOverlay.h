#pragma once
// The debug overlay: a line in the top-right corner with the draw calls of the last rendered
// frame and the frame rate. F3 switches it on and off in the running game.
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Text.h"

class Scene;

class RenderStatsOverlay : public Component {
    NW_COMPONENT(RenderStatsOverlay)
public:
    // Builds the overlay's canvas in `scene` (the persistent scene keeps it across loads).
    static RenderStatsOverlay* Create(Scene& scene);
    void LateUpdate() override;

private:
    Handle<Text> label_;
    float smoothedDt_ = 1.0f / 60.0f;
};
