/*
 * Builds a bar as two images, a fixed track and a stretched child whose horizontal fill the caller
 * drives through the returned pointer.
 */
#include "battle_ui/BarFill.h"

#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace BarFill {
Image* Build(Engine& engine, RectTransform& bar, Color fill) {
    auto* track = bar.gameObject()->AddComponent<Image>();
    track->color = Color(0.05f, 0.06f, 0.14f, 0.8f);
    // Neither image takes raycasts, so the bar does not catch touches meant for what lies beneath.
    track->raycastTarget = false;
    RectTransform* fillRect = RectTransform::Create(engine, "Fill", &bar);
    fillRect->Stretch();
    auto* image = fillRect->gameObject()->AddComponent<Image>();
    image->color = fill;
    image->raycastTarget = false;
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Horizontal;
    image->fillOrigin = 0;
    return image;
}
}  // namespace BarFill
