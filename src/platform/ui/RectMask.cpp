/*
 * Walks from an object up through its ancestors and narrows one clip rectangle by each enabled
 * mask it meets; ancestors without a mask or a RectTransform are skipped.
 */
#include "platform/ui/RectMask.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

std::optional<UiRect> RectMask::ClipFor(const GameObject* go) {
    std::optional<UiRect> clip;
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->GetParent()) {
        RectMask* m = t->gameObject()->GetComponent<RectMask>();
        if (!m || !m->enabled()) continue;
        RectTransform* r = t->gameObject()->GetComponent<RectTransform>();
        if (!r) continue;
        UiRect rect = r->ScreenRect();
        clip = clip ? clip->Intersect(rect) : rect;
    }
    return clip;
}
