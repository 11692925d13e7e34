/*
 * Builds a small canvas with a panel and a text label, then rewrites that label with the draw
 * calls and a smoothed frame rate. Create puts the component on the canvas's own object and hands
 * it the label, without which LateUpdate does nothing.
 */
#include "platform/render/RenderStatsOverlay.h"

#include <cstdio>

#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

RenderStatsOverlay* RenderStatsOverlay::Create(Scene& scene) {
    UiBuilder ui(scene);
    Canvas* canvas = ui.MakeCanvas("RenderStats", {1280, 720}, 1000);
    auto* root = canvas->gameObject()->GetComponent<RectTransform>();
    Image* back = ui.Panel(root, "Back", {1, 1}, {-150, -22}, {280, 32}, Color(0.02f, 0.03f, 0.08f, 0.6f),
                           SpriteLibrary::ForUi("Sprites/UI/Panel"));
    back->raycastTarget = false;
    auto* self = canvas->gameObject()->AddComponent<RenderStatsOverlay>();
    self->label_ = ui.Label(back->rectTransform(), "Stats", {0.5f, 0.5f}, {0, 0}, {270, 30}, "", 18,
                            TextAnchor::MiddleCenter, Color(0.75f, 0.95f, 1.0f, 1.0f));
    return self;
}

void RenderStatsOverlay::LateUpdate() {
    Text* t = label_.Get();
    if (!t) return;
    // Moves the average a tenth of the way to the newest frame time: from 0.020 s, a 0.030 s frame
    // gives 0.021 s, shown as 48 fps.
    smoothedDt_ += (engine().time.unscaledDeltaTime - smoothedDt_) * 0.1f;
    char buf[96];
    std::snprintf(buf, sizeof buf, "draw calls %d  |  %.0f fps", RenderWorld::For(engine()).lastDrawCalls,
                  smoothedDt_ > 0 ? 1.0f / smoothedDt_ : 0.0f);
    t->SetText(buf);
}
