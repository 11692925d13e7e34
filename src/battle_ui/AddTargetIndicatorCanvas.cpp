/*
 * Copies a marker template into the interface layer and ties the copy to this object. The first
 * successful call keeps a handle to the copy, and later calls return that one while it lives.
 * OnDestroy uses the same handle to remove it.
 */
#include "battle_ui/AddTargetIndicatorCanvas.h"

#include "battle_ui/TargetIndicatorInCanvas.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

TargetIndicatorInCanvas* AddTargetIndicatorCanvas::CreateTargetInCanvas() {
    if (targetIndicator) return targetIndicator.Get();
    TargetIndicatorInCanvas* tpl = indicator.Get();
    RectTransform* layer = canvas.Get();
    if (!tpl || !layer) {
        Log::Warning("AddTargetIndicatorCanvas: no marker template or layer for " + gameObject()->name);
        return nullptr;
    }
    TargetIndicatorInCanvas* made = engine().Instantiate(*tpl, layer->transform());
    if (!made) return nullptr;
    made->gameObject()->SetActive(true);
    made->objectWorld = this;
    made->Target = transform();
    // With a canvas found above the layer the marker works in overlay mode, otherwise in world
    // space.
    const Canvas* root = Canvas::NearestCanvas(layer->gameObject());
    made->renderMode = root ? TargetIndicatorInCanvas::RenderMode::ScreenSpaceOverlay
                            : TargetIndicatorInCanvas::RenderMode::WorldSpace;
    made->padding = 30;
    made->thisObject = made->gameObject()->GetComponent<RectTransform>();
    made->mainCanvas = layer;
    made->transform()->SetLocalScale(glm::vec3(0.5f));
    // Placed at once, so a new marker never flashes at the layer's corner for a frame.
    made->UpdateIndicatorPosition();
    targetIndicator = made;
    return made;
}

void AddTargetIndicatorCanvas::OnDestroy() {
    // The marker sits under the layer, not under this object, so it has to be destroyed
    // explicitly.
    if (TargetIndicatorInCanvas* mark = targetIndicator.Get()) engine().Destroy(mark->gameObject());
}
