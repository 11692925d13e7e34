/*
 * Walks from an object up through its parents and folds the enabled groups it meets into one
 * answer: a product for alpha, the first refusal for the two switches. A null object, or one
 * without groups, gives 1 and true.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/GameObject.h"

namespace {
template <class Fn>
void ForEachGroup(const GameObject* go, Fn fn) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->GetParent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!fn(*g)) return;
            // Remembered until the loop ends, so that the other groups on this object still count.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::GroupAlpha(const GameObject* go) {
    float a = 1;
    ForEachGroup(go, [&](const CanvasGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::GroupInteractable(const GameObject* go) {
    bool on = true;
    ForEachGroup(go, [&](const CanvasGroup& g) {
        on = g.interactable;
        return on;
    });
    return on;
}

bool CanvasGroup::GroupBlocksRaycasts(const GameObject* go) {
    bool on = true;
    ForEachGroup(go, [&](const CanvasGroup& g) {
        on = g.blocksRaycasts;
        return on;
    });
    return on;
}
