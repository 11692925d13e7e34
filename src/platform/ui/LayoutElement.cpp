/*
 * Measures one child for the layout groups. A group inside a group is measured through its own
 * PreferredSize, which for rows and columns calls back here for each child, so nested layouts are
 * measured from the inside out.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/GameObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

glm::vec2 LayoutElement::PreferredSize(const GameObject* go) {
    glm::vec2 size(0.0f);
    const RectTransform* r = go->GetComponent<RectTransform>();
    if (r) size = r->RectSize();
    if (const LayoutGroup* g = go->GetComponent<LayoutGroup>(); g && g->enabled()) size = g->PreferredSize();
    else if (const Text* t = go->GetComponent<Text>(); t && t->enabled()) size = t->PreferredSize();
    if (const LayoutElement* e = go->GetComponent<LayoutElement>(); e && e->enabled()) {
        // Each axis is overridden separately: width 80 with height -1 keeps the measured height.
        if (e->preferredWidth >= 0) size.x = e->preferredWidth;
        if (e->preferredHeight >= 0) size.y = e->preferredHeight;
    }
    return size;
}

bool LayoutElement::Ignored(const GameObject* go) {
    const LayoutElement* e = go->GetComponent<LayoutElement>();
    return e && e->enabled() && e->ignoreLayout;
}
